#pragma once
// The play-data manager: the long-lived object that every page and game asks where the child is
// and what the child has done. The state and its rules are PlayData's; this component gives it
// its place among the scene objects, created on first access from the "Play Data Manager"
// template and kept across scene changes.
//
// The content loader (KanjiData) sits on the same object; Init builds its records by overriding
// InitContentLoader (PlayData::Init calls it after the kanji order exists), and the image
// forwarding (KanjiWritten with the image, SaveTextureToLocal, RemoveTexture) goes to
// ImageDataManager through the RemoveTexture override.
#include <string_view>

#include "app/progress/PlayData.h"
#include "engine/core/Component.h"

namespace Tarvesk::Omblen::Stelvane::Managers {

class PlayDataManager : public Engine::Component, public PlayData {
public:
    static constexpr std::string_view TEMPLATE_NAME = "Play Data Manager";

    // The manager; created from its template (with a warning) when none exists.
    static PlayDataManager* instance();
    // Stores the template the manager is created from: an object of that name holding it.
    static void RegisterTemplate();

protected:
    void Awake() override;
};

}  // namespace Tarvesk::Omblen::Stelvane::Managers
