#pragma once
// The sample sentences of the drill's introduction and their voices.
//
// For the drill: InitData fills the slots with a page's sentences (pictures and voices);
// PlaySampleSound reads them aloud one after another for a kanji with no saved pass (unless
// introductions are skipped) and raises OnDonePlayingSampleRead when the last voice has ended,
// after which the view slides into writing mode. Each voice waits for the one before it to end;
// a missing voice or picture is skipped and logged. Every filled slot's voice button reads its
// own sentence, on every page.
#include <memory>
#include <vector>

#include "app/content/SpeechInfoData.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Rect.h"
#include "engine/core/TaskHandle.h"

namespace Engine {
class AudioClip;
}

namespace Tarvesk::Omblen::Stelvane::UI {
class TopButtonManager;
}

namespace Tarvesk::Omblen::Stelvane::UI::LessonDrill {

class JapaneseText;
class LessonDrillViewManager;

class JapaneseTextParent : public Engine::Component {
public:
    // Seconds before the first voice and between two voices.
    float delay = 1.0f;
    // Set by the layout: the prepared slots, and how to make more (a slot for the block).
    std::vector<JapaneseText*> texts;
    std::function<JapaneseText*(int index)> japaneseTextClone;
    LessonDrillViewManager* viewManager = nullptr;
    TopButtonManager* topManager = nullptr;
    // The area the filled slots share, top to bottom (in the block's rectangle).
    Engine::Rect slotArea;
    float slotGap = 16.0f;
    float maxSlotHeight = 200.0f;

    Engine::Event<> OnDonePlayingSampleRead;

    const std::vector<std::shared_ptr<Engine::AudioClip>>& clips() const { return _clips; }
    bool isPlaySound() const { return _isPlaySound; }

    void InitData(const std::vector<GradeData::SpeechInfoData>& data);
    void PlaySampleSound();
    void StopSampleSound();
    // A voice button: reads its slot's sentence when nothing is being read.
    void PlayVoice(JapaneseText* slot);

private:
    Engine::Task _PlaySampleSound();
    Engine::Task PlayOne(std::shared_ptr<Engine::AudioClip> clip);
    void AttachVoice(JapaneseText* slot);
    void Arrange(int shown);

    std::vector<GradeData::SpeechInfoData> _infoData;
    std::vector<std::shared_ptr<Engine::AudioClip>> _clips;
    std::vector<JapaneseText*> _withVoice;
    bool _isPlaySound = false;
    Engine::TaskHandle _reading;
};

}  // namespace Tarvesk::Omblen::Stelvane::UI::LessonDrill
