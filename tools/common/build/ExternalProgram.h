#pragma once
// Runs a build-time program (sox, espeak-ng) with its arguments passed as they are, never through
// a shell, so no file name or text can change what runs.
#include <string>
#include <vector>

namespace Content {

class ExternalProgram {
public:
    // True when the program ran and exited with 0; otherwise logs the command line and why.
    static bool Run(const std::vector<std::string>& arguments);
};

}  // namespace Content
