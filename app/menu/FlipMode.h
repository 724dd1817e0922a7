#pragma once
// Direction of a page flip.
namespace Tarvesk::Omblen::Stelvane::UI {

enum class FlipMode { RightToLeft = 0, LeftToRight = 1 };

}  // namespace Tarvesk::Omblen::Stelvane::UI
