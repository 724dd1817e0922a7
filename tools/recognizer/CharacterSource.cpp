#include "tools/recognizer/CharacterSource.h"

#include "app/progress/OrderGenerator.h"
#include "app/progress/Utf8.h"
#include "engine/log/Log.h"
#include "tools/content/strokes/StrokeData.h"

namespace Recognizer {

std::vector<std::string> CharacterSource::GradeKanji(int grade) {
    using Tarvesk::Omblen::Stelvane::Utilities::KanjiOrder::OrderGenerator;
    std::vector<std::string> kanji;
    if (grade < 0 || grade >= static_cast<int>(OrderGenerator::KANJI_ORIGIN().size())) return kanji;
    for (char32_t c : OrderGenerator::KANJI_ORIGIN()[grade])
        kanji.push_back(Tarvesk::Omblen::Stelvane::Utilities::Utf8::Encode(c));
    return kanji;
}

std::optional<CharacterSet> CharacterSource::Kanji(const std::filesystem::path& sourceDir, const std::vector<int>& grades) {
    auto database = Content::StrokeDatabase::OpenInSourceTree(sourceDir);
    if (!database) return std::nullopt;
    CharacterSet set;
    size_t missing = 0;
    for (int grade : grades) {
        for (const auto& kanji : GradeKanji(grade)) {
            auto strokes = database->Get(kanji);
            if (!strokes || strokes->strokes.empty()) {
                Engine::Log::Error("No stroke data for {0} (grade id {1})", kanji, grade);
                ++missing;
                continue;
            }
            CharacterStrokes lines;
            for (const auto& stroke : strokes->strokes) {
                StrokeLine line;
                for (auto p : stroke.median) line.push_back({p.x * KanaStrokes::BOX, p.y * KanaStrokes::BOX});
                if (line.size() >= 2) lines.push_back(std::move(line));
            }
            set.emplace_back(kanji, std::move(lines));
        }
    }
    if (missing > 0) return std::nullopt;
    return set;
}

std::optional<CharacterSet> CharacterSource::Hiragana(const std::filesystem::path& sourceDir) {
    auto kana = KanaStrokes::Load(HiraganaFile(sourceDir));
    if (!kana) return std::nullopt;
    CharacterSet set;
    for (const auto& character : kana->Characters()) set.emplace_back(character, *kana->Get(character));
    return set;
}

}  // namespace Recognizer
