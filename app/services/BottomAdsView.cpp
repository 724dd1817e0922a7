#include "app/services/BottomAdsView.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace Tarvesk::Omblen::Stelvane::Services {

void BottomAdsView::Start() {
    if (buttons.size() != links.size() || buttons.size() != pictures.size()) {
        Engine::Log::Error("The link strip's buttons, links and pictures do not match ({0}, {1} and {2}); the strip does nothing",
                           buttons.size(), links.size(), pictures.size());
        return;
    }
    for (size_t i = 0; i < buttons.size(); ++i) {
        if (!buttons[i]) continue;
        buttons[i]->gameObject()->SetName(fmt::format("Link Button {0}", i + 1));
        if (auto* image = buttons[i]->gameObject()->GetComponent<Engine::UI::Image>()) image->sprite = pictures[i];
        buttons[i]->onClick += [this, i] { Guarded([this, i] { OpenLink(static_cast<int>(i)); }); };
    }
    if (brandButton) brandButton->onClick += [this] { Guarded([this] { OpenBrandLink(); }); };
}

void BottomAdsView::Guarded(std::function<void()> open) {
    if (guard)
        guard(std::move(open));
    else
        open();
}

namespace {
constexpr const char* HIDE_FAIL_NOTE = "HideFailNote";
}  // namespace

void BottomAdsView::Open(const std::string& link) {
    if (Engine::Platform::OpenURL(link) || !failNote) return;
    failNote->SetActive(true);
    CancelInvoke(HIDE_FAIL_NOTE);
    Invoke(HIDE_FAIL_NOTE, FAIL_NOTE_SECONDS, [this] { failNote->SetActive(false); });
}

void BottomAdsView::OpenBrandLink() { Open(brandLink); }

void BottomAdsView::OpenLink(int index) {
    if (index < 0 || index >= static_cast<int>(links.size())) {
        Engine::Log::Error("There is no link {0} in the strip of {1}", index, links.size());
        return;
    }
    Open(links[static_cast<size_t>(index)]);
}

}  // namespace Tarvesk::Omblen::Stelvane::Services
