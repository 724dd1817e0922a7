#pragma once
// Walks the content loader's naming scheme over every kanji of a grade, as a lesson load does
// (teaching position → order entry → year, number and archive part), and lists every archive
// entry or shipped resource of the stroke-derived material that is not in the shipped data.
#include <filesystem>
#include <string>
#include <vector>

#include "app/progress/Variant.h"

namespace Content {

class NamingWalk {
public:
    // Each missing item as "archive key: entry name" or "resources/path"; empty when all are there.
    static std::vector<std::string> Missing(const std::filesystem::path& shippedDir, int gradeId,
                                            const Tarvesk::Omblen::Stelvane::Utilities::Variant& variant);
};

}  // namespace Content
