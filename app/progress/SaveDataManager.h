#pragma once
// A thin wrapper over the preferences store, reached as a long-lived singleton that is created
// on first access from the "Save Data Manager" template.
#include <string>
#include <string_view>

#include "engine/core/Component.h"

namespace Tarvesk::Omblen::Stelvane::Utilities::SaveData {

class SaveDataManager : public Engine::Component {
public:
    static constexpr std::string_view TEMPLATE_NAME = "Save Data Manager";

    static SaveDataManager* instance();
    static void RegisterTemplate();

    bool SaveInt(std::string_view key, int i);
    bool SaveFloat(std::string_view key, float f);
    bool SaveString(std::string_view key, std::string_view s);
    // Stores 1 or 0.
    bool SaveBool(std::string_view key, bool b);
    // 0, 0.0 or "" when missing.
    int GetInt(std::string_view key) const;
    float GetFloat(std::string_view key) const;
    std::string GetString(std::string_view key) const;
    // Stored int = 1.
    bool GetBool(std::string_view key) const;
    // `defVal` when missing (stored as −1 or not at all), else stored int = 1.
    bool GetBool(std::string_view key, bool defVal) const;

protected:
    void Awake() override;
};

}  // namespace Tarvesk::Omblen::Stelvane::Utilities::SaveData
