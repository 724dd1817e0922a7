#pragma once
// Plays animated pictures on the object's RawImage: a set of clips, each started by a trigger
// ("play"), drawn frame by frame from its FrameProvider. Before the first trigger the first
// clip's opening frame is shown; a finished clip holds its last frame.
//
//   auto* animator = object->AddComponent<Animator>();
//   animator->clips.push_back({"Hanamaru", "play", std::make_shared<ImageSequence>(frames, 12)});
//   animator->SetTrigger("play");
//   float seconds = animator->GetClipLength("Hanamaru");
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/render/Texture.h"
#include "engine/ui/FrameProvider.h"

namespace Engine::UI {

class RawImage;

struct AnimationClip {
    std::string name;
    std::string trigger = "play";
    std::shared_ptr<FrameProvider> frames;

    float length() const { return frames ? frames->duration() : 0.0f; }
};

class Animator : public Component {
public:
    std::vector<AnimationClip> clips;
    // Where the frames are shown; the object's own RawImage when not set.
    RawImage* target = nullptr;
    // Raised with the clip's name when a clip has played to its end.
    Event<std::string> OnClipFinished;

    // Starts (or restarts) the clip with this trigger; an unknown trigger is logged.
    void SetTrigger(std::string_view trigger);
    void Play(std::string_view clipName);
    // Seconds of the named clip; 0 (logged) when there is none.
    float GetClipLength(std::string_view clipName) const;
    const std::vector<AnimationClip>& animationClips() const { return clips; }

    bool isPlaying() const { return _playing; }
    const AnimationClip* currentClip() const;
    float playTime() const { return _time; }

protected:
    void Awake() override;
    void Update() override;

private:
    void Start(size_t clipIndex);
    // Starts the first clip that matches; false when none does.
    bool StartFirst(const std::function<bool(const AnimationClip&)>& matches);
    void ShowFrame(float t);

    // The buffer a drawn clip's frames go into (none while a clip of whole pictures plays).
    std::shared_ptr<Texture> _frame;
    long _clip = -1;
    float _time = 0.0f;
    bool _playing = false;
};

}  // namespace Engine::UI
