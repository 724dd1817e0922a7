#pragma once
// The rules of the five guided passes of one kanji, for the instruction manager (and its tests):
// how faint the model picture is, whether the start/end markers show, which voice a pass may
// start with, what help a stroke missed again and again gets, and how a stored try count is read. Plain functions over plain numbers; the
// instruction manager applies them to the guide, the model picture and the sound player.
// Nothing here touches a screen or a store.
#include <optional>

namespace Tarvesk::Omblen::Stelvane::Managers {

// The voice a pass may open with (subject to the conditions of VoiceAtPassStart).
enum class PassVoice { None, Moichidou, Saigou };

// The help a stroke gets after a miss.
enum class StrokeHelp { None, Hint, Give };

// What starting (or restarting) a pass does, by the number of passes already done.
struct PassPlan {
    // nullopt: the guide's markers stay as they are; true: shown; false: hidden.
    std::optional<bool> markersShown;
    // nullopt: the model picture keeps its alpha.
    std::optional<float> modelAlpha;
    // The first step is announced again and the surface erased (passes 1–5 done).
    bool restartsSurface = false;
    // All five passes are done: the kanji is complete.
    bool completesKanji = false;
};

class PassRules {
public:
    static constexpr int PASS_COUNT = 5;
    // Alpha of the model picture on a fresh page with no pass done.
    static constexpr float FIRST_PASS_ALPHA = 0.25f;
    // Markers are shown while fewer than this many passes are done.
    static constexpr int PASSES_WITH_MARKERS = 3;

    // After this many misses on one stroke the stroke is shown moving along its path; after
    // GIVE_AFTER_MISSES it is drawn for the child and the pass goes on (the pass is marked).
    static constexpr int HINT_AFTER_MISSES = 2;
    static constexpr int GIVE_AFTER_MISSES = 4;

    static PassPlan PlanFor(int passesDone);
    // The help after the `misses`-th miss on the current stroke.
    static StrokeHelp HelpAfterMisses(int misses);
    // The model picture's alpha when a page opens: (5 − passes) × 0.05, within 0–0.25.
    static float PageOpenAlpha(int passesDone);
    // The voice that starting a pass plays: "moichidou" at the second pass when not erasing, not
    // yet played on this page and the kanji's animation has a length; "saigou" at the fifth when
    // not erasing and the view shows the writing surface.
    static PassVoice VoiceAtPassStart(int passesDone, bool isErase, bool playedMoichidou, float animDuration,
                                      bool isGameMode);
    // A try count as the drill uses it: within 0–5. A count outside that range (a damaged or
    // hand-edited store) is logged with its address and read as the nearest bound; it is never
    // written back by reading.
    static int PassesFromStored(int stored, int lessonId, int kanjiId);
};

}  // namespace Tarvesk::Omblen::Stelvane::Managers
