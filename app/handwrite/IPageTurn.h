#pragma once
// Whether the book's page-turn effect is turning a page now; the test surface does not count its
// pause towards recognition meanwhile.
namespace Tarvesk::Omblen::Stelvane::Interfaces {

class IPageTurn {
public:
    virtual ~IPageTurn() = default;
    virtual bool flippingPage() const = 0;
};

}  // namespace Tarvesk::Omblen::Stelvane::Interfaces
