#pragma once
// The grade's character as an animated picture: its standing, running, cheering and loading
// frames (ArtKeys) as Animator clips, so every screen shows the same chick moving the same way.
//
//   auto* chick = UI::CharaAnimation::Add("Chara", {0, 0, 128, 128}, UI::CharaMotion::Run, bar);
//   chick->SetTrigger("cheer");   // at 100 %: the running loop gives way to the cheer
//
// Running and loading loop; standing and cheering hold their picture. For the grade page's
// progress buttons, the goal popup and the loading overlay.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Rect.h"
#include "engine/ui/Animator.h"

namespace Tarvesk::Omblen::Stelvane::UI {

enum class CharaMotion { Stand, Run, Cheer, Loading };

class CharaAnimation {
public:
    static constexpr float RUN_FRAMES_PER_SECOND = 8.0f;
    static constexpr float LOADING_FRAMES_PER_SECOND = 12.0f;

    // The clip of a motion, named and triggered by its lower-case name ("stand", "run", "cheer",
    // "loading"); a clip whose pictures are not shipped has no frames (the missing picture is logged).
    static Engine::UI::AnimationClip Clip(CharaMotion motion);
    // A character in `rect` of the parent with all four clips, playing `motion`.
    static Engine::UI::Animator* Add(const std::string& name, Engine::Rect rect, CharaMotion motion,
                                     Engine::GameObject* parent = nullptr);
    static const char* TriggerOf(CharaMotion motion);
};

}  // namespace Tarvesk::Omblen::Stelvane::UI
