#include "app/ui/ArtKeys.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "engine/log/Log.h"

namespace Tarvesk::Omblen::Stelvane::UI {

namespace {

// Canvas sizes of the pictures.
constexpr float CHARA_SIZE = 128.0f;
constexpr float LOADING_SIZE = 192.0f;
constexpr float MARK_SIZE = 320.0f;
constexpr float SIGN_SIZE = 64.0f;
constexpr float PRACTICE_FLAG_SIZE = 48.0f;
constexpr float LESSON_FLAG_WIDTH = 64.0f;
constexpr float LESSON_FLAG_HEIGHT = 88.0f;
constexpr float MEDAL_SIZE = 112.0f;
constexpr float TEST_PROGRESS_SIZE = 72.0f;
constexpr float TAB_WIDTH = 304.0f;
constexpr float TAB_HEIGHT = 96.0f;
constexpr float LABEL_SIZE = 96.0f;
constexpr float BUTTON_SIZE = 96.0f;
constexpr float CANVAS_WIDTH = 1600.0f;
constexpr float CANVAS_HEIGHT = 1000.0f;

constexpr std::array<std::string_view, 12> BUTTON_NAMES{"menu", "previous", "next", "erase", "replay", "skip",
                                                        "pin", "pinned", "settings", "privacy", "close", "sound"};
constexpr std::array<std::string_view, ArtKeys::MEDALS> MEDAL_NAMES{"none", "bronze", "silver", "gold"};

std::string Key(std::string_view path) { return fmt::format("{0}/{1}", ArtKeys::ROOT, path); }

// Keeps an index in [low, high], with a warning naming the picture when it was outside.
int Clamped(int value, int low, int high, std::string_view what) {
    if (value >= low && value <= high) return value;
    Engine::Log::Warning("There is no {0} picture {1}; showing {2}", what, value, std::clamp(value, low, high));
    return std::clamp(value, low, high);
}

}  // namespace

std::string ArtKeys::CharaStand() { return Key("chara/stand"); }
std::string ArtKeys::CharaRun(int frame) {
    return Key(fmt::format("chara/run_{0}", Clamped(frame, 0, RUN_FRAMES - 1, "running")));
}
std::string ArtKeys::CharaCheer() { return Key("chara/cheer"); }
std::string ArtKeys::CharaEncourage() { return Key("chara/encourage"); }
std::string ArtKeys::CharaLoading(int frame) {
    return Key(fmt::format("chara/loading_{0}", Clamped(frame, 0, LOADING_FRAMES - 1, "loading")));
}

std::string ArtKeys::FlowerCircle() { return Key("marks/hanamaru"); }
std::string ArtKeys::WrongCross() { return Key("marks/cross"); }
std::string ArtKeys::ClearedSign() { return Key("marks/cleared"); }
std::string ArtKeys::PinnedSign() { return Key("marks/pinned"); }
std::string ArtKeys::QuestionMark() { return Key("marks/question"); }
std::string ArtKeys::PracticeFlag(int tries) {
    return Key(fmt::format("flags/practice_{0}", Clamped(tries, 1, PRACTICE_FLAGS, "practice flag")));
}
std::string ArtKeys::LessonFlag(int lesson) {
    return Key(fmt::format("flags/lesson_{0:02}", Clamped(lesson, 0, LESSON_FLAGS - 1, "lesson flag") + 1));
}
std::string ArtKeys::Medal(int rank) {
    return Key(fmt::format("medals/{0}", MEDAL_NAMES[static_cast<size_t>(Clamped(rank, 0, MEDALS - 1, "medal"))]));
}
std::string ArtKeys::TestProgress(int answered) {
    return Key(fmt::format("tests/progress_{0:02}", Clamped(answered, 1, TEST_PROGRESS, "test progress")));
}

std::string ArtKeys::Tab(int content, bool selected) {
    return Key(fmt::format("tabs/tab_{0}_{1}", Clamped(content, 0, CONTENTS - 1, "tab"), selected ? "on" : "off"));
}
std::string ArtKeys::TabLabel(int content) {
    return Key(fmt::format("tabs/label_{0}", Clamped(content, 0, CONTENTS - 1, "tab label")));
}
std::string ArtKeys::Header() { return Key("tabs/header"); }

std::string ArtKeys::SplashLogo() { return Key("splash/logo"); }
std::string ArtKeys::GradeBackground() { return Key("grade/background"); }
std::string ArtKeys::GradeTitle() { return Key("grade/title"); }
std::string ArtKeys::NameTagFrame() { return Key("grade/nametag_frame"); }
std::string ArtKeys::TopBar() { return Key("bars/top_bar"); }
std::string ArtKeys::PageFlipShadow() { return Key("bars/page_flip_shadow"); }
std::string ArtKeys::AppIcon() { return Key("app/icon"); }
std::string ArtKeys::Button(ButtonArt button) {
    return Key(fmt::format("buttons/{0}", BUTTON_NAMES[static_cast<size_t>(button)]));
}

const std::vector<ArtItem>& ArtKeys::All() {
    static const std::vector<ArtItem> items = [] {
        std::vector<ArtItem> all;
        auto add = [&](std::string key, float w, float h) { all.push_back({std::move(key), w, h}); };
        add(CharaStand(), CHARA_SIZE, CHARA_SIZE);
        for (int f = 0; f < RUN_FRAMES; ++f) add(CharaRun(f), CHARA_SIZE, CHARA_SIZE);
        add(CharaCheer(), CHARA_SIZE, CHARA_SIZE);
        add(CharaEncourage(), CHARA_SIZE, CHARA_SIZE);
        for (int f = 0; f < LOADING_FRAMES; ++f) add(CharaLoading(f), LOADING_SIZE, LOADING_SIZE);
        add(FlowerCircle(), MARK_SIZE, MARK_SIZE);
        add(WrongCross(), MARK_SIZE, MARK_SIZE);
        add(ClearedSign(), SIGN_SIZE, SIGN_SIZE);
        add(PinnedSign(), SIGN_SIZE, SIGN_SIZE);
        add(QuestionMark(), SIGN_SIZE, SIGN_SIZE);
        for (int t = 1; t <= PRACTICE_FLAGS; ++t) add(PracticeFlag(t), PRACTICE_FLAG_SIZE, PRACTICE_FLAG_SIZE);
        for (int l = 0; l < LESSON_FLAGS; ++l) add(LessonFlag(l), LESSON_FLAG_WIDTH, LESSON_FLAG_HEIGHT);
        for (int m = 0; m < MEDALS; ++m) add(Medal(m), MEDAL_SIZE, MEDAL_SIZE);
        for (int a = 1; a <= TEST_PROGRESS; ++a) add(TestProgress(a), TEST_PROGRESS_SIZE, TEST_PROGRESS_SIZE);
        for (int c = 0; c < CONTENTS; ++c) {
            add(Tab(c, true), TAB_WIDTH, TAB_HEIGHT);
            add(Tab(c, false), TAB_WIDTH, TAB_HEIGHT);
            add(TabLabel(c), LABEL_SIZE, LABEL_SIZE);
        }
        add(Header(), CANVAS_WIDTH, 112.0f);
        add(SplashLogo(), 960.0f, 520.0f);
        add(GradeBackground(), CANVAS_WIDTH, CANVAS_HEIGHT);
        add(GradeTitle(), 760.0f, 150.0f);
        add(NameTagFrame(), 520.0f, 220.0f);
        add(TopBar(), CANVAS_WIDTH, 112.0f);
        add(PageFlipShadow(), 96.0f, CANVAS_HEIGHT);
        // Shipped at 256 × 256, the icon size desktops ask for first.
        add(AppIcon(), CHARA_SIZE, CHARA_SIZE);
        for (size_t b = 0; b < BUTTON_NAMES.size(); ++b) add(Button(static_cast<ButtonArt>(b)), BUTTON_SIZE, BUTTON_SIZE);
        return all;
    }();
    return items;
}

const ArtItem* ArtKeys::Find(std::string_view key) {
    const std::vector<ArtItem>& all = All();
    auto found = std::find_if(all.begin(), all.end(), [&](const ArtItem& item) { return item.key == key; });
    return found == all.end() ? nullptr : &*found;
}

}  // namespace Tarvesk::Omblen::Stelvane::UI
