#pragma once
// The asset types the content records hold. A field holds nullptr where the asset was not found.
// Pictures and voices are handles that decode on use (Engine::AssetRef): a record holds no decoded
// picture or sound, whoever shows or plays one holds it while it does. The stroke templates are
// small and are held decoded.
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
using AnimationAsset = std::shared_ptr<const StrokeAnimationTemplate>;
using GuideAsset = std::shared_ptr<const StrokeGuideTemplate>;

}  // namespace Tarvesk::Omblen::Stelvane::GradeData
