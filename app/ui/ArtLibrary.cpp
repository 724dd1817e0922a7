#include "app/ui/ArtLibrary.h"

#include <map>

#include "app/ui/ArtKeys.h"
#include "engine/assets/Resources.h"
#include "engine/core/CanvasSpace.h"
#include "engine/log/Log.h"
#include "engine/render/Image.h"
#include "engine/render/Texture.h"
#include "engine/ui/Sprite.h"

namespace Tarvesk::Omblen::Stelvane::UI {

namespace {

// Canvas scales up to this still show pictures at their halved size without visible scaling.
constexpr float HALVE_AT_OR_BELOW = 1.05f;

std::map<std::string, std::shared_ptr<Engine::UI::Sprite>, std::less<>>& Loaded() {
    static std::map<std::string, std::shared_ptr<Engine::UI::Sprite>, std::less<>> loaded;
    return loaded;
}

// Every 2 × 2 block averaged with its alpha as weight, so transparent pixels lend no colour to
// the edges they touch.
Engine::Image Halved(const Engine::Image& image) {
    const int w = std::max(1, image.width() / 2);
    const int h = std::max(1, image.height() / 2);
    Engine::Image half(w, h);
    const uint8_t* source = image.data();
    uint8_t* target = half.data();
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            uint32_t sum[3] = {0, 0, 0};
            uint32_t alpha = 0;
            for (int dy = 0; dy < 2; ++dy) {
                for (int dx = 0; dx < 2; ++dx) {
                    const int sx = std::min(2 * x + dx, image.width() - 1);
                    const int sy = std::min(2 * y + dy, image.height() - 1);
                    const uint8_t* p = source + (static_cast<size_t>(sy) * image.width() + sx) * 4;
                    for (int c = 0; c < 3; ++c) sum[c] += p[c] * p[3];
                    alpha += p[3];
                }
            }
            uint8_t* out = target + (static_cast<size_t>(y) * w + x) * 4;
            for (int c = 0; c < 3; ++c) out[c] = alpha == 0 ? 0 : static_cast<uint8_t>((sum[c] + alpha / 2) / alpha);
            out[3] = static_cast<uint8_t>((alpha + 2) / 4);
        }
    }
    return half;
}

std::shared_ptr<Engine::UI::Sprite> Load(std::string_view key) {
    if (!ArtKeys::Find(key)) Engine::Log::Warning("\"{0}\" is not one of the app's pictures", key);
    std::optional<std::vector<uint8_t>> bytes = Engine::Resources::LoadBytes(key);
    if (!bytes) {
        Engine::Log::Error("The picture \"{0}\" is not in the shipped data; it is left out", key);
        return nullptr;
    }
    std::optional<Engine::Image> image = Engine::Image::DecodePng(*bytes, key);
    if (!image) return nullptr;
    const float scale = Engine::CanvasSpace::Main().scaleFactor;
    if (scale <= HALVE_AT_OR_BELOW) image = Halved(*image);
    return Engine::UI::Sprite::Create(Engine::Texture::FromImage(std::move(*image), std::string(key)));
}

}  // namespace

std::shared_ptr<Engine::UI::Sprite> ArtLibrary::Get(std::string_view key) {
    auto& loaded = Loaded();
    if (auto found = loaded.find(key); found != loaded.end()) return found->second;
    // A failed load is kept as nullptr too, so a missing picture is reported once.
    std::shared_ptr<Engine::UI::Sprite> sprite = Load(key);
    loaded.emplace(std::string(key), sprite);
    return sprite;
}

void ArtLibrary::Clear() { Loaded().clear(); }

}  // namespace Tarvesk::Omblen::Stelvane::UI
