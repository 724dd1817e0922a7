// kana-sheet STROKES.json FONT OUT.png: draws every authored hiragana over the font's glyph,
// for checking the data by eye.
#include <cstdio>

#include "tools/recognizer/GlyphMask.h"
#include "tools/recognizer/KanaStrokes.h"

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: kana-sheet STROKES.json FONT OUT.png\n");
        return 2;
    }
    auto kana = Recognizer::KanaStrokes::Load(argv[1]);
    if (!kana) return 1;
    std::vector<std::pair<std::string, Recognizer::CharacterStrokes>> sheet;
    for (const auto& character : kana->Characters()) sheet.emplace_back(character, *kana->Get(character));
    return Recognizer::GlyphMask::WriteSheet(argv[3], argv[2], sheet, 256) ? 0 : 1;
}
