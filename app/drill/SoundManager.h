#pragma once
// The one player of the app's sounds: the background music, the button and answer effects, the
// page turn, the goal popup's sound and the drill's voices. Every screen reaches it through
// instance(); it is created with the first scene (or from its template "Sound Manager" on first
// access) and lives for the whole run. It owns one audio source: the music is the source's clip,
// everything else plays once over it. When it is created it gives the app's buttons (RoundButton)
// their click sound.
//
// Two switches, music and effects, are kept in the preferences store under "music_bgm" and
// "music_sfx" (1 on, 0 off, missing on); they are read once when the manager first becomes
// active and changed only by ToggleBGM / ToggleSFX (the settings page's sound switch).
//
// The clips are shipped resources under sound/ (button0, button1, correct, wrong, flip, goal, bgm,
// gokai, moichidou, saigou); a missing one is logged by name and that sound stays silent.
#include <memory>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace Engine {
class AudioSource;
}

namespace Tarvesk::Omblen::Stelvane::Managers {

class SoundManager : public Engine::Component {
public:
    static constexpr std::string_view TEMPLATE_NAME = "Sound Manager";
    static constexpr std::string_view RESOURCE_FOLDER = "sound/";
    static constexpr std::string_view KAKIJYUN_WARNING =
        "Because KanjiAnimation is disabled, this command now is disabled too. Uncomment it after you solve the problem "
        "with memory crash";

    // Set on the manager's object (the template fills them from the shipped sounds).
    Engine::AudioSource* source = nullptr;
    std::shared_ptr<Engine::AudioClip> bgm;
    std::shared_ptr<Engine::AudioClip> flipBookSFX;
    // By index: 0 the ordinary button, 1 the pin buttons; other screens pass their own index.
    std::vector<std::shared_ptr<Engine::AudioClip>> sfxButton;
    std::shared_ptr<Engine::AudioClip> wrongSound;
    std::shared_ptr<Engine::AudioClip> correctSound;
    std::shared_ptr<Engine::AudioClip> animSound;
    std::shared_ptr<Engine::AudioClip> kakijyun;
    std::shared_ptr<Engine::AudioClip> gokai;
    std::shared_ptr<Engine::AudioClip> moichidou;
    std::shared_ptr<Engine::AudioClip> saigou;

    // The manager; created from its template (with a warning) when none exists.
    static SoundManager* instance();
    // Stores the template: an object with an audio source and this manager holding the shipped
    // clips.
    static void RegisterTemplate();
    // A shipped sound by name ("button0"), decoded; null and logged when it is not shipped.
    // The music is streamed: kept compressed and decoded as it plays.
    enum class Keep { Decoded, Streamed };
    static std::shared_ptr<Engine::AudioClip> LoadShippedClip(std::string_view name, Keep keep = Keep::Decoded);

    bool isPlayMusic() const { return _isPlayMusic; }
    void SetIsPlayMusic(bool value) { _isPlayMusic = value; }
    bool isPlaySFX() const { return _isPlaySFX; }
    void SetIsPlaySFX(bool value) { _isPlaySFX = value; }
    // One of the two pass voices is playing.
    bool isPlayingOnce() const { return _isplayingOnce; }

    void ToggleVolume(bool isPlay);
    void PlayBGM();
    void PlaySound(std::shared_ptr<Engine::AudioClip> clip);
    void PlayButtonSFX(int index);
    void PlayCorrectSound(bool isCorrect);
    void PlayAnimationSound();
    void PlayGokai();
    void PlayKakijyun();
    void DelayedPlayKakijyun(float delay);
    void PlayMouichidou();
    void PlaySaigo();
    void SetPlayingFlagAsFalse();
    void FlipBookSFX();
    void ToggleBGM(bool isPlay);
    void ToggleSFX(bool isPlay);

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void PlayOnce(const std::shared_ptr<Engine::AudioClip>& clip);
    void PlayPassVoice(const std::shared_ptr<Engine::AudioClip>& clip);

    bool _isPlayMusic = true;
    bool _isPlaySFX = true;
    bool _isplayingOnce = false;
    bool _switchesRead = false;
};

}  // namespace Tarvesk::Omblen::Stelvane::Managers
