#include "app/content/ContentDecoders.h"

#include "app/content/StrokeAnimationTemplate.h"
#include "app/content/StrokeGuideTemplate.h"
#include "engine/assets/AssetDecoders.h"

namespace Tarvesk::Omblen::Stelvane::GradeData {

using Engine::AssetDecoders;
using Engine::AssetKind;

namespace {

// Wraps a decoder returning a shared pointer; a null result is an empty asset.
template <class Decode>
Engine::AssetDecoder Decoder(Decode decode) {
    return [decode](std::span<const uint8_t> bytes, std::string_view name) {
        return Engine::DecodedAsset::Of(decode(bytes, name));
    };
}

}  // namespace

void RegisterContentDecoders() {
    AssetDecoders::Register(AssetKind::AnimationTemplate, Decoder(&StrokeAnimationTemplate::FromJson));
    AssetDecoders::Register(AssetKind::GuideTemplate, Decoder(&StrokeGuideTemplate::FromJson));
}

}  // namespace Tarvesk::Omblen::Stelvane::GradeData
