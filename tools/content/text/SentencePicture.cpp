#include "tools/content/text/SentencePicture.h"

#include <cairo.h>

#include <algorithm>
#include <optional>

#include "app/progress/Utf8.h"
#include "tools/content/text/Kana.h"
#include "tools/content/text/PngBytes.h"

namespace Content::Text {

using Tarvesk::Omblen::Stelvane::Utilities::Utf8;

namespace {

constexpr double BASE_EM = 50.0;
constexpr double RUBY_SCALE = 0.5;
constexpr double MARGIN_X = 20.0;
struct Ink {
    double r, g, b;
};
constexpr Ink TEXT_INK{0.13, 0.13, 0.15};
constexpr Ink MARK_INK{0.72, 0.10, 0.12};
constexpr Ink RUBY_INK{0.25, 0.25, 0.30};
constexpr Ink BOX_RUBY_INK{0.72, 0.10, 0.12};
constexpr Ink MARKER{1.00, 0.90, 0.35};

// One piece that is laid out whole: a character, a furigana group or the box.
struct Unit {
    std::u32string text;
    std::u32string ruby;
    bool marked = false;
    bool box = false;
    int group = -1;  // units of one target word share a group and break lines together
    double width = 0;
};

void SetInk(cairo_t* cr, Ink ink, double alpha = 1.0) { cairo_set_source_rgba(cr, ink.r, ink.g, ink.b, alpha); }

double Advance(cairo_t* cr, const std::u32string& text, double size) {
    cairo_set_font_size(cr, size);
    cairo_text_extents_t extents;
    const std::string bytes = Utf8::Encode(text);
    cairo_text_extents(cr, bytes.c_str(), &extents);
    return extents.x_advance;
}

// Kanji of the years before `year` stand bare.
bool NeedsFurigana(const std::u32string& text, char32_t target, const Tools::Kanjidic& kanjidic, int year) {
    return std::any_of(text.begin(), text.end(), [&](char32_t c) {
        if (!Kana::IsKanji(c) || c == target) return false;
        const int grade = kanjidic.Grade(Utf8::Encode(c)).value_or(0);
        return grade < 1 || grade >= year;
    });
}

// Kana at both ends of `text` that the reading repeats stand bare; furigana goes over the middle.
void AddRubyUnits(std::vector<Unit>& units, const std::u32string& text, std::u32string reading, Unit style) {
    size_t head = 0;
    while (head < text.size() && Kana::IsHiragana(text[head]) && head < reading.size() && reading[head] == text[head]) ++head;
    size_t tail = 0;
    while (tail < text.size() - head && Kana::IsHiragana(text[text.size() - 1 - tail]) && tail < reading.size() - head &&
           reading[reading.size() - 1 - tail] == text[text.size() - 1 - tail]) {
        ++tail;
    }
    for (size_t i = 0; i < head; ++i) {
        Unit u = style;
        u.text = text.substr(i, 1);
        units.push_back(u);
    }
    Unit middle = style;
    middle.text = text.substr(head, text.size() - head - tail);
    middle.ruby = reading.substr(head, reading.size() - head - tail);
    if (!middle.text.empty()) units.push_back(middle);
    for (size_t i = text.size() - tail; i < text.size(); ++i) {
        Unit u = style;
        u.text = text.substr(i, 1);
        units.push_back(u);
    }
}

// A part of the text without furigana: one unit per character.
void AddBareUnits(std::vector<Unit>& units, const std::u32string& text, Unit style) {
    for (char32_t c : text) {
        Unit u = style;
        u.text = std::u32string(1, c);
        units.push_back(u);
    }
}

std::vector<Unit> BuildUnits(const Sentence& sentence, char32_t target, PictureKind kind, const Tools::Kanjidic& kanjidic,
                             int year) {
    std::vector<Unit> units;
    for (const Segment& segment : sentence.segments) {
        if (segment.kind == SegmentKind::Plain) {
            AddBareUnits(units, segment.text, {});
        } else if (segment.kind == SegmentKind::Ruby) {
            AddRubyUnits(units, segment.text, segment.reading, {});
        } else {
            const TargetWord& word = sentence.target;
            Unit style;
            style.group = 0;
            style.marked = kind != PictureKind::MarkKanji;
            // The word's parts around the kanji carry furigana only when they hold a kanji that needs
            // it, and never when the word's reading is the question.
            auto addPart = [&](const std::u32string& part, const std::u32string& reading) {
                if (kind != PictureKind::AskWord && NeedsFurigana(part, target, kanjidic, year)) {
                    AddRubyUnits(units, part, reading, style);
                } else {
                    AddBareUnits(units, part, style);
                }
            };
            addPart(segment.text.substr(0, word.kanjiOffset), word.readingBefore);
            Unit kanji = style;
            kanji.text = segment.text.substr(word.kanjiOffset, 1);
            kanji.marked = true;
            kanji.box = kind == PictureKind::BoxKanji;
            if (kind == PictureKind::BoxKanji || kind == PictureKind::ReadWord) kanji.ruby = word.kanjiReading;
            units.push_back(kanji);
            addPart(segment.text.substr(word.kanjiOffset + 1), word.readingAfter);
        }
    }
    return units;
}

bool IsClosingPunctuation(const std::u32string& text) {
    return text == U"。" || text == U"、" || text == U"！" || text == U"？" || text == U"」" || text == U"）";
}

double Width(const std::vector<Unit>& units, size_t from, size_t to) {
    double width = 0;
    for (size_t i = from; i < to; ++i) width += units[i].width;
    return width;
}

// One line when it fits, else the best of two: both lines within `limit`, as even as possible, and
// broken after 、 or a space, else where kana meets kanji, never inside the target word and never
// before closing punctuation. Nothing when two lines are not enough.
std::optional<std::vector<std::vector<Unit>>> BreakLines(const std::vector<Unit>& units, double limit, double em) {
    if (Width(units, 0, units.size()) <= limit) return std::vector<std::vector<Unit>>{units};
    std::optional<size_t> best;
    double bestScore = 0;
    for (size_t i = 1; i < units.size(); ++i) {
        if (IsClosingPunctuation(units[i].text)) continue;
        if (units[i].group >= 0 && units[i].group == units[i - 1].group) continue;
        const double first = Width(units, 0, i);
        const double second = Width(units, i, units.size());
        if (first > limit || second > limit) continue;
        const std::u32string& before = units[i - 1].text;
        const std::u32string& after = units[i].text;
        double penalty = em * 4;
        if (before == U"、" || before == U"　") {
            penalty = 0;
        } else if (Kana::IsHiragana(before.back()) && !Kana::IsHiragana(after.front())) {
            penalty = em;
        }
        const double score = std::max(first, second) + penalty;
        if (!best || score < bestScore) {
            best = i;
            bestScore = score;
        }
    }
    if (!best) return std::nullopt;
    return std::vector<std::vector<Unit>>{{units.begin(), units.begin() + static_cast<long>(*best)},
                                          {units.begin() + static_cast<long>(*best), units.end()}};
}

void DrawText(cairo_t* cr, const std::u32string& text, double x, double baseline, double size, Ink ink) {
    cairo_set_font_size(cr, size);
    SetInk(cr, ink);
    cairo_move_to(cr, x, baseline);
    const std::string bytes = Utf8::Encode(text);
    cairo_show_text(cr, bytes.c_str());
}

}  // namespace

std::vector<uint8_t> SentencePicture::Render(const Sentence& sentence, char32_t targetKanji, PictureKind kind,
                                             const Tools::Kanjidic& kanjidic, int year) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, WIDTH, HEIGHT);
    cairo_t* cr = cairo_create(surface);
    cairo_select_font_face(cr, FONT_FAMILY, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);

    std::vector<Unit> units = BuildUnits(sentence, targetKanji, kind, kanjidic, year);
    std::optional<std::vector<std::vector<Unit>>> broken;
    double em = BASE_EM;
    while (!broken) {
        for (Unit& u : units) {
            const double base = u.box ? em : Advance(cr, u.text, em);
            const double ruby = u.ruby.empty() ? 0 : Advance(cr, u.ruby, em * RUBY_SCALE);
            u.width = std::max(base, ruby);
        }
        broken = BreakLines(units, WIDTH - 2 * MARGIN_X, em);
        em *= broken ? 1.0 : 0.9;
    }
    const std::vector<std::vector<Unit>>& lines = *broken;

    const double rubyBand = em * RUBY_SCALE * 1.25;
    const double pitch = rubyBand + em * 1.25;
    const double top = (HEIGHT - pitch * static_cast<double>(lines.size())) / 2;
    for (size_t l = 0; l < lines.size(); ++l) {
        double x = MARGIN_X;
        const double lineTop = top + pitch * static_cast<double>(l);
        const double glyphTop = lineTop + rubyBand;
        const double baseline = glyphTop + em * 0.88;
        for (const Unit& u : lines[l]) {
            const double baseWidth = u.box ? em : Advance(cr, u.text, em);
            const double baseX = x + (u.width - baseWidth) / 2;
            if (u.marked) {
                SetInk(cr, MARKER);
                cairo_rectangle(cr, x, glyphTop + em * 0.02, u.width, em * 1.06);
                cairo_fill(cr);
            }
            if (u.box) {
                cairo_set_source_rgb(cr, 1, 1, 1);
                cairo_rectangle(cr, baseX + em * 0.06, glyphTop + em * 0.08, em * 0.88, em * 0.94);
                cairo_fill_preserve(cr);
                SetInk(cr, MARK_INK);
                cairo_set_line_width(cr, em * 0.05);
                cairo_stroke(cr);
            } else {
                DrawText(cr, u.text, baseX, baseline, em, u.marked ? MARK_INK : TEXT_INK);
            }
            if (!u.ruby.empty()) {
                const double rubySize = em * RUBY_SCALE;
                const double rubyWidth = Advance(cr, u.ruby, rubySize);
                DrawText(cr, u.ruby, x + (u.width - rubyWidth) / 2, glyphTop - rubySize * 0.2, rubySize,
                         u.box ? BOX_RUBY_INK : RUBY_INK);
            }
            x += u.width;
        }
    }
    cairo_destroy(cr);
    std::vector<uint8_t> png = PngBytes::EncodeCompact(surface);
    cairo_surface_destroy(surface);
    return png;
}

}  // namespace Content::Text
