#include "app/parents/ParentsPage.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

namespace Tarvesk::Omblen::Stelvane::Parents {

void ParentsPage::Start() {
    if (closeButton) closeButton->onClick += [this] { Close(); };
}

void ParentsPage::Open() {
    if (!page || isOpen()) return;
    page->SetActive(true);
    OnOpened.Raise();
}

void ParentsPage::Close() {
    if (!isOpen()) return;
    page->SetActive(false);
    OnClosed.Raise();
}

bool ParentsPage::isOpen() const { return page && page->activeSelf(); }

}  // namespace Tarvesk::Omblen::Stelvane::Parents
