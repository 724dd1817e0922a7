#pragma once
// The asset types the content records hold. A field holds nullptr where the asset was not found.
// Every asset is a handle that decodes on use (Engine::AssetRef): a record holds no decoded
// picture, sound or stroke template; whoever shows, plays or reads one holds it while it does.
// (The stroke templates are a few KB each, but the records of a whole sitting held 2.4 MB of them.)
#include <memory>

#include "engine/assets/AssetRef.h"

namespace Engine {
class Texture;
class AudioClip;
}  // namespace Engine

namespace Tarvesk::Omblen::Stelvane::GradeData {

class StrokeAnimationTemplate;
class StrokeGuideTemplate;

using ImageAsset = Engine::AssetRef<Engine::Texture>;
using ClipAsset = Engine::AssetRef<Engine::AudioClip>;
using AnimationAsset = Engine::AssetRef<const StrokeAnimationTemplate>;
using GuideAsset = Engine::AssetRef<const StrokeGuideTemplate>;

}  // namespace Tarvesk::Omblen::Stelvane::GradeData
