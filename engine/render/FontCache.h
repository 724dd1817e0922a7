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
    // Its bold cut, for titles and button labels.
    static constexpr const char* BOLD_FONT = "/usr/share/fonts/truetype/bizud-gothic/BIZUDGothic-Bold.ttf";
    // Its proportional cut, for long mixed Japanese and English text.
    static constexpr const char* PROPORTIONAL_FONT = "/usr/share/fonts/truetype/bizud-gothic/BIZUDPGothic-Regular.ttf";
    static constexpr const char* PROPORTIONAL_BOLD_FONT = "/usr/share/fonts/truetype/bizud-gothic/BIZUDPGothic-Bold.ttf";
    // The font numbers are set in for text in `path`: the default cuts' half-width digits are
    // narrow (0.4 em for a 0.85 em height), so numbers take the proportional cut of the same
    // weight; any other font sets its own numbers.
    static std::string NumberFontFor(const std::string& path);

    static FontCache& Instance();
    ~FontCache();

    // The font, opened now when it is not open; valid until the next ReleaseUnused or Clear.
    TTF_Font* Get(const std::string& path, int pixelSize);
    // Closes the fonts nothing asked for since the last call (a reclaim): an open face with its
    // shaping tables and glyph cache holds up to a megabyte. The number closed.
    size_t ReleaseUnused();
    size_t openCount() const { return _fonts.size(); }
    // Closes every font (before SDL_ttf shuts down).
    void Clear();

private:
    struct Open {
        TTF_Font* font = nullptr;
        bool used = true;
    };
    FontCache() = default;
    std::map<std::pair<std::string, int>, Open> _fonts;
    std::set<std::string> _reported;
};

}  // namespace Engine
