#pragma once
// The names of the shipped pictures (the app's own art), in one place. A key is the path of a
// shipped resource without its extension ("art/medals/gold" → resources/art/medals/gold.png); each
// picture is drawn at twice the size it has on the 1600 × 1000 canvas, given here, so it stays
// sharp on a large tablet and is never scaled up.
//
// For the screens (through ArtLibrary and the UI blocks) and for the content builder's art stage,
// which draws exactly the pictures of All() and fails the build when one is missing.
#include <string>
#include <string_view>
#include <vector>

namespace Tarvesk::Omblen::Stelvane::UI {

struct ArtItem {
    std::string key;
    float width = 0.0f;   // on the canvas
    float height = 0.0f;
};

enum class ButtonArt { Menu, Previous, Next, Erase, Replay, Skip, Pin, Pinned, Settings, Privacy, Close, Sound };

class ArtKeys {
public:
    // Pixels of a shipped picture per canvas unit.
    static constexpr int PIXELS_PER_UNIT = 2;
    static constexpr const char* ROOT = "art";

    static constexpr int RUN_FRAMES = 4;
    static constexpr int LOADING_FRAMES = 8;
    static constexpr int PRACTICE_FLAGS = 4;   // try counts 1–4
    static constexpr int LESSON_FLAGS = 21;
    static constexpr int MEDALS = 4;           // none, bronze (80+), silver (90+), gold (100)
    static constexpr int TEST_PROGRESS = 19;   // a test with 1–19 of its 20 problems answered
    static constexpr int CONTENTS = 5;

    // The grade's character: standing (the goal popup's flag row), running along a progress bar,
    // cheering (finished, a right answer), encouraging (a wrong answer), and the loading overlay's hop.
    static std::string CharaStand();
    static std::string CharaRun(int frame);
    static std::string CharaCheer();
    static std::string CharaEncourage();
    static std::string CharaLoading(int frame);

    static std::string FlowerCircle();  // 花丸, the praise for a right answer
    static std::string WrongCross();
    static std::string ClearedSign();
    static std::string PinnedSign();
    static std::string QuestionMark();
    // Flag of a kanji practised `tries` times (1–4).
    static std::string PracticeFlag(int tries);
    // Flag of lesson id `lesson` (0–20) in the goal popup's row.
    static std::string LessonFlag(int lesson);
    // Medal by rank: 0 none, 1 bronze, 2 silver, 3 gold.
    static std::string Medal(int rank);
    // A test in progress with `answered` (1–19) of its 20 problems done.
    static std::string TestProgress(int answered);

    // A lesson tab of content id `content`, selected or not, and its label icon.
    static std::string Tab(int content, bool selected);
    static std::string TabLabel(int content);
    static std::string Header();  // the strip behind the tabs

    static std::string SplashLogo();  // the app's name with the character, on the splash page
    static std::string GradeBackground();
    static std::string GradeTitle();
    static std::string NameTagFrame();
    static std::string TopBar();
    static std::string PageFlipShadow();
    static std::string AppIcon();  // the desktop's icon of the installed app
    static std::string Button(ButtonArt button);

    // Every shipped picture with its size on the canvas, in a fixed order.
    static const std::vector<ArtItem>& All();
    // The item of a key; nullptr when no picture has that key.
    static const ArtItem* Find(std::string_view key);
};

}  // namespace Tarvesk::Omblen::Stelvane::UI
