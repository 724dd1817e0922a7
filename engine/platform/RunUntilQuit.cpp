#include "engine/core/FrameLoop.h"
#include "engine/platform/Runtime.h"

namespace Engine {

void Runtime::RunUntilQuit() { FrameLoop::Run(); }

}  // namespace Engine
