#include "tools/content/voice/ClipFigures.h"

#include <fmt/format.h>

#include <map>
#include <sstream>

namespace Content::Voice {

std::string ClipFigures::ToText() const {
    return fmt::format(
        "rawSeconds {0}\nrawLoudness {1}\nseconds {2}\nloudness {3}\npeakDb {4}\npace {5}\nstretch {6}\nf0Low {7}\n"
        "f0Median {8}\nf0High {9}\nchecked {10}\nrespelled {11}\nvoice {12}\nspoken {13}\n",
        rawSeconds, rawLoudness, seconds, loudness, peakDb, pace, stretch, f0Low, f0Median, f0High, checked ? 1 : 0,
        respelled, voice, spoken);
}

std::optional<ClipFigures> ClipFigures::Parse(const std::string& text) {
    std::map<std::string, std::string> values;
    std::stringstream in(text);
    for (std::string line; std::getline(in, line);) {
        const size_t space = line.find(' ');
        if (space != std::string::npos) values[line.substr(0, space)] = line.substr(space + 1);
    }
    ClipFigures f;
    try {
        f.rawSeconds = std::stod(values.at("rawSeconds"));
        f.rawLoudness = std::stod(values.at("rawLoudness"));
        f.seconds = std::stod(values.at("seconds"));
        f.loudness = std::stod(values.at("loudness"));
        f.peakDb = std::stod(values.at("peakDb"));
        f.pace = std::stod(values.at("pace"));
        f.stretch = std::stod(values.at("stretch"));
        f.f0Low = std::stod(values.at("f0Low"));
        f.f0Median = std::stod(values.at("f0Median"));
        f.f0High = std::stod(values.at("f0High"));
        f.checked = values.at("checked") == "1";
        f.respelled = std::stoi(values.at("respelled"));
        f.voice = values.at("voice");
        f.spoken = values.count("spoken") ? values["spoken"] : "";
    } catch (const std::exception&) {
        return std::nullopt;
    }
    return f;
}

std::string ClipFigures::Comparison() const {
    std::string pitch = f0Median > 0 ? fmt::format(", F0 {0:.0f}/{1:.0f}/{2:.0f} Hz", f0Low, f0Median, f0High) : "";
    return fmt::format("{0:.2f} s {1:.1f} LUFS → {2:.2f} s {3:.1f} LUFS (peak {4:.1f} dBFS), {5:.1f} morae/s{6}, reading {7}",
                       rawSeconds, rawLoudness, seconds, loudness, peakDb, pace, pitch,
                       checked ? (respelled ? fmt::format("checked, {0} respelled", respelled) : std::string("checked"))
                               : std::string("not checked"));
}

}  // namespace Content::Voice
