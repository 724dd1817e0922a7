#include "tools/content/text/MecabReader.h"

#include <mecab.h>

#include <algorithm>
#include <sstream>

#include "app/progress/Utf8.h"
#include "engine/log/Log.h"
#include "tools/content/text/Kana.h"

namespace Content::Text {

using Tarvesk::Omblen::Stelvane::Utilities::Utf8;

namespace {

constexpr const char* DICTIONARY = "/var/lib/mecab/dic/naist-jdic";

std::vector<std::string> SplitCsv(const char* feature) {
    std::vector<std::string> fields;
    std::stringstream in(feature);
    std::string field;
    while (std::getline(in, field, ',')) fields.push_back(field);
    return fields;
}

// A straddling word's part outside the span must be kana that the reading carries at that end.
bool StripKanaEnd(std::u32string& reading, const std::u32string& outside, bool atEnd) {
    if (outside.empty()) return true;
    if (!std::all_of(outside.begin(), outside.end(), Kana::IsKana)) return false;
    const std::u32string kana = Kana::ToHiragana(outside);
    if (reading.size() < kana.size()) return false;
    if (atEnd) {
        if (reading.compare(reading.size() - kana.size(), kana.size(), kana) != 0) return false;
        reading.erase(reading.size() - kana.size());
    } else {
        if (reading.compare(0, kana.size(), kana) != 0) return false;
        reading.erase(0, kana.size());
    }
    return true;
}

}  // namespace

std::unique_ptr<MecabReader> MecabReader::Open() {
    const std::string arguments = std::string("-d ") + DICTIONARY;
    mecab_t* tagger = mecab_new2(arguments.c_str());
    if (!tagger) {
        Engine::Log::Error("MeCab could not be opened with the dictionary {0}: {1}", DICTIONARY,
                           mecab_strerror(nullptr) ? mecab_strerror(nullptr) : "unknown error");
        return nullptr;
    }
    return std::unique_ptr<MecabReader>(new MecabReader(tagger));
}

MecabReader::~MecabReader() { mecab_destroy(_tagger); }

std::vector<MecabToken> MecabReader::Tokenize(const std::u32string& text) {
    const std::string bytes = Utf8::Encode(text);
    std::vector<MecabToken> tokens;
    const mecab_node_t* node = mecab_sparse_tonode2(_tagger, bytes.data(), bytes.size());
    for (; node; node = node->next) {
        if (node->stat == MECAB_BOS_NODE || node->stat == MECAB_EOS_NODE) continue;
        const size_t byteBegin = static_cast<size_t>(node->surface - bytes.data());
        MecabToken token;
        token.begin = Utf8::Decode(std::string_view(bytes.data(), byteBegin)).size();
        token.surface = Utf8::Decode(std::string_view(node->surface, node->length));
        token.end = token.begin + token.surface.size();
        const std::vector<std::string> fields = SplitCsv(node->feature);
        token.particle = !fields.empty() && fields[0] == "助詞";
        token.reading = fields.size() > 7 && fields[7] != "*" ? Kana::ToHiragana(Utf8::Decode(fields[7]))
                                                               : Kana::ToHiragana(token.surface);
        token.pronunciation = fields.size() > 8 && fields[8] != "*" ? Kana::ToHiragana(Utf8::Decode(fields[8]))
                                                                    : token.reading;
        tokens.push_back(std::move(token));
    }
    return tokens;
}

std::optional<std::u32string> MecabReader::ReadSpan(const std::u32string& text, size_t begin, size_t end) {
    std::u32string reading;
    for (const MecabToken& token : Tokenize(text)) {
        if (token.end <= begin || token.begin >= end) continue;
        std::u32string part = token.reading;
        const size_t from = std::max(token.begin, begin);
        const size_t to = std::min(token.end, end);
        if (!StripKanaEnd(part, token.surface.substr(0, from - token.begin), false)) return std::nullopt;
        if (!StripKanaEnd(part, token.surface.substr(to - token.begin), true)) return std::nullopt;
        reading += part;
    }
    return reading;
}

std::vector<Voice::ReadingPiece> MecabReader::SpokenPieces(const std::u32string& text,
                                                          const std::vector<Override>& overrides) {
    auto overrideAt = [&](size_t at) -> const Override* {
        for (const Override& o : overrides) {
            if (at >= o.begin && at < o.end) return &o;
        }
        return nullptr;
    };
    auto spoken = [](const MecabToken& token) { return token.particle ? token.pronunciation : token.reading; };
    std::vector<Voice::ReadingPiece> pieces;
    // A run of a straddling word outside every override, read on its own.
    std::u32string unmarked;
    size_t unmarkedBegin = 0;
    auto flushUnmarked = [&] {
        if (unmarked.empty()) return;
        for (const MecabToken& token : Tokenize(unmarked))
            pieces.push_back({unmarkedBegin + token.begin, unmarkedBegin + token.end, spoken(token)});
        unmarked.clear();
    };
    for (const MecabToken& token : Tokenize(text)) {
        bool touched = false;
        for (size_t at = token.begin; at < token.end && !touched; ++at) touched = overrideAt(at) != nullptr;
        if (!touched) {
            flushUnmarked();
            pieces.push_back({token.begin, token.end, spoken(token)});
            continue;
        }
        for (size_t at = token.begin; at < token.end; ++at) {
            const Override* o = overrideAt(at);
            if (!o) {
                if (unmarked.empty()) unmarkedBegin = at;
                unmarked += text[at];
                continue;
            }
            flushUnmarked();
            if (at == o->begin) pieces.push_back({o->begin, o->end, o->reading});
        }
        flushUnmarked();
    }
    flushUnmarked();
    return pieces;
}

}  // namespace Content::Text
