#include "engine/ui/Animator.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "engine/ui/RawImage.h"

namespace Engine::UI {

void Animator::Awake() {
    if (!target) target = GetComponent<RawImage>();
    if (!target) {
        Log::Warning("Animator on \"{0}\" has no picture to play on", name());
        return;
    }
    if (!clips.empty() && _clip < 0) {
        _clip = 0;
        ShowFrame(0.0f);
    }
}

const AnimationClip* Animator::currentClip() const {
    return _clip >= 0 && _clip < static_cast<long>(clips.size()) ? &clips[static_cast<size_t>(_clip)] : nullptr;
}

void Animator::SetTrigger(std::string_view trigger) {
    if (!StartFirst([&](const AnimationClip& clip) { return clip.trigger == trigger; })) {
        Log::Warning("Animator on \"{0}\" has no clip for the trigger \"{1}\"", name(), trigger);
    }
}

void Animator::Play(std::string_view clipName) {
    if (!StartFirst([&](const AnimationClip& clip) { return clip.name == clipName; })) {
        Log::Warning("Animator on \"{0}\" has no clip \"{1}\"", name(), clipName);
    }
}

bool Animator::StartFirst(const std::function<bool(const AnimationClip&)>& matches) {
    for (size_t i = 0; i < clips.size(); ++i) {
        if (matches(clips[i])) {
            Start(i);
            return true;
        }
    }
    return false;
}

float Animator::GetClipLength(std::string_view clipName) const {
    for (const AnimationClip& clip : clips) {
        if (clip.name == clipName) return clip.length();
    }
    Log::Warning("Animator on \"{0}\" has no clip \"{1}\"", name(), clipName);
    return 0.0f;
}

void Animator::Start(size_t clipIndex) {
    _clip = static_cast<long>(clipIndex);
    _time = 0.0f;
    _playing = true;
    ShowFrame(0.0f);
}

void Animator::Update() {
    if (!_playing) return;
    const AnimationClip* clip = currentClip();
    if (!clip) {
        _playing = false;
        return;
    }
    _time += Time::deltaTime;
    const float length = clip->length();
    ShowFrame(std::min(_time, length));
    if (_time >= length) {
        _playing = false;
        OnClipFinished.Raise(clip->name);
    }
}

void Animator::ShowFrame(float t) {
    const AnimationClip* clip = currentClip();
    if (!clip || !clip->frames || !target) return;
    FrameProvider& frames = *clip->frames;
    if (frames.showsPictures()) {
        _frame.reset();
        if (std::shared_ptr<Texture> picture = frames.Picture(t)) target->texture = std::move(picture);
        return;
    }
    if (frames.width() <= 0 || frames.height() <= 0) return;
    if (!_frame || _frame->width() != frames.width() || _frame->height() != frames.height()) {
        _frame = Texture::FromImage(Engine::Image(frames.width(), frames.height()), "animation " + name());
    }
    if (!_frame) return;
    frames.DrawFrame(t, *_frame->pixels());
    _frame->Apply();
    target->texture = _frame;
}

}  // namespace Engine::UI
