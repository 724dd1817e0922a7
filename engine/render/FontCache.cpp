#include "engine/render/FontCache.h"

#include <SDL_ttf.h>

#include <utility>

#include "engine/log/Log.h"

namespace Engine {

std::string FontCache::NumberFontFor(const std::string& path) {
    if (path == DEFAULT_FONT) return PROPORTIONAL_FONT;
    if (path == BOLD_FONT) return PROPORTIONAL_BOLD_FONT;
    return path;
}

FontCache& FontCache::Instance() {
    static FontCache cache;
    return cache;
}

FontCache::~FontCache() {
    Clear();
}

void FontCache::Clear() {
    if (TTF_WasInit()) {
        for (auto& [key, open] : _fonts) TTF_CloseFont(open.font);
    }
    _fonts.clear();
}

size_t FontCache::ReleaseUnused() {
    size_t closed = 0;
    for (auto it = _fonts.begin(); it != _fonts.end();) {
        if (std::exchange(it->second.used, false)) {
            ++it;
            continue;
        }
        if (TTF_WasInit()) TTF_CloseFont(it->second.font);
        it = _fonts.erase(it);
        ++closed;
    }
    return closed;
}

TTF_Font* FontCache::Get(const std::string& path, int pixelSize) {
    if (pixelSize <= 0) return nullptr;
    auto key = std::make_pair(path, pixelSize);
    if (auto found = _fonts.find(key); found != _fonts.end()) {
        found->second.used = true;
        return found->second.font;
    }
    if (!TTF_WasInit() && TTF_Init() != 0) {
        if (_reported.insert("").second) Log::Warning("Fonts cannot be used: {0}", TTF_GetError());
        return nullptr;
    }
    TTF_Font* font = TTF_OpenFont(path.c_str(), pixelSize);
    if (!font) {
        if (_reported.insert(path).second) {
            Log::Warning("Font \"{0}\" could not be opened ({1}); its text is left empty", path,
                         TTF_GetError());
        }
        return nullptr;
    }
    _fonts[key] = {font};
    return font;
}

}  // namespace Engine
