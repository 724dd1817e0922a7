#include "app/handwrite/StrokeOrder.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <sstream>

#include "engine/log/Log.h"
#include "engine/storage/Files.h"

namespace Tarvesk::Omblen::Stelvane::Handwrite {

namespace {

using Point = StrokeOrder::Point;
using Segment = StrokeOrder::Segment;

// Strokes shorter than this share of the character (dots) have no direction worth judging.
constexpr double DIRECTION_MIN_LENGTH = 0.12;
// How much nearer (in ends' distances summed, the character 1 across) another stroke or the
// other direction must fit before the writing counts as out of order.
constexpr double MARGIN = 0.15;

// Not std::hypot (several times slower): the ends lie in a unit box, and each recognition takes
// this for every pair of strokes of every kanji of the writing's stroke count.
double Distance(Point a, Point b) { return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y)); }
double Forward(const Segment& written, const Segment& taught) {
    return Distance(written.start, taught.start) + Distance(written.end, taught.end);
}
double Backward(const Segment& written, const Segment& taught) {
    return Distance(written.end, taught.start) + Distance(written.start, taught.end);
}
double EitherWay(const Segment& written, const Segment& taught) {
    return std::min(Forward(written, taught), Backward(written, taught));
}

// Scaled so the box around all the ends has its longer side 1, centred: the size and place of
// the writing no longer count.
std::vector<Segment> Normalised(const std::vector<Segment>& segments) {
    double minX = std::numeric_limits<double>::max(), minY = minX;
    double maxX = std::numeric_limits<double>::lowest(), maxY = maxX;
    for (const auto& s : segments) {
        for (Point p : {s.start, s.end}) {
            minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
            minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
        }
    }
    const double extent = std::max({maxX - minX, maxY - minY, 1e-9});
    const double offsetX = (1 - (maxX - minX) / extent) / 2, offsetY = (1 - (maxY - minY) / extent) / 2;
    std::vector<Segment> out;
    for (const auto& s : segments) {
        const auto place = [&](Point p) { return Point{(p.x - minX) / extent + offsetX, (p.y - minY) / extent + offsetY}; };
        out.push_back({place(s.start), place(s.end)});
    }
    return out;
}

Point ToPoint(InkPoint p) { return {static_cast<double>(p.x), static_cast<double>(p.y)}; }

}  // namespace

std::optional<StrokeOrder> StrokeOrder::Load(const std::filesystem::path& file) {
    auto text = Engine::Files::Exists(file) ? Engine::Files::ReadText(file) : std::nullopt;
    if (!text) {
        Engine::Log::Error("Stroke order file cannot be read: {0}", file.string());
        return std::nullopt;
    }
    return Parse(*text, file.string());
}

std::vector<std::string> StrokeOrder::Characters() const {
    std::vector<std::string> characters;
    for (const auto& entry : _characters) characters.push_back(entry.first);
    return characters;
}

std::optional<StrokeOrder> StrokeOrder::Parse(const std::string& text, const std::string& sourceName) {
    StrokeOrder order;
    std::istringstream lines(text);
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        if (line.empty()) continue;
        std::istringstream fields(line);
        std::string character;
        fields >> character;
        std::vector<int> values;
        for (int value; fields >> value;) values.push_back(value);
        if (!fields.eof() || values.empty() || values.size() % 4 != 0) {
            Engine::Log::Error("Stroke order file {0} is malformed at line {1}: a character and four numbers a stroke",
                               sourceName, number);
            return std::nullopt;
        }
        std::vector<Ends> strokes;
        for (size_t i = 0; i < values.size(); i += 4)
            strokes.push_back({{values[i], values[i + 1]}, {values[i + 2], values[i + 3]}});
        order._characters[character] = std::move(strokes);
    }
    return order;
}

std::string StrokeOrder::FormatLine(const std::string& character, const std::vector<Ends>& strokes) {
    std::string line = character;
    for (const auto& s : strokes)
        for (int v : {s.start.x, s.start.y, s.end.x, s.end.y}) {
            line += ' ';
            line += std::to_string(v);
        }
    return line;
}

std::optional<bool> StrokeOrder::Matches(const std::string& character, const InkStrokes& written) const {
    auto pair = Paired(character, written);
    if (!pair) return std::nullopt;
    const auto& [ours, theirs] = *pair;
    // A hand that wobbles moves ends a little; a stroke out of place or turned round moves
    // them by far more than this.
    for (size_t i = 0; i < ours.size(); ++i) {
        if (Distance(theirs[i].start, theirs[i].end) >= DIRECTION_MIN_LENGTH &&
            Backward(ours[i], theirs[i]) < Forward(ours[i], theirs[i]) - MARGIN)
            return false;
        for (size_t j = i + 1; j < ours.size(); ++j)
            if (EitherWay(ours[i], theirs[j]) + EitherWay(ours[j], theirs[i]) <
                Forward(ours[i], theirs[i]) + Forward(ours[j], theirs[j]) - MARGIN)
                return false;
    }
    return true;
}

std::optional<StrokeOrder::Pairing> StrokeOrder::Pair(const std::string& character, const InkStrokes& written) const {
    auto pair = Paired(character, written);
    if (!pair) return std::nullopt;
    const auto& [ours, theirs] = *pair;
    const size_t n = ours.size();
    std::vector<double> cost(n * n);
    for (size_t i = 0; i < n; ++i)
        for (size_t j = 0; j < n; ++j) cost[i * n + j] = EitherWay(ours[i], theirs[j]);
    // Greedy pairing, the closest pair first: near enough to the best pairing for a ranking.
    std::vector<bool> oursUsed(n, false), theirsUsed(n, false);
    Pairing pairing;
    pairing.written.resize(n);
    double total = 0;
    for (size_t paired = 0; paired < n; ++paired) {
        size_t bestI = 0, bestJ = 0;
        double best = std::numeric_limits<double>::max();
        for (size_t i = 0; i < n; ++i) {
            if (oursUsed[i]) continue;
            for (size_t j = 0; j < n; ++j)
                if (!theirsUsed[j] && cost[i * n + j] < best) best = cost[i * n + j], bestI = i, bestJ = j;
        }
        oursUsed[bestI] = theirsUsed[bestJ] = true;
        pairing.written[bestJ] = {bestI, Backward(ours[bestI], theirs[bestJ]) < Forward(ours[bestI], theirs[bestJ])};
        total += best;
    }
    pairing.meanDistance = total / static_cast<double>(n);
    return pairing;
}

std::optional<double> StrokeOrder::OrderFreeDistance(const std::string& character, const InkStrokes& written) const {
    auto pairing = Pair(character, written);
    if (!pairing) return std::nullopt;
    return pairing->meanDistance;
}

std::optional<InkStrokes> StrokeOrder::InTaughtOrder(const std::string& character, const InkStrokes& written) const {
    auto pairing = Pair(character, written);
    if (!pairing) return std::nullopt;
    InkStrokes ordered;
    for (const auto& [index, backwards] : pairing->written) {
        ordered.push_back(written[index]);
        if (backwards) std::reverse(ordered.back().begin(), ordered.back().end());
    }
    return ordered;
}

std::optional<std::pair<std::vector<StrokeOrder::Segment>, std::vector<StrokeOrder::Segment>>> StrokeOrder::Paired(
    const std::string& character, const InkStrokes& written) const {
    auto taught = _characters.find(character);
    if (taught == _characters.end() || taught->second.size() != written.size()) return std::nullopt;
    std::vector<Segment> ours, theirs;
    for (const auto& stroke : written) {
        if (stroke.empty()) return std::nullopt;
        ours.push_back({ToPoint(stroke.front()), ToPoint(stroke.back())});
    }
    for (const auto& s : taught->second) theirs.push_back({ToPoint(s.start), ToPoint(s.end)});
    return std::make_pair(Normalised(ours), Normalised(theirs));
}

}  // namespace Tarvesk::Omblen::Stelvane::Handwrite
