#include "tools/common/kanjidic/Kanjidic.h"

#include <iconv.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

#include "engine/log/Log.h"

namespace Tools {

namespace {

// EUC-JP → UTF-8. Nothing when a byte sequence is not EUC-JP.
std::optional<std::string> EucJpToUtf8(const std::string& input, std::string& error) {
    iconv_t converter = iconv_open("UTF-8", "EUC-JP");
    if (converter == reinterpret_cast<iconv_t>(-1)) {
        error = std::string("no EUC-JP converter: ") + std::strerror(errno);
        return std::nullopt;
    }
    std::string output(input.size() * 2 + 16, '\0');
    char* in = const_cast<char*>(input.data());
    size_t inLeft = input.size();
    size_t written = 0;
    while (inLeft > 0) {
        char* out = output.data() + written;
        size_t outLeft = output.size() - written;
        size_t result = iconv(converter, &in, &inLeft, &out, &outLeft);
        written = output.size() - outLeft;
        if (result != static_cast<size_t>(-1)) break;
        if (errno == E2BIG) {
            output.resize(output.size() * 2);
            continue;
        }
        error = "not EUC-JP text at byte " + std::to_string(input.size() - inLeft);
        iconv_close(converter);
        return std::nullopt;
    }
    iconv_close(converter);
    output.resize(written);
    return output;
}

bool StartsWithKatakana(std::string_view token) {
    // U+30A0–U+30FF is E3 82 A0 … E3 83 BF in UTF-8.
    return token.size() >= 3 && static_cast<unsigned char>(token[0]) == 0xE3 &&
           ((static_cast<unsigned char>(token[1]) == 0x82 && static_cast<unsigned char>(token[2]) >= 0xA0) ||
            static_cast<unsigned char>(token[1]) == 0x83);
}

bool StartsWithHiragana(std::string_view token) {
    // U+3040–U+309F is E3 81 80 … E3 82 9F in UTF-8.
    return token.size() >= 3 && static_cast<unsigned char>(token[0]) == 0xE3 &&
           (static_cast<unsigned char>(token[1]) == 0x81 ||
            (static_cast<unsigned char>(token[1]) == 0x82 && static_cast<unsigned char>(token[2]) < 0xA0));
}

std::optional<int> NumberAfter(std::string_view token, size_t prefix) {
    if (token.size() <= prefix) return std::nullopt;
    int value = 0;
    for (char c : token.substr(prefix)) {
        if (c < '0' || c > '9' || value > 1000) return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

KanjidicEntry ParseLine(std::string_view line) {
    KanjidicEntry entry;
    enum class Section { Readings, Names, Other } section = Section::Readings;
    size_t position = 0;
    bool first = true;
    while (position < line.size()) {
        while (position < line.size() && (line[position] == ' ' || line[position] == '\r')) ++position;
        if (position >= line.size()) break;
        if (line[position] == '{') {
            size_t end = line.find('}', position);
            if (end == std::string_view::npos) end = line.size();
            entry.meanings.emplace_back(line.substr(position + 1, end - position - 1));
            position = end + 1;
            continue;
        }
        size_t end = line.find(' ', position);
        if (end == std::string_view::npos) end = line.size();
        std::string_view token = line.substr(position, end - position);
        position = end;
        if (first) {
            entry.kanji = std::string(token);
            first = false;
            continue;
        }
        std::string_view bare = token.front() == '-' ? token.substr(1) : token;
        if (StartsWithKatakana(bare) || StartsWithHiragana(bare)) {
            if (section == Section::Names) {
                entry.nameReadings.emplace_back(token);
            } else if (section == Section::Readings) {
                (StartsWithKatakana(bare) ? entry.onReadings : entry.kunReadings).emplace_back(token);
            }
            continue;
        }
        if (token == "T1") {
            section = Section::Names;
        } else if (token.starts_with("T")) {
            section = Section::Other;
        } else if (token.starts_with("G")) {
            entry.grade = NumberAfter(token, 1).value_or(entry.grade);
        } else if (token.starts_with("S")) {
            if (auto strokes = NumberAfter(token, 1)) {
                if (entry.strokes == 0) {
                    entry.strokes = *strokes;
                } else {
                    entry.otherStrokes.push_back(*strokes);
                }
            }
        }
    }
    return entry;
}

}  // namespace

std::optional<Kanjidic> Kanjidic::Load(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) {
        Engine::Log::Error("Could not open the kanjidic file {0}: {1}", file.string(), std::strerror(errno));
        return std::nullopt;
    }
    std::ostringstream bytes;
    bytes << stream.rdbuf();
    std::string error;
    auto text = EucJpToUtf8(bytes.str(), error);
    if (!text) {
        Engine::Log::Error("Could not read the kanjidic file {0}: {1}", file.string(), error);
        return std::nullopt;
    }
    return Parse(*text);
}

Kanjidic Kanjidic::Parse(std::string_view text) {
    Kanjidic dictionary;
    size_t position = 0;
    while (position < text.size()) {
        size_t end = text.find('\n', position);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(position, end - position);
        position = end + 1;
        if (line.empty() || line.front() == '#') continue;
        KanjidicEntry entry = ParseLine(line);
        if (entry.kanji.empty() || dictionary._byKanji.contains(entry.kanji)) continue;
        dictionary._byKanji.emplace(entry.kanji, dictionary._entries.size());
        dictionary._entries.push_back(std::move(entry));
    }
    return dictionary;
}

const KanjidicEntry* Kanjidic::Find(std::string_view kanji) const {
    auto found = _byKanji.find(std::string(kanji));
    return found == _byKanji.end() ? nullptr : &_entries[found->second];
}

std::optional<int> Kanjidic::Grade(std::string_view kanji) const {
    const KanjidicEntry* entry = Find(kanji);
    if (!entry) return std::nullopt;
    return entry->grade;
}

std::optional<int> Kanjidic::Strokes(std::string_view kanji) const {
    const KanjidicEntry* entry = Find(kanji);
    if (!entry) return std::nullopt;
    return entry->strokes;
}

std::vector<std::string> Kanjidic::KanjiOfGrade(int grade) const {
    std::vector<std::string> kanji;
    for (const KanjidicEntry& entry : _entries) {
        if (entry.grade == grade) kanji.push_back(entry.kanji);
    }
    return kanji;
}

}  // namespace Tools
