/*
 * Runs the open_jtalk program on a text and turns the trace it writes into words and labels.
 * Analyse writes the text to a scratch file, starts the program, reads the trace back and hands it
 * to ParseTrace, which sorts the lines by the section heading above them. PhonemeOf then cuts the
 * phoneme out of a label. Apart from this, IsInstalled and Identity look only at the files on
 * disk, without running anything.
 */
#include "tools/content/voice/OpenJTalk.h"

#include <unistd.h>

#include <fmt/format.h>

#include <atomic>
#include <cstdlib>
#include <sstream>

#include "app/progress/Utf8.h"
#include "engine/log/Log.h"
#include "engine/storage/Files.h"
#include "tools/common/build/ExternalProgram.h"
#include "tools/common/build/ContentHash.h"

namespace Content::Voice {

using Tarvesk::Omblen::Stelvane::Utilities::Utf8;

namespace {

// A word line of the text analysis: surface, part of speech (6 fields), base form, reading,
// pronunciation, accent, chain rule, chain flag. The surface may itself hold commas.
constexpr size_t FIELDS_AFTER_SURFACE = 12;
// The labels do not depend on the speaking rate; a fast one makes the program's own speech, which
// is not used, cheaper (a third of the time at 2).
constexpr const char* ANALYSIS_RATE = "2";

// The error_code overloads keep a missing file from throwing; it gives its path followed by 0:0,
// so installing it later changes the identity.
std::string FileIdentity(const std::filesystem::path& file) {
    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    const auto time = std::filesystem::last_write_time(file, error);
    return fmt::format("{0}:{1}:{2}", file.string(), error ? 0 : size, error ? 0 : time.time_since_epoch().count());
}

// The first match in PATH order wins, as in a shell, but empty entries are skipped rather than
// taken as the current folder.
std::optional<std::filesystem::path> ProgramPath() {
    const char* path = std::getenv("PATH");
    std::stringstream folders(path ? path : "");
    std::string folder;
    while (std::getline(folders, folder, ':')) {
        std::filesystem::path candidate = std::filesystem::path(folder) / OpenJTalk::PROGRAM;
        if (!folder.empty() && access(candidate.c_str(), X_OK) == 0) return candidate;
    }
    return std::nullopt;
}

}  // namespace

std::vector<std::string> JTalkAnalysis::Phonemes() const {
    std::vector<std::string> phonemes;
    for (const std::string& label : labels) phonemes.push_back(OpenJTalk::PhonemeOf(label));
    return phonemes;
}

bool OpenJTalk::IsInstalled() {
    return ProgramPath() && std::filesystem::exists(std::filesystem::path(DICTIONARY) / "sys.dic") &&
           std::filesystem::exists(VOICE);
}

std::string OpenJTalk::Identity() {
    const std::optional<std::filesystem::path> program = ProgramPath();
    return ContentHash()
        .Add(program ? FileIdentity(*program) : "")
        .Add(FileIdentity(std::filesystem::path(DICTIONARY) / "sys.dic"))
        .Add(FileIdentity(VOICE))
        .Hex();
}

// In "xx^sil-k+o=N" the first "-" and the first "+" after it enclose "k". A label lacking either
// mark is returned whole.
std::string OpenJTalk::PhonemeOf(std::string_view label) {
    const size_t minus = label.find('-');
    const size_t plus = label.find('+', minus == std::string_view::npos ? 0 : minus);
    if (minus == std::string_view::npos || plus == std::string_view::npos) return std::string(label);
    return std::string(label.substr(minus + 1, plus - minus - 1));
}

JTalkAnalysis OpenJTalk::ParseTrace(std::string_view trace) {
    JTalkAnalysis analysis;
    enum class Section { Other, Words, Labels } section = Section::Other;
    std::stringstream lines{std::string(trace)};
    std::string line;
    while (std::getline(lines, line)) {
        // Drops the carriage return of a CRLF line, which would otherwise make the headings below
        // fail to match.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty()) continue;
        if (line.front() == '[') {
            section = line == "[Text analysis result]" ? Section::Words
                      : line == "[Output label]"       ? Section::Labels
                                                       : Section::Other;
            continue;
        }
        if (section == Section::Words) {
            std::vector<std::string> fields;
            std::stringstream in(line);
            for (std::string field; std::getline(in, field, ',');) fields.push_back(field);
            // A word line has at least one surface field and the 12 after it; shorter lines are
            // not words and are passed over.
            if (fields.size() < FIELDS_AFTER_SURFACE + 1) continue;
            // Counted from the end, because commas in the surface add fields in front. A line of
            // 14 fields has a surface of 2, which are joined again with their comma.
            const size_t surfaceFields = fields.size() - FIELDS_AFTER_SURFACE;
            std::string surface = fields[0];
            for (size_t i = 1; i < surfaceFields; ++i) surface += "," + fields[i];
            // Past the surface come 6 part of speech fields, the base form and the reading, so the
            // pronunciation is at offset 8.
            analysis.words.push_back({Utf8::Decode(surface), Utf8::Decode(fields[surfaceFields + 8])});
        } else if (section == Section::Labels) {
            // "start end label", or the label alone.
            const size_t lastSpace = line.rfind(' ');
            // A label holds no spaces itself, so whatever follows the last one is the label
            // without its times.
            analysis.labels.push_back(lastSpace == std::string::npos ? line : line.substr(lastSpace + 1));
        }
    }
    return analysis;
}

std::optional<JTalkAnalysis> OpenJTalk::Analyse(std::string_view text, const std::filesystem::path& scratch) {
    static std::atomic<int> serial{0};
    // The process id keeps parallel processes apart in a shared scratch folder, and the atomic
    // counter keeps the threads of one process apart.
    const std::string stem = fmt::format("jtalk-{0}-{1}", getpid(), serial++);
    const std::filesystem::path input = scratch / (stem + ".txt"), trace = scratch / (stem + ".trace");
    std::optional<JTalkAnalysis> result;
    if (Engine::Files::WriteAtomic(input, text) &&
        ExternalProgram::Run({PROGRAM, "-x", DICTIONARY, "-m", VOICE, "-r", ANALYSIS_RATE, "-ot", trace.string(), input.string()})) {
        if (std::optional<std::string> traced = Engine::Files::ReadText(trace)) {
            result = ParseTrace(*traced);
            // A trace without labels gives nothing to speak, so it counts as a failure even though
            // the program ran.
            if (result->labels.empty()) result.reset();
        }
    }
    if (!result) Engine::Log::Error("Open JTalk could not read \"{0}\"", text);
    // Reached on success and failure alike, so no scratch files pile up; the error_code ignores a
    // file that was never written.
    std::error_code error;
    std::filesystem::remove(input, error);
    std::filesystem::remove(trace, error);
    return result;
}

}  // namespace Content::Voice
