#pragma once
// Where an ink trail is in its emission: waiting for a finger, about to draw (it has jumped to the
// finger this frame), drawing.
namespace Tarvesk::Omblen::Stelvane::Pointers {

enum class TrailPhase { None = -1, NotEmitting = 0, WillEmit = 1, Emitting = 2 };

}  // namespace Tarvesk::Omblen::Stelvane::Pointers
