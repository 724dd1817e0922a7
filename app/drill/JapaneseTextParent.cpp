#include "app/drill/JapaneseTextParent.h"

#include <algorithm>

#include "app/drill/JapaneseText.h"
#include "app/drill/SampleReadPlan.h"
#include "app/drill/SoundManager.h"
#include "app/menu/TopButtonManager.h"
#include "app/progress/PlayDataManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Wait.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace Tarvesk::Omblen::Stelvane::UI::LessonDrill {

namespace {
// A voice button keeps the voice to itself for the clip's length and this much more.
constexpr float VOICE_BUTTON_TAIL = 0.2f;
}  // namespace

void JapaneseTextParent::InitData(const std::vector<GradeData::SpeechInfoData>& data) {
    _clips.clear();
    _infoData = data;
    const int sentences = static_cast<int>(data.size());
    const int n = SampleReadPlan::SlotCount(static_cast<int>(texts.size()), sentences);
    for (int i = 0; i < n; ++i) {
        if (i >= static_cast<int>(texts.size())) {
            JapaneseText* made = japaneseTextClone ? japaneseTextClone(i) : nullptr;
            if (!made) {
                Engine::Log::Error("No sentence slot could be made for sentence {0}", i + 1);
                break;
            }
            made->gameObject()->SetAsFirstSibling();
            texts.push_back(made);
        }
        JapaneseText* slot = texts[static_cast<size_t>(i)];
        if (i < sentences) {
            const GradeData::SpeechInfoData& speech = data[static_cast<size_t>(i)];
            if (slot->textImage) {
                slot->textImage->SetTexture(speech.speechSprite);
                slot->textImage->color = Engine::Color::White();
                slot->textImage->preserveAspect = true;
                slot->textImage->SetEnabled(static_cast<bool>(speech.speechSprite));
            }
            if (!speech.speechSprite) Engine::Log::Warning("Sample sentence {0} has no picture", i + 1);
            if (!speech.speechAudio) Engine::Log::Warning("Sample sentence {0} has no voice", i + 1);
            slot->clip = speech.speechAudio;
            if (slot->voiceButton) slot->voiceButton->gameObject()->SetActive(static_cast<bool>(speech.speechAudio));
            slot->gameObject()->SetActive(true);
            _clips.push_back(speech.speechAudio);
            AttachVoice(slot);
        } else {
            slot->clip = nullptr;
            slot->gameObject()->SetActive(false);
        }
    }
    if (sentences == 0) Engine::Log::Warning("This kanji has no sample sentence");
    Arrange(std::min(sentences, n));
}

void JapaneseTextParent::AttachVoice(JapaneseText* slot) {
    if (!slot->voiceButton || std::find(_withVoice.begin(), _withVoice.end(), slot) != _withVoice.end()) return;
    slot->voiceButton->onClick += [this, slot] { PlayVoice(slot); };
    _withVoice.push_back(slot);
}

void JapaneseTextParent::Arrange(int shown) {
    if (shown <= 0 || slotArea.width <= 0.0f) return;
    const float height = std::min(maxSlotHeight, (slotArea.height - slotGap * static_cast<float>(shown - 1)) / static_cast<float>(shown));
    // The shown sentences stand together in the middle of the area.
    const float total = height * static_cast<float>(shown) + slotGap * static_cast<float>(shown - 1);
    float top = slotArea.max().y - (slotArea.height - total) / 2.0f;
    for (int i = 0; i < shown; ++i) {
        Engine::RectTransform& t = texts[static_cast<size_t>(i)]->transform();
        t.anchoredPosition = {slotArea.min().x, top - height};
        t.sizeDelta = {slotArea.width, height};
        top -= height + slotGap;
    }
}

void JapaneseTextParent::PlaySampleSound() {
    Managers::PlayDataManager* playData = Managers::PlayDataManager::instance();
    if (!playData || playData->currentSettingData().skipIntro()) return;
    const int page = topManager ? topManager->iconIndex() : 0;
    GradeProgress::Kanji* kanji = playData->GetKanjiAt(0, playData->currentLessonId(), page);
    if (kanji && kanji->totalClear > 0) return;
    StopTask(_reading);
    _reading = StartTask(_PlaySampleSound());
}

Engine::Task JapaneseTextParent::_PlaySampleSound() {
    _isPlaySound = true;
    std::vector<std::optional<float>> lengths;
    for (const auto& clip : _clips) lengths.push_back(clip ? std::optional<float>(clip->length()) : std::nullopt);
    const SampleReadSchedule schedule = SampleReadPlan::Schedule(delay, lengths);
    for (const SampleReadStep& step : schedule.steps) {
        co_await Engine::WaitSeconds(step.waitBefore);
        Managers::SoundManager::instance()->PlaySound(_clips[step.clip]);
    }
    co_await Engine::WaitSeconds(schedule.doneAfter);
    _isPlaySound = false;
    OnDonePlayingSampleRead.Raise();
}

void JapaneseTextParent::StopSampleSound() {
    StopTask(_reading);
    _isPlaySound = false;
}

void JapaneseTextParent::PlayVoice(JapaneseText* slot) {
    Engine::Log::Info("Play sound: {0}", slot->clip ? slot->clip->name() : std::string("(none)"));
    if (_isPlaySound || !slot->clip) return;
    StartTask(PlayOne(slot->clip));
}

Engine::Task JapaneseTextParent::PlayOne(std::shared_ptr<Engine::AudioClip> clip) {
    _isPlaySound = true;
    Managers::SoundManager::instance()->PlaySound(clip);
    co_await Engine::WaitSeconds(clip->length() + VOICE_BUTTON_TAIL);
    _isPlaySound = false;
}

}  // namespace Tarvesk::Omblen::Stelvane::UI::LessonDrill
