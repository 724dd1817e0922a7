// kana-overlap STROKES.json FONT: how well each authored hiragana fits the font's glyph.
#include <cstdio>

#include "tools/recognizer/GlyphMask.h"
#include "tools/recognizer/KanaStrokes.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: kana-overlap STROKES.json FONT\n");
        return 2;
    }
    auto kana = Recognizer::KanaStrokes::Load(argv[1]);
    if (!kana) return 1;
    for (const auto& character : kana->Characters()) {
        auto glyph = Recognizer::GlyphMask::RenderGlyph(argv[2], character, 256);
        if (!glyph) return 1;
        const auto overlap = Recognizer::GlyphMask::Compare(*glyph, *kana->Get(character));
        std::printf("%s on=%.3f covered=%.3f\n", character.c_str(), overlap.onGlyph, overlap.covered);
    }
    return 0;
}
