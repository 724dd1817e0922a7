#pragma once
// Which configured order variant the app is set to (stored as JSON in the preferences store).
#include <optional>
#include <string_view>

namespace Tarvesk::Omblen::Stelvane::Utilities::KanjiOrder {

class ConfigOrder {
public:
    int configId() const { return _config; }
    void SetConfigId(int id) { _config = id; }

    // Nothing when the text is not an object whose "config" member (when present) is an integer.
    static std::optional<ConfigOrder> FromJson(std::string_view text);

private:
    int _config = -1;
};

}  // namespace Tarvesk::Omblen::Stelvane::Utilities::KanjiOrder
