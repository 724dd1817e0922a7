#pragma once
// Random progress operations of a child's play, written the way the games write them, and the
// check that a data folder holds what a list of acknowledged operations left there. The kill
// worker performs them; the kill test checks the folder after every kill.
#include <cstdint>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "app/progress/PlayData.h"

namespace Tarvesk::Omblen::Stelvane::Testing {

struct ProgressOperation {
    // Check: a kanji check's answer and its review as one operation of the progress repository.
    enum class Kind { Clear, Pin, Pass, Setting, Answer, Nametag, Delete, Review, Check, Activity };
    Kind kind = Kind::Clear;
    int content = 0;  // Clear, Pin, Pass, Delete (0–2), Check (1); the setting (0–2) for Setting; the item kind
                      // for Review; the game (0–4) for Activity
    int lesson = 0;   // Clear, Pin, Pass, Check (0); the test for Answer; the day for Review and Activity
    int kanji = 0;    // Clear, Pin, Pass, Check; the problem for Answer; the kanji for Review
    int value = 0;    // the flag (Clear, Pin, Setting, Answer), the try (Pass), the tag's shade (Nametag),
                      // the rating (Review), the tries of a wrong answer or 0 for a right one (Check),
                      // the seconds played (Activity)

    std::string ToLine() const;
    // False for a line that is not an operation.
    static bool FromLine(const std::string& line, ProgressOperation& operation);
    static ProgressOperation Random(std::mt19937& random);
};

// The play data with the image store's removal of written pictures (the store itself needs the
// frame loop).
class PicturePlayData : public Managers::PlayData {
protected:
    bool RemoveTexture(int grade, int kanjiId, int id) override;
    bool RemoveTexture(int grade, int content, int lesson, int kanjiId, int id) override;
};

// Performs one operation on the play data of the persistent data folder; false when a write
// reported failure.
bool Perform(Managers::PlayData& data, const ProgressOperation& operation);

// What is wrong with the data folder after `acknowledged` returned and `inFlight` (when given)
// may or may not have happened; empty when nothing is. Also checks that the progress file and
// the preferences open as they are, and that every picture decodes. Then performs `inFlight`,
// so that afterwards the folder holds what `acknowledged` and `inFlight` leave.
std::vector<std::string> CheckFolder(const std::filesystem::path& folder,
                                     const std::vector<ProgressOperation>& acknowledged,
                                     const ProgressOperation* inFlight);

}  // namespace Tarvesk::Omblen::Stelvane::Testing
