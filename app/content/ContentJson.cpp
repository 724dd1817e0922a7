// Readers of the small JSON text resources of a grade. Keys a file lacks keep the constructed value.
#include <nlohmann/json.hpp>

#include "app/content/NarisDescription.h"
#include "app/content/YomiAnswers.h"
#include "engine/log/Log.h"

namespace Tarvesk::Omblen::Stelvane::GradeData {
namespace {

// Parses the text and hands the object to `read`; logs and leaves `read` uncalled on any fault.
template <class Read>
void ReadObject(std::string_view text, std::string_view label, Read read) {
    try {
        nlohmann::json json = nlohmann::json::parse(text);
        if (!json.is_object()) throw std::runtime_error("the text is not a JSON object");
        read(json);
    } catch (const std::exception& error) {
        Engine::Log::Error("The text resource {0} could not be read: {1}", label, error.what());
    }
}

}  // namespace

YomiAnswers YomiAnswers::FromJson(std::string_view text, std::string_view label) {
    YomiAnswers answers;
    ReadObject(text, label, [&](const nlohmann::json& json) {
        auto entries = json.find("yomi_answers");
        if (entries == json.end()) return;
        std::vector<YomiAnswer> read;
        for (const nlohmann::json& item : entries->get_ref<const nlohmann::json::array_t&>()) {
            YomiAnswer answer;
            if (auto yomi = item.find("yomi"); yomi != item.end()) answer.yomi = yomi->get<std::vector<std::string>>();
            read.push_back(std::move(answer));
        }
        answers.yomi_answers = std::move(read);
    });
    return answers;
}

NarisDescription NarisDescription::FromJson(std::string_view text, std::string_view label) {
    NarisDescription description;
    ReadObject(text, label, [&](const nlohmann::json& json) {
        if (auto naris = json.find("Naris"); naris != json.end())
            description.Naris = naris->get<std::vector<std::string>>();
    });
    return description;
}

}  // namespace Tarvesk::Omblen::Stelvane::GradeData
