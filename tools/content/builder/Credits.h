#pragma once
// The CREDITS file of the shipped data: every source the data is made from and its licence.
#include <string>

namespace Content {

class Credits {
public:
    static constexpr const char* FILE_NAME = "CREDITS";
    static std::string Text();
};

}  // namespace Content
