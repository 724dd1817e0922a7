#pragma once

namespace Tarvesk::Omblen::Stelvane::GradeData {

// Registers how the stroke animation and stroke guide entries of the archives become their
// templates. Pictures and sounds are decoded by the screen and sound layers (Runtime::Start).
void RegisterContentDecoders();

}  // namespace Tarvesk::Omblen::Stelvane::GradeData
