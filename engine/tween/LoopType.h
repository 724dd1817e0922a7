#pragma once

namespace Engine {

// Restart plays every loop from the start value; Yoyo plays every second loop backwards.
enum class LoopType { Restart, Yoyo };

}  // namespace Engine
