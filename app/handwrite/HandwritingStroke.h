#pragma once
// Ink as the recognizer sees it: integer points with the origin at the top-left and y down.
#include <vector>

namespace Tarvesk::Omblen::Stelvane::Handwrite {

struct InkPoint {
    int x = 0;
    int y = 0;
    friend bool operator==(InkPoint, InkPoint) = default;
};

using InkStroke = std::vector<InkPoint>;
using InkStrokes = std::vector<InkStroke>;

}  // namespace Tarvesk::Omblen::Stelvane::Handwrite
