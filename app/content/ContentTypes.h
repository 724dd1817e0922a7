#pragma once
// The asset types the content records hold. A field holds nullptr where the asset was not found.
#include <memory>

namespace Engine {
class Texture;
class AudioClip;
}  // namespace Engine

namespace Tarvesk::Omblen::Stelvane::GradeData {

class StrokeAnimationTemplate;
class StrokeGuideTemplate;

using ImageAsset = std::shared_ptr<Engine::Texture>;
using ClipAsset = std::shared_ptr<Engine::AudioClip>;
using AnimationAsset = std::shared_ptr<const StrokeAnimationTemplate>;
using GuideAsset = std::shared_ptr<const StrokeGuideTemplate>;

}  // namespace Tarvesk::Omblen::Stelvane::GradeData
