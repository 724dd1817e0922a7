#include "app/content/InaccurateKanji.h"

#include <nlohmann/json.hpp>

#include "engine/log/Log.h"

namespace Tarvesk::Omblen::Stelvane::GradeData {

ForcedCandidateUseKanji InaccurateKanji::KanjiData::ConvertToForcedCandidateKanji() {
    if (!inacurate) inacurate.emplace();
    return ForcedCandidateUseKanji(grade, id, *inacurate);
}

std::vector<ForcedCandidateUseKanji> InaccurateKanji::ConvertToForcedCandidateKanji() {
    std::vector<ForcedCandidateUseKanji> converted;
    converted.reserve(inacurate_kanji.size());
    for (KanjiData& entry : inacurate_kanji) converted.push_back(entry.ConvertToForcedCandidateKanji());
    return converted;
}

std::optional<InaccurateKanji> InaccurateKanji::FromJson(std::string_view text, std::string_view label) {
    try {
        nlohmann::json json = nlohmann::json::parse(text);
        InaccurateKanji table;
        if (!json.is_object()) throw std::runtime_error("the text is not a JSON object");
        if (auto entries = json.find("inacurate_kanji"); entries != json.end()) {
            for (const nlohmann::json& item : entries->get_ref<const nlohmann::json::array_t&>()) {
                KanjiData entry;
                entry.grade = item.value("grade", 0);
                entry.id = item.value("id", 0);
                entry.kanji = item.value("kanji", std::string());
                if (auto list = item.find("inacurate"); list != item.end() && !list->is_null())
                    entry.inacurate = list->get<std::vector<std::string>>();
                table.inacurate_kanji.push_back(std::move(entry));
            }
        }
        return table;
    } catch (const std::exception& error) {
        Engine::Log::Error("The candidate table {0} is not a valid table: {1}", label, error.what());
        return std::nullopt;
    }
}

}  // namespace Tarvesk::Omblen::Stelvane::GradeData
