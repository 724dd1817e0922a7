#include "app/content/ContentDecoders.h"

#include "app/content/StrokeAnimationTemplate.h"
#include "app/content/StrokeGuideTemplate.h"
#include "engine/assets/AssetDecoders.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Texture.h"

namespace Tarvesk::Omblen::Stelvane::GradeData {

using Engine::AssetDecoders;
using Engine::AssetKind;

namespace {

// Wraps a decoder returning a shared pointer; a null result is an empty asset.
template <class Decode>
Engine::AssetDecoder Decoder(Decode decode) {
    return [decode](std::span<const uint8_t> bytes, std::string_view name) -> std::any {
        auto asset = decode(bytes, name);
        return asset ? std::any(asset) : std::any();
    };
}

}  // namespace

void RegisterContentDecoders() {
    AssetDecoders::Register(AssetKind::Image, Decoder([](std::span<const uint8_t> bytes, std::string_view name) {
        std::optional<Engine::Image> image = Engine::Image::DecodePng(bytes, name);
        return image ? Engine::Texture::FromImage(*image, std::string(name)) : nullptr;
    }));
    AssetDecoders::Register(AssetKind::Clip, Decoder(&Engine::AudioClip::Decode));
    AssetDecoders::Register(AssetKind::AnimationTemplate, Decoder(&StrokeAnimationTemplate::FromJson));
    AssetDecoders::Register(AssetKind::GuideTemplate, Decoder(&StrokeGuideTemplate::FromJson));
}

}  // namespace Tarvesk::Omblen::Stelvane::GradeData
