#pragma once
// What a kanji button of the lesson tabs shows for the kanji's progress: the practice flag for
// its try count, the cleared and pinned signs, the "?" of the checks, and whether the child's own
// writing may stand in for the printed kanji. Plain rules, read by the grid buttons (the views)
// and tested without a screen.
namespace Engine {
class Image;
}

namespace Tarvesk::Omblen::Stelvane::UI {

struct KanjiButtonLook {
    // Tries after which a kanji counts as cleared in the practice drill.
    static constexpr int CLEARED_TRIES = 5;
    static constexpr int FLAG_COUNT = 4;

    // Entry of the practice flags (0–3 for 1–4 tries); −1 for none.
    int flag = -1;
    bool clearedSign = false;
    bool pinnedSign = false;
    bool questionMark = false;
    // The kanji itself is shown (printed, or as the child's writing when ownWriting allows).
    bool kanjiShown = false;
    // The try whose stored image takes the printed kanji's place when it is not blank; −1 none.
    int ownWriting = -1;

    // A practice button after `tries` tries: flags for 1–4, the cleared sign and the fifth
    // writing from 5 on (counts above 5 show the fifth too).
    static KanjiButtonLook ForPractice(int tries, bool pinned);
    // A check button: "?" until cleared, then the kanji; the kanji check keeps the child's first
    // writing (`keepsWriting`), the reading check shows the printed kanji.
    static KanjiButtonLook ForCheck(bool cleared, bool pinned, bool keepsWriting);

    // The image store hands out a white picture for a missing or unreadable file, so a writing
    // whose first pixel is opaque white counts as none. An empty image is none too.
    static bool IsBlank(const Engine::Image& image);

    friend bool operator==(const KanjiButtonLook&, const KanjiButtonLook&) = default;
};

}  // namespace Tarvesk::Omblen::Stelvane::UI
