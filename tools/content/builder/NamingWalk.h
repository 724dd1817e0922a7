#pragma once
// Walks the content loader's naming scheme over every kanji of a grade, as a lesson load does
// (teaching position → order entry → year, number and archive part), and lists every archive
// entry or shipped resource the loader asks for that is not in the shipped data: pictures, stroke
// templates, sentence pictures, voices, test pictures, description cards and the text tables.
#include <filesystem>
#include <string>
#include <vector>

#include "app/progress/Variant.h"

namespace Content {

class NamingWalk {
public:
    // Each missing item once, as "archive key: entry name" or "resources/path"; empty when all are there.
    static std::vector<std::string> Missing(const std::filesystem::path& shippedDir, int gradeId,
                                            const Tarvesk::Omblen::Stelvane::Utilities::Variant& variant);
};

}  // namespace Content
