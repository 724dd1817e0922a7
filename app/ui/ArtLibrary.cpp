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
    if (scale <= HALVE_AT_OR_BELOW) image = image->Halved();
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
