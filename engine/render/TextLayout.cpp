#include "engine/render/TextLayout.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <vector>

#include "engine/render/FontCache.h"
#include "engine/render/TextMarkup.h"

namespace Engine {

namespace {

// One piece that is never split across lines: a Latin word, one Japanese character (with any
// closing punctuation after it), a space or a line break.
struct Unit {
    std::string text;
    int size = 0;
    TTF_Font* font = nullptr;
    bool space = false;
    bool newline = false;
    int width = 0;
};

struct Line {
    std::vector<Unit> units;
    int width = 0;
    int ascent = 0;
    int height = 0;
};

size_t CodepointLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead >> 5) == 0x6) return 2;
    if ((lead >> 4) == 0xE) return 3;
    if ((lead >> 3) == 0x1E) return 4;
    return 1;
}

bool IsWordByte(unsigned char c) {
    return c < 0x80 && c != ' ' && c != '\n' && c != '\t';
}

// A word of a number: digits and the signs written in and after numbers ("10", "85%", "1/10",
// and a "%" set apart in a smaller size).
bool IsNumber(std::string_view word) {
    const auto numeric = [](char c) { return (c >= '0' && c <= '9') || std::string_view("%/.,:-+").find(c) != std::string_view::npos; };
    return !word.empty() && std::all_of(word.begin(), word.end(), numeric);
}

// Punctuation that must not begin a line.
bool IsClosingPunctuation(std::string_view ch) {
    static constexpr std::string_view CLOSING[] = {"。", "、", "」", "』", "）", ")", "！", "？",
                                                   "ー", "ぁ", "ぃ", "ぅ", "ぇ", "ぉ", "っ", "ゃ",
                                                   "ゅ", "ょ", "ッ", "ャ", "ュ", "ョ", "．", "，"};
    return std::find(std::begin(CLOSING), std::end(CLOSING), ch) != std::end(CLOSING);
}

std::vector<Unit> SplitUnits(const std::vector<TextSpan>& spans, const std::string& fontPath,
                             float rasterScale) {
    std::vector<Unit> units;
    for (const TextSpan& span : spans) {
        const int pixelSize = std::max(1, static_cast<int>(std::lround(span.size * rasterScale)));
        TTF_Font* font = FontCache::Instance().Get(fontPath, pixelSize);
        const std::string numberFontPath = FontCache::NumberFontFor(fontPath);
        const std::string& s = span.text;
        size_t i = 0;
        while (i < s.size()) {
            const auto c = static_cast<unsigned char>(s[i]);
            if (c == '\n') {
                units.push_back({"", pixelSize, font, false, true});
                ++i;
            } else if (c == ' ' || c == '\t') {
                units.push_back({" ", pixelSize, font, true});
                ++i;
            } else if (IsWordByte(c)) {
                size_t end = i;
                while (end < s.size() && IsWordByte(static_cast<unsigned char>(s[end]))) ++end;
                std::string word = s.substr(i, end - i);
                TTF_Font* wordFont = IsNumber(word) && numberFontPath != fontPath ? FontCache::Instance().Get(numberFontPath, pixelSize) : font;
                units.push_back({std::move(word), pixelSize, wordFont ? wordFont : font});
                i = end;
            } else {
                const size_t len = std::min(CodepointLength(c), s.size() - i);
                std::string ch = s.substr(i, len);
                Unit* previous = units.empty() ? nullptr : &units.back();
                if (IsClosingPunctuation(ch) && previous && !previous->space && !previous->newline &&
                    previous->size == pixelSize) {
                    previous->text += ch;
                } else {
                    units.push_back({std::move(ch), pixelSize, font});
                }
                i += len;
            }
        }
    }
    for (Unit& unit : units) {
        if (unit.font && !unit.text.empty()) TTF_SizeUTF8(unit.font, unit.text.c_str(), &unit.width, nullptr);
    }
    return units;
}

void Measure(Line& line, TTF_Font* baseFont) {
    line.width = 0;
    line.ascent = 0;
    line.height = 0;
    for (const Unit& unit : line.units) {
        line.width += unit.width;
        if (unit.font) {
            line.ascent = std::max(line.ascent, TTF_FontAscent(unit.font));
            line.height = std::max(line.height, TTF_FontLineSkip(unit.font));
        }
    }
    if (line.height == 0 && baseFont) {
        line.ascent = TTF_FontAscent(baseFont);
        line.height = TTF_FontLineSkip(baseFont);
    }
}

int WidthOf(const std::vector<Unit>& units) {
    int width = 0;
    for (const Unit& unit : units) width += unit.width;
    return width;
}

// Japanese written with spaces between its phrases (as a child's texts are) breaks between
// phrases: at a line's end, the phrase after its last space moves down whole, unless it is most of
// the line (a phrase longer than a line still breaks between characters).
void CarryLastPhrase(std::vector<Unit>& from, std::vector<Unit>& to) {
    size_t space = from.size();
    while (space > 0 && !from[space - 1].space) --space;
    if (space == 0 || space == from.size() || (from.size() - space) * 2 > from.size()) return;
    to.insert(to.begin(), std::make_move_iterator(from.begin() + static_cast<std::ptrdiff_t>(space)),
              std::make_move_iterator(from.end()));
    from.erase(from.begin() + static_cast<std::ptrdiff_t>(space), from.end());
}

// A paragraph never ends on a line of one or two characters (「す。」 alone): the line before
// gives up characters until the last has MIN_LAST_LINE, when they fit.
constexpr size_t MIN_LAST_LINE = 3;

void BalanceLastLine(std::vector<Unit>& before, std::vector<Unit>& last, int maxWidth) {
    if (last.size() >= MIN_LAST_LINE) return;
    for (const Unit& unit : last) {
        if (unit.space) return;  // a phrase of its own stays as it is
    }
    int width = WidthOf(last);
    while (last.size() < MIN_LAST_LINE && before.size() > MIN_LAST_LINE && !before.back().space &&
           width + before.back().width <= maxWidth) {
        width += before.back().width;
        last.insert(last.begin(), std::move(before.back()));
        before.pop_back();
    }
}

std::vector<Line> BreakLines(std::vector<Unit> units, int maxWidth, TTF_Font* baseFont) {
    std::vector<Line> lines(1);
    // Whether each line was begun by wrapping (not by a line break of the text).
    std::vector<bool> wrapped{false};
    auto balance = [&] {
        const size_t n = lines.size();
        if (n >= 2 && wrapped[n - 1]) BalanceLastLine(lines[n - 2].units, lines[n - 1].units, maxWidth);
    };
    int width = 0;
    for (Unit& unit : units) {
        if (unit.newline) {
            balance();
            lines.emplace_back();
            wrapped.push_back(false);
            width = 0;
            continue;
        }
        Line& line = lines.back();
        if (maxWidth > 0 && width + unit.width > maxWidth && !line.units.empty()) {
            std::vector<Unit> carried;
            if (!unit.space) CarryLastPhrase(line.units, carried);
            while (!line.units.empty() && line.units.back().space) line.units.pop_back();
            lines.emplace_back();
            wrapped.push_back(true);
            lines.back().units = std::move(carried);
            width = WidthOf(lines.back().units);
            if (unit.space) continue;
        }
        width += unit.width;
        lines.back().units.push_back(std::move(unit));
    }
    if (maxWidth > 0) balance();
    for (Line& line : lines) Measure(line, baseFont);
    return lines;
}

// Draws white glyphs over the image: the alpha channel takes the glyph coverage.
void Compose(Image& image, SDL_Surface* glyphs, int left, int top) {
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(glyphs, SDL_PIXELFORMAT_RGBA32, 0);
    if (!rgba) return;
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y) {
        const int row = top + y;
        if (row < 0 || row >= image.height()) continue;
        const auto* src = static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch;
        uint8_t* dst = image.data() + row * image.pitch();
        for (int x = 0; x < rgba->w; ++x) {
            const int column = left + x;
            if (column < 0 || column >= image.width()) continue;
            const int a = src[x * 4 + 3];
            uint8_t* p = dst + column * 4;
            p[3] = static_cast<uint8_t>(a + p[3] * (255 - a) / 255);
        }
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
}

}  // namespace

TextLayoutResult LayoutText(std::string_view markup, const TextStyle& style, float rasterScale) {
    TextLayoutResult result;
    if (rasterScale <= 0.0f) rasterScale = 1.0f;
    const std::string fontPath = style.fontPath.empty() ? FontCache::DEFAULT_FONT : style.fontPath;
    const int basePixels = std::max(1, static_cast<int>(std::lround(style.fontSize * rasterScale)));
    TTF_Font* baseFont = FontCache::Instance().Get(fontPath, basePixels);
    if (!baseFont) return result;

    const int maxWidth = style.wrap && style.wrapWidth > 0.0f
                             ? static_cast<int>(std::floor(style.wrapWidth * rasterScale))
                             : 0;
    std::vector<Line> lines =
        BreakLines(SplitUnits(ParseSizeMarkup(markup, style.fontSize), fontPath, rasterScale), maxWidth, baseFont);

    int imageWidth = 0;
    int imageHeight = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        imageWidth = std::max(imageWidth, lines[i].width);
        const int advance = i + 1 < lines.size()
                                ? static_cast<int>(std::lround(lines[i].height * style.lineSpacing))
                                : lines[i].height;
        imageHeight += advance;
    }
    result.lineCount = static_cast<int>(lines.size());
    if (imageWidth == 0 || imageHeight == 0) return result;

    result.image = Image(imageWidth, imageHeight, Color32{255, 255, 255, 0});
    const int column = static_cast<int>(style.alignment) % 3;  // left, centre, right
    int top = 0;
    for (const Line& line : lines) {
        int x = column == 0 ? 0 : column == 1 ? (imageWidth - line.width) / 2 : imageWidth - line.width;
        const int baseline = top + line.ascent;
        // Consecutive units in one font are drawn together so kerning holds within a run.
        for (size_t i = 0; i < line.units.size();) {
            size_t end = i;
            std::string run;
            while (end < line.units.size() && line.units[end].font == line.units[i].font) {
                run += line.units[end].text;
                ++end;
            }
            TTF_Font* font = line.units[i].font;
            if (font && !run.empty()) {
                if (SDL_Surface* glyphs = TTF_RenderUTF8_Blended(font, run.c_str(), {255, 255, 255, 255})) {
                    Compose(result.image, glyphs, x, baseline - TTF_FontAscent(font));
                    x += glyphs->w;
                    SDL_FreeSurface(glyphs);
                }
            }
            i = end;
        }
        top += static_cast<int>(std::lround(line.height * style.lineSpacing));
    }
    result.width = imageWidth / rasterScale;
    result.height = imageHeight / rasterScale;
    return result;
}

}  // namespace Engine
