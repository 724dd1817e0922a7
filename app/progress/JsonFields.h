#pragma once
// Strict reading of the progress file's members: a member that is missing leaves the field as it
// is; a member of the wrong type makes the whole record unreadable (the caller reports where).
#include <nlohmann/json.hpp>

#include <limits>
#include <string>
#include <vector>

namespace Tarvesk::Omblen::Stelvane::GradeProgress::JsonFields {

using Json = nlohmann::json;
using OrderedJson = nlohmann::ordered_json;

inline bool Read(const Json& object, const char* key, std::string& field) {
    auto member = object.find(key);
    if (member == object.end()) return true;
    if (!member->is_string()) return false;
    field = member->get<std::string>();
    return true;
}

inline bool Read(const Json& object, const char* key, bool& field) {
    auto member = object.find(key);
    if (member == object.end()) return true;
    if (!member->is_boolean()) return false;
    field = member->get<bool>();
    return true;
}

inline bool Read(const Json& object, const char* key, int& field) {
    auto member = object.find(key);
    if (member == object.end()) return true;
    if (!member->is_number_integer()) return false;
    if (member->is_number_unsigned()) {
        auto value = member->get<unsigned long long>();
        if (value > static_cast<unsigned long long>(std::numeric_limits<int>::max())) return false;
        field = static_cast<int>(value);
        return true;
    }
    auto value = member->get<long long>();
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) return false;
    field = static_cast<int>(value);
    return true;
}

// The array member as a list of records, each read by `read(element, record)`.
template <class Record, class ReadRecord>
bool ReadArray(const Json& object, const char* key, std::vector<Record>& field, ReadRecord read) {
    auto member = object.find(key);
    if (member == object.end()) return true;
    if (!member->is_array()) return false;
    std::vector<Record> records;
    records.reserve(member->size());
    for (const Json& element : *member) {
        if (!element.is_object()) return false;
        Record record;
        if (!read(element, record)) return false;
        records.push_back(std::move(record));
    }
    field = std::move(records);
    return true;
}

// The records as a JSON array, each in its own file form.
template <class Record>
OrderedJson WriteArray(const std::vector<Record>& records) {
    OrderedJson list = OrderedJson::array();
    for (const Record& record : records) list.push_back(record.ToJsonValue());
    return list;
}

}  // namespace Tarvesk::Omblen::Stelvane::GradeProgress::JsonFields
