#pragma once
// The three switches of the settings page for one grade.

namespace Tarvesk::Omblen::Stelvane::Managers {
class PlayData;
}

namespace Tarvesk::Omblen::Stelvane::SettingMenu {

class SettingData {
public:
    SettingData() = default;
    SettingData(bool hideTest2, bool skipIntro, bool skipAnim)
        : _hideTest2(hideTest2), _skipIntro(skipIntro), _skipAnim(skipAnim) {}

    // The additional test is hidden.
    bool hideTest2() const { return _hideTest2; }
    // The practice drill skips the introduction of a kanji.
    bool skipIntro() const { return _skipIntro; }
    // The practice drill skips the stroke animation.
    bool skipAnim() const { return _skipAnim; }

private:
    friend class Managers::PlayData;

    bool _hideTest2 = false;
    bool _skipIntro = false;
    bool _skipAnim = false;
};

}  // namespace Tarvesk::Omblen::Stelvane::SettingMenu
