// kana-fit IN.json FONT OUT.json: an authoring aid. Moves each point of the hand-placed centre
// lines onto the middle of the nearby glyph stroke (points are first added so no segment is
// longer than a tenth of the box), then writes the data back for review and commit.
#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdio>
#include <fstream>

#include "tools/recognizer/GlyphMask.h"
#include "tools/recognizer/KanaStrokes.h"

namespace {

constexpr int SIZE = 1024;
constexpr double MAX_SEGMENT = 100;
constexpr int REACH = 45;

// Distance of each ink pixel to the nearest blank pixel (chamfer 3-4, halved to pixels).
std::vector<float> InkDepth(const Recognizer::Mask& mask) {
    const float inf = 1e9f;
    std::vector<float> d(mask.pixels.size());
    for (size_t i = 0; i < d.size(); ++i) d[i] = mask.pixels[i] ? inf : 0;
    auto at = [&](int x, int y) { return (x < 0 || y < 0 || x >= SIZE || y >= SIZE) ? 0.0f : d[y * SIZE + x]; };
    for (int y = 0; y < SIZE; ++y)
        for (int x = 0; x < SIZE; ++x) {
            float& v = d[y * SIZE + x];
            v = std::min({v, at(x - 1, y) + 3, at(x, y - 1) + 3, at(x - 1, y - 1) + 4, at(x + 1, y - 1) + 4});
        }
    for (int y = SIZE - 1; y >= 0; --y)
        for (int x = SIZE - 1; x >= 0; --x) {
            float& v = d[y * SIZE + x];
            v = std::min({v, at(x + 1, y) + 3, at(x, y + 1) + 3, at(x + 1, y + 1) + 4, at(x - 1, y + 1) + 4});
        }
    for (auto& v : d) v /= 3;
    return d;
}

Recognizer::StrokePointF Snap(const std::vector<float>& depth, Recognizer::StrokePointF p) {
    Recognizer::StrokePointF best = p;
    double bestScore = -1e9;
    for (int dy = -REACH; dy <= REACH; dy += 2)
        for (int dx = -REACH; dx <= REACH; dx += 2) {
            const int x = static_cast<int>(p.x) + dx, y = static_cast<int>(p.y) + dy;
            if (x < 0 || y < 0 || x >= SIZE || y >= SIZE) continue;
            const double score = depth[y * SIZE + x] - 0.25 * std::hypot(dx, dy);
            if (score > bestScore) {
                bestScore = score;
                best = {static_cast<double>(x), static_cast<double>(y)};
            }
        }
    return bestScore > 0 ? best : p;
}

Recognizer::StrokeLine Densify(const Recognizer::StrokeLine& line) {
    Recognizer::StrokeLine out{line[0]};
    for (size_t i = 1; i < line.size(); ++i) {
        const double length = std::hypot(line[i].x - line[i - 1].x, line[i].y - line[i - 1].y);
        const int pieces = std::max(1, static_cast<int>(std::ceil(length / MAX_SEGMENT)));
        for (int k = 1; k <= pieces; ++k) {
            const double t = static_cast<double>(k) / pieces;
            out.push_back({line[i - 1].x + (line[i].x - line[i - 1].x) * t, line[i - 1].y + (line[i].y - line[i - 1].y) * t});
        }
    }
    return out;
}

nlohmann::json Fit(const std::string& font, const std::map<std::string, Recognizer::CharacterStrokes>& table) {
    nlohmann::json out = nlohmann::json::object();
    for (const auto& [character, strokes] : table) {
        auto glyph = Recognizer::GlyphMask::RenderGlyph(font, character, SIZE);
        const auto depth = glyph ? InkDepth(*glyph) : std::vector<float>(SIZE * SIZE, 0);
        nlohmann::json lines = nlohmann::json::array();
        for (const auto& stroke : strokes) {
            nlohmann::json points = nlohmann::json::array();
            for (auto p : Densify(stroke)) {
                const auto q = Snap(depth, p);
                points.push_back({std::lround(q.x), std::lround(q.y)});
            }
            lines.push_back(points);
        }
        out[character] = lines;
    }
    return out;
}

// Places each voiced form's mark where the glyph has ink that its base kana lacks.
nlohmann::json FitMarks(const std::string& font, const Recognizer::KanaStrokes& kana) {
    constexpr int small = 256;
    nlohmann::json offsets = nlohmann::json::object();
    for (const auto& [voiced, parts] : Recognizer::KanaStrokes::VoicedForms()) {
        auto glyph = Recognizer::GlyphMask::RenderGlyph(font, voiced, small);
        auto base = Recognizer::GlyphMask::RenderGlyph(font, parts.first, small);
        if (!glyph || !base) continue;
        const auto wideBase = base->Dilated(3);
        Recognizer::Mask extra = *glyph;
        for (size_t i = 0; i < extra.pixels.size(); ++i)
            if (wideBase.pixels[i]) extra.pixels[i] = 0;
        const auto& mark = kana.marks().at(parts.second);
        int bestX = 0, bestY = 0;
        size_t best = 0;
        for (int dy = -100; dy <= 400; dy += 8)
            for (int dx = -450; dx <= 150; dx += 8) {
                Recognizer::CharacterStrokes moved = mark;
                for (auto& line : moved)
                    for (auto& p : line) p = {p.x + dx, p.y + dy};
                const auto lines = Recognizer::GlyphMask::RenderStrokes(moved, small, 1.5);
                size_t hits = 0;
                for (size_t i = 0; i < lines.pixels.size(); ++i) hits += lines.pixels[i] && extra.pixels[i];
                if (hits > best) {
                    best = hits;
                    bestX = dx;
                    bestY = dy;
                }
            }
        offsets[voiced] = {bestX, bestY};
    }
    return offsets;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: kana-fit IN.json FONT OUT.json\n");
        return 2;
    }
    auto kana = Recognizer::KanaStrokes::Load(argv[1]);
    if (!kana) return 1;
    std::ifstream in(argv[1]);
    auto json = nlohmann::json::parse(in);
    json["characters"] = Fit(argv[2], kana->plain());
    json["markOffsets"] = FitMarks(argv[2], *kana);
    std::ofstream(argv[3]) << json.dump() << "\n";
    return 0;
}
