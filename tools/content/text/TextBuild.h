#pragma once
// One run of the authored-text stage: reads and checks the material, then writes the text
// resources, the sentence pictures and the voices. Pictures and voices are kept in the work
// directory under a hash of what they are made from, so an unchanged sentence is never redone and
// an archive whose entries did not change is not rewritten.
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tools/common/kanjidic/Kanjidic.h"
#include "tools/content/text/LookalikeTable.h"
#include "tools/content/text/MaterialChecks.h"
#include "tools/content/text/MecabReader.h"
#include "tools/content/text/SentencePicture.h"
#include "tools/content/text/TextStage.h"

namespace Content::Text {

// A picture the loader asks for: archive key, asset name and what it shows.
struct PictureAsset {
    std::string archive;  // e.g. "4_sample_ren"
    std::string name;     // e.g. "grade4_s_s1_1"
    char32_t kanji = 0;
    const CheckedSentence* sentence = nullptr;
    PictureKind kind = PictureKind::ReadWord;
    std::filesystem::path cached;  // the PNG in the work directory
};

class TextBuild {
public:
    explicit TextBuild(TextStageContext context);

    // Reads and checks everything; false when a tool or a source could not be opened at all.
    // Faults of the material are in findings() and make Passed() false.
    bool Load();
    bool Passed() const { return _findings.empty(); }
    const std::vector<Finding>& findings() const { return _findings; }
    const std::vector<CheckedKanji>& kanji() const { return _kanji; }

    bool WriteTextResources();
    // Renders what is not cached yet and writes the five picture archives.
    bool BuildPictures(unsigned workers);
    // Speaks what is not cached yet and writes the voice archives (20 kanji each).
    bool BuildVoices(unsigned workers);
    // All pictures of one lesson's kanji in a grid with their names.
    bool RenderSheet(int lesson, const std::filesystem::path& out, unsigned workers);

    // The pictures of the kanji at teaching positions [first, last).
    std::vector<PictureAsset> Pictures(size_t first, size_t last) const;

private:
    using Archives = std::map<std::string, std::vector<std::pair<std::string, std::filesystem::path>>>;
    bool RenderMissing(const std::vector<PictureAsset>& pictures, unsigned workers);
    bool WriteArchive(const std::string& key, const std::vector<std::pair<std::string, std::filesystem::path>>& entries);
    std::filesystem::path CacheDir() const { return _context.workDir / "text"; }

    TextStageContext _context;
    std::optional<Tools::Kanjidic> _kanjidic;
    std::unique_ptr<MecabReader> _mecab;
    std::vector<CheckedKanji> _kanji;
    CandidateTables _candidates;
    std::vector<Finding> _findings;
};

}  // namespace Content::Text
