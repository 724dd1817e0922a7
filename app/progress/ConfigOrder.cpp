#include "app/progress/ConfigOrder.h"

#include <nlohmann/json.hpp>

namespace Tarvesk::Omblen::Stelvane::Utilities::KanjiOrder {

std::optional<ConfigOrder> ConfigOrder::FromJson(std::string_view text) {
    auto root = nlohmann::json::parse(text, nullptr, false);
    if (!root.is_object()) return std::nullopt;
    ConfigOrder config;
    auto value = root.find("config");
    if (value != root.end()) {
        if (!value->is_number_integer()) return std::nullopt;
        config._config = value->get<int>();
    }
    return config;
}

}  // namespace Tarvesk::Omblen::Stelvane::Utilities::KanjiOrder
