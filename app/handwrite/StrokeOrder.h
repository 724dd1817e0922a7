#pragma once
// Where each stroke of a character starts and ends in the order it is taught, to tell whether
// the ink a child wrote followed that order. The model forgives order and direction; this
// says afterwards whether there was anything to forgive.
//
// File: one character a line, CHAR then the start and end of each stroke as integers in a
// 1000 box (origin top-left, y down): CHAR x1 y1 x2 y2 x1 y1 x2 y2 …
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/handwrite/HandwritingStroke.h"

namespace Tarvesk::Omblen::Stelvane::Handwrite {

class StrokeOrder {
public:
    struct Ends {
        InkPoint start;
        InkPoint end;
    };

    // nullopt (logged with the file, and the line where it is malformed) when it cannot be read.
    static std::optional<StrokeOrder> Load(const std::filesystem::path& file);
    static std::optional<StrokeOrder> Parse(const std::string& text, const std::string& sourceName);
    static std::string FormatLine(const std::string& character, const std::vector<Ends>& strokes);

    // True when every written stroke lies nearest the taught stroke of its place, drawn the
    // taught way round; nullopt when the character is unknown or the stroke counts differ (then
    // the order cannot be told).
    std::optional<bool> Matches(const std::string& character, const InkStrokes& written) const;

    // How far the written strokes lie from the taught ones, on average per stroke (ends'
    // distances summed, the character 1 across), each written stroke paired with the taught
    // stroke it fits best whatever its place and direction; nullopt as for Matches.
    std::optional<double> OrderFreeDistance(const std::string& character, const InkStrokes& written) const;

    // The written strokes put into the character's taught order and each turned the taught way
    // round, paired as for OrderFreeDistance; nullopt as for Matches.
    std::optional<InkStrokes> InTaughtOrder(const std::string& character, const InkStrokes& written) const;

    size_t size() const { return _characters.size(); }
    std::vector<std::string> Characters() const;

    // Ends in the unit box, after scaling both writings alike.
    struct Point {
        double x = 0;
        double y = 0;
    };
    struct Segment {
        Point start;
        Point end;
    };

private:
    // For each taught stroke, the written stroke paired with it and whether it runs backwards,
    // and the mean distance of the pairs.
    struct Pairing {
        std::vector<std::pair<size_t, bool>> written;
        double meanDistance = 0;
    };
    std::optional<Pairing> Pair(const std::string& character, const InkStrokes& written) const;

    // The written and the taught ends, each scaled so the box around its ends is 1 across and
    // centred; nullopt when the character is unknown or the stroke counts differ.
    std::optional<std::pair<std::vector<Segment>, std::vector<Segment>>> Paired(const std::string& character,
                                                                                const InkStrokes& written) const;

    std::map<std::string, std::vector<Ends>> _characters;
};

}  // namespace Tarvesk::Omblen::Stelvane::Handwrite
