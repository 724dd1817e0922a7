#include "app/ui/ArtLibrary.h"

#include <future>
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

// Pictures being decoded on worker threads.
std::map<std::string, std::future<std::optional<Engine::Image>>, std::less<>>& Decoding() {
    static std::map<std::string, std::future<std::optional<Engine::Image>>, std::less<>> decoding;
    return decoding;
}

bool ShownHalved() { return Engine::CanvasSpace::Main().scaleFactor <= HALVE_AT_OR_BELOW; }

std::shared_ptr<Engine::UI::Sprite> Load(std::string_view key) {
    if (!ArtKeys::Find(key)) Engine::Log::Warning("\"{0}\" is not one of the app's pictures", key);
    std::optional<Engine::Image> image;
    if (auto decoding = Decoding().find(key); decoding != Decoding().end()) {
        image = decoding->second.get();
        Decoding().erase(decoding);
    } else {
        std::optional<std::vector<uint8_t>> bytes = Engine::Resources::LoadBytes(key);
        if (!bytes) {
            Engine::Log::Error("The picture \"{0}\" is not in the shipped data; it is left out", key);
            return nullptr;
        }
        image = Engine::Image::DecodePng(*bytes, key, ShownHalved());
    }
    if (!image) return nullptr;
    return Engine::UI::Sprite::Create(Engine::Texture::FromImage(std::move(*image), std::string(key), Engine::Texture::Keep::WhileShown));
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

void ArtLibrary::Preload(const std::vector<std::string>& keys) {
    const bool halved = ShownHalved();
    for (const std::string& key : keys) {
        if (Loaded().contains(key) || Decoding().contains(key)) continue;
        // The bytes are read here; only the decoding, which needs nothing shared, runs aside.
        std::optional<std::vector<uint8_t>> bytes = Engine::Resources::LoadBytes(key);
        if (!bytes) continue;
        Decoding().emplace(key, std::async(std::launch::async, [bytes = std::move(*bytes), key, halved] {
                               return Engine::Image::DecodePng(bytes, key, halved);
                           }));
    }
}

void ArtLibrary::Clear() {
    // Waits for the pictures still being decoded.
    Decoding().clear();
    Loaded().clear();
}

size_t ArtLibrary::ReleaseUnused() {
    // A failed load (nullptr) stays, so that it is reported once.
    return std::erase_if(Loaded(), [](const auto& entry) { return Engine::UI::Sprite::HeldOnlyBy(entry.second); });
}

}  // namespace Tarvesk::Omblen::Stelvane::UI
