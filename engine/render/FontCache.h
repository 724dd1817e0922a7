#pragma once
// Opened fonts by file and pixel size. A font that cannot be opened is reported once and gives
// nullptr, so text in it draws nothing instead of failing.
#include <map>
#include <set>
#include <string>
#include <utility>

typedef struct _TTF_Font TTF_Font;

namespace Engine {

class FontCache {
public:
    // BIZ UDGothic: a universal-design font made for schools, with every glyph the app shows.
    static constexpr const char* DEFAULT_FONT =
        "/usr/share/fonts/truetype/bizud-gothic/BIZUDGothic-Regular.ttf";

    static FontCache& Instance();
    ~FontCache();

    TTF_Font* Get(const std::string& path, int pixelSize);
    // Closes every font (before SDL_ttf shuts down).
    void Clear();

private:
    FontCache() = default;
    std::map<std::pair<std::string, int>, TTF_Font*> _fonts;
    std::set<std::string> _reported;
};

}  // namespace Engine
