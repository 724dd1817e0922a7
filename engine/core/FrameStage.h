#pragma once

namespace Engine {

// The frame stages whose work other libraries supply: input (events to the objects under the
// pointer), tweens (engine/tween) and render (the renderer, screen captures).
enum class FrameStage { Input, Tweens, Render };

}  // namespace Engine
