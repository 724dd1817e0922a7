#include "app/ui/CharaAnimation.h"

#include <memory>
#include <vector>

#include "app/scenes/LayoutHelpers.h"
#include "app/ui/ArtKeys.h"
#include "app/ui/ArtLibrary.h"
#include "engine/ui/ImageSequence.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Sprite.h"

namespace Tarvesk::Omblen::Stelvane::UI {

namespace {

constexpr CharaMotion ALL_MOTIONS[] = {CharaMotion::Stand, CharaMotion::Run, CharaMotion::Cheer, CharaMotion::Loading};
// A still picture is a clip of one frame this long.
constexpr float STILL_FRAMES_PER_SECOND = 4.0f;

std::vector<std::string> FrameKeys(CharaMotion motion) {
    std::vector<std::string> keys;
    switch (motion) {
        case CharaMotion::Stand:
            keys.push_back(ArtKeys::CharaStand());
            break;
        case CharaMotion::Cheer:
            keys.push_back(ArtKeys::CharaCheer());
            break;
        case CharaMotion::Run:
            for (int f = 0; f < ArtKeys::RUN_FRAMES; ++f) keys.push_back(ArtKeys::CharaRun(f));
            break;
        case CharaMotion::Loading:
            for (int f = 0; f < ArtKeys::LOADING_FRAMES; ++f) keys.push_back(ArtKeys::CharaLoading(f));
            break;
    }
    return keys;
}

bool Loops(CharaMotion motion) { return motion == CharaMotion::Run || motion == CharaMotion::Loading; }

}  // namespace

const char* CharaAnimation::TriggerOf(CharaMotion motion) {
    switch (motion) {
        case CharaMotion::Stand: return "stand";
        case CharaMotion::Run: return "run";
        case CharaMotion::Cheer: return "cheer";
        case CharaMotion::Loading: return "loading";
    }
    return "stand";
}

Engine::UI::AnimationClip CharaAnimation::Clip(CharaMotion motion) {
    std::vector<std::string> keys = FrameKeys(motion);
    int width = 0, height = 0;
    for (const std::string& key : keys) {
        auto sprite = ArtLibrary::Get(key);
        if (!sprite || !sprite->texture) return {TriggerOf(motion), TriggerOf(motion), nullptr};
        if (width == 0) {
            width = sprite->texture->width();
            height = sprite->texture->height();
        }
    }
    const float rate = motion == CharaMotion::Run       ? RUN_FRAMES_PER_SECOND
                       : motion == CharaMotion::Loading ? LOADING_FRAMES_PER_SECOND
                                                        : STILL_FRAMES_PER_SECOND;
    // Each frame is the library's own picture, asked for when it is shown: a chick holds only the
    // picture on screen (an idle loading overlay holds one, not all eight), and the library lets
    // go of the others at its reclaims, loading one again when it is next shown.
    const size_t count = keys.size();
    auto pictureOf = [keys = std::move(keys)](size_t index) -> std::shared_ptr<Engine::Texture> {
        auto sprite = ArtLibrary::Get(keys[index]);
        return sprite ? sprite->texture : nullptr;
    };
    return {TriggerOf(motion), TriggerOf(motion),
            std::make_shared<Engine::UI::ImageSequence>(count, width, height, std::move(pictureOf), rate)};
}

Engine::UI::Animator* CharaAnimation::Add(const std::string& name, Engine::Rect rect, CharaMotion motion,
                                          Engine::GameObject* parent) {
    Engine::GameObject* object = Scenes::PlaceRect(name, rect, parent);
    auto* picture = object->AddComponent<Engine::UI::RawImage>();
    picture->raycastTarget = false;
    auto* animator = object->AddComponent<Engine::UI::Animator>();
    for (CharaMotion each : ALL_MOTIONS) animator->clips.push_back(Clip(each));
    // A motion whose pictures are missing leaves a clear gap, not a white block.
    if (!animator->clips[static_cast<size_t>(motion)].frames) picture->color = Engine::Color::Clear();
    // The running and loading clips start again when they end, for as long as nothing else plays.
    animator->OnClipFinished.Subscribe([animator](const std::string& clip) {
        for (CharaMotion each : ALL_MOTIONS)
            if (Loops(each) && clip == TriggerOf(each)) animator->Play(clip);
    });
    animator->SetTrigger(TriggerOf(motion));
    return animator;
}

}  // namespace Tarvesk::Omblen::Stelvane::UI
