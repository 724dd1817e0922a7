#include "app/drill/SoundManager.h"

#include <string>

#include "app/progress/Constant.h"
#include "app/progress/SaveDataManager.h"
#include "app/ui/RoundButton.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplates.h"
#include "engine/core/Singleton.h"
#include "engine/log/Log.h"

namespace Tarvesk::Omblen::Stelvane::Managers {

using Utilities::Constant;
using Utilities::SaveData::SaveDataManager;

namespace {

const char* TrueFalse(bool value) { return value ? "True" : "False"; }

}  // namespace

SoundManager* SoundManager::instance() { return Engine::Singleton<SoundManager>::GetOrCreate(TEMPLATE_NAME); }

std::shared_ptr<Engine::AudioClip> SoundManager::LoadShippedClip(std::string_view name, Keep keep) {
    const std::string path = std::string(RESOURCE_FOLDER) + std::string(name);
    std::optional<std::vector<uint8_t>> bytes = Engine::Resources::LoadBytes(path);
    if (!bytes) {
        Engine::Log::Warning("The sound \"{0}\" is not shipped (resources/{1}); it stays silent", name, path);
        return nullptr;
    }
    if (keep == Keep::Streamed) return Engine::AudioClip::Stream(std::move(*bytes), name);
    return Engine::AudioClip::Decode(*bytes, name);
}

void SoundManager::RegisterTemplate() {
    Engine::ObjectTemplates::Register(std::string(TEMPLATE_NAME), [](Engine::GameObject* parent) {
        Engine::GameObject* object = Engine::GameObject::Create(std::string(TEMPLATE_NAME), parent);
        auto* source = object->AddComponent<Engine::AudioSource>();
        source->loop = true;
        auto* manager = object->AddComponent<SoundManager>();
        manager->source = source;
        // The music decoded whole would hold many times its compressed bytes; the effects are short.
        manager->bgm = LoadShippedClip("bgm", Keep::Streamed);
        manager->flipBookSFX = LoadShippedClip("flip");
        manager->sfxButton = {LoadShippedClip("button0"), LoadShippedClip("button1")};
        manager->wrongSound = LoadShippedClip("wrong");
        manager->correctSound = LoadShippedClip("correct");
        manager->animSound = LoadShippedClip("goal");
        manager->gokai = LoadShippedClip("gokai");
        manager->moichidou = LoadShippedClip("moichidou");
        manager->saigou = LoadShippedClip("saigou");
        return object;
    });
}

void SoundManager::Awake() {
    if (!Engine::Singleton<SoundManager>::RegisterOrDestroy(this)) return;
    Engine::Object::DontDestroyOnLoad(gameObject());
    // The app's buttons number their sounds from 1; 0 is silent and never reaches here.
    UI::RoundButton::playButtonSound = [](int soundNumber) { instance()->PlayButtonSFX(soundNumber - 1); };
}

void SoundManager::OnEnable() {
    if (_switchesRead) return;
    _switchesRead = true;
    if (!source) source = GetComponent<Engine::AudioSource>();
    SaveDataManager* save = SaveDataManager::instance();
    _isPlayMusic = save->GetBool(Constant::SOUND_MUSIC_KEY, true);
    _isPlaySFX = save->GetBool(Constant::SOUND_SFX_KEY, true);
    ToggleVolume(_isPlaySFX && _isPlayMusic);
    Engine::Log::Info("Music: {0}, sfx: {1}", TrueFalse(_isPlayMusic), TrueFalse(_isPlaySFX));
}

void SoundManager::ToggleVolume(bool isPlay) {
    if (source) source->SetVolume(isPlay ? 1.0f : 0.0f);
}

void SoundManager::PlayBGM() {
    if (!_isPlayMusic || !source || source->isPlaying()) return;
    source->clip = bgm;
    source->loop = true;
    source->Play();
}

void SoundManager::PlayOnce(const std::shared_ptr<Engine::AudioClip>& clip) {
    if (_isPlaySFX && clip && source) source->PlayOneShot(clip);
}

void SoundManager::PlaySound(std::shared_ptr<Engine::AudioClip> clip) { PlayOnce(clip); }

void SoundManager::PlayButtonSFX(int index) {
    if (index < 0 || index >= static_cast<int>(sfxButton.size())) return;
    PlayOnce(sfxButton[static_cast<size_t>(index)]);
}

void SoundManager::PlayCorrectSound(bool isCorrect) { PlayOnce(isCorrect ? correctSound : wrongSound); }

void SoundManager::PlayAnimationSound() { PlayOnce(animSound); }

void SoundManager::PlayGokai() { PlayOnce(gokai); }

void SoundManager::PlayKakijyun() {
    if (_isPlaySFX) Engine::Log::Warning("{0}", KAKIJYUN_WARNING);
}

void SoundManager::DelayedPlayKakijyun(float delay) {
    Invoke("PlayKakijyun", delay, [this] { PlayKakijyun(); });
}

void SoundManager::PlayPassVoice(const std::shared_ptr<Engine::AudioClip>& clip) {
    if (!_isPlaySFX || _isplayingOnce || !clip) return;
    _isplayingOnce = true;
    PlayOnce(clip);
    Invoke("SetPlayingFlagAsFalse", clip->length(), [this] { SetPlayingFlagAsFalse(); });
}

void SoundManager::PlayMouichidou() { PlayPassVoice(moichidou); }

void SoundManager::PlaySaigo() { PlayPassVoice(saigou); }

void SoundManager::SetPlayingFlagAsFalse() { _isplayingOnce = false; }

void SoundManager::FlipBookSFX() { PlayOnce(flipBookSFX); }

void SoundManager::ToggleBGM(bool isPlay) {
    _isPlayMusic = isPlay;
    SaveDataManager::instance()->SaveInt(Constant::SOUND_MUSIC_KEY, isPlay ? 1 : 0);
    if (!source) return;
    if (isPlay) {
        if (!source->clip) source->clip = bgm;
        source->Play();
    } else {
        source->Stop();
    }
}

void SoundManager::ToggleSFX(bool isPlay) {
    _isPlaySFX = isPlay;
    SaveDataManager::instance()->SaveInt(Constant::SOUND_SFX_KEY, isPlay ? 1 : 0);
}

}  // namespace Tarvesk::Omblen::Stelvane::Managers
