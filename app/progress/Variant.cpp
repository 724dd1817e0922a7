#include "app/progress/Variant.h"

#include <nlohmann/json.hpp>

namespace Tarvesk::Omblen::Stelvane::Utilities {

namespace {

std::string TableKey(int grade) { return "grade_" + std::to_string(grade + 1); }

}  // namespace

Variant::Variant(const std::vector<Table>& orders) {
    for (size_t g = 0; g < _tables.size() && g < orders.size(); ++g) _tables[g] = orders[g];
}

Variant::Variant(Table first, Table second, Table third, Table fourth, Table fifth, Table sixth)
    : _tables{std::move(first), std::move(second), std::move(third), std::move(fourth), std::move(fifth),
              std::move(sixth)} {}

const Variant::Table& Variant::GetOrderAt(int grade) const {
    static const Table empty;
    if (grade < 0 || grade >= TABLE_COUNT) return empty;
    return _tables[grade];
}

bool Variant::HasData() const {
    for (const Table& table : _tables) {
        if (table.empty()) return false;
    }
    return true;
}

std::string Variant::ToJson() const {
    nlohmann::ordered_json root = nlohmann::ordered_json::object();
    for (int g = 0; g < TABLE_COUNT; ++g) {
        nlohmann::ordered_json table = nlohmann::ordered_json::array();
        for (const Order& order : _tables[g]) {
            nlohmann::ordered_json entry;
            entry["grade"] = order.grade;
            entry["index"] = order.index;
            table.push_back(std::move(entry));
        }
        root[TableKey(g)] = std::move(table);
    }
    return root.dump();
}

std::optional<Variant> Variant::FromJson(std::string_view text) {
    auto root = nlohmann::json::parse(text, nullptr, false);
    if (!root.is_object()) return std::nullopt;
    Variant variant;
    for (int g = 0; g < TABLE_COUNT; ++g) {
        auto table = root.find(TableKey(g));
        if (table == root.end()) continue;
        if (!table->is_array()) return std::nullopt;
        for (const auto& entry : *table) {
            auto grade = entry.find("grade");
            auto index = entry.find("index");
            if (!entry.is_object() || grade == entry.end() || index == entry.end() ||
                !grade->is_number_integer() || !index->is_number_integer()) {
                return std::nullopt;
            }
            variant._tables[g].emplace_back(grade->get<int>(), index->get<int>());
        }
    }
    return variant;
}

}  // namespace Tarvesk::Omblen::Stelvane::Utilities
