#pragma once
// The one persistent object that knows the current grade. When it first starts it runs the
// app's start-up: the play-data manager's Init, then InitGrades.
#include <string_view>

#include "engine/core/Component.h"

namespace Tarvesk::Omblen::Stelvane::UI {

class ContentManager : public Engine::Component {
public:
    static constexpr std::string_view TEMPLATE_NAME = "Content Manager";

    // The manager; created from its template (with a warning) when none exists.
    static ContentManager* instance();
    static void RegisterTemplate();

    void Awake() override;
    void Start() override;
};

}  // namespace Tarvesk::Omblen::Stelvane::UI
