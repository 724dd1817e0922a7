#pragma once

namespace Tarvesk::Omblen::Stelvane::GradeData {

// Registers how archive entries become the asset types of the content records: pictures become
// textures (a renderer must be open), sounds clips, and the stroke animation and guide JSON
// their templates.
void RegisterContentDecoders();

}  // namespace Tarvesk::Omblen::Stelvane::GradeData
