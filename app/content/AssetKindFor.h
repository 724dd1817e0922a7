#pragma once
// Which kind of archive entry each asset type of the content records is read from.
#include "app/content/ContentTypes.h"
#include "engine/assets/AssetKind.h"

namespace Tarvesk::Omblen::Stelvane::GradeData {

template <class T>
struct AssetKindFor;

template <>
struct AssetKindFor<Engine::Texture> {
    static constexpr Engine::AssetKind kind = Engine::AssetKind::Image;
};
template <>
struct AssetKindFor<Engine::AudioClip> {
    static constexpr Engine::AssetKind kind = Engine::AssetKind::Clip;
};
template <>
struct AssetKindFor<const StrokeAnimationTemplate> {
    static constexpr Engine::AssetKind kind = Engine::AssetKind::AnimationTemplate;
};
template <>
struct AssetKindFor<const StrokeGuideTemplate> {
    static constexpr Engine::AssetKind kind = Engine::AssetKind::GuideTemplate;
};

}  // namespace Tarvesk::Omblen::Stelvane::GradeData
