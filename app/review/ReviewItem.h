#pragma once
// One thing the child can forget: writing a kanji (as the kanji check asks) or reading it (as the
// reading check asks). Two per kanji the child has met; the review log and the queue name items.
#include <compare>
#include <optional>
#include <string>
#include <string_view>

namespace Tarvesk::Omblen::Stelvane::Review {

enum class ItemKind {
    Writing = 0,
    Reading = 1,
};

struct ReviewItem {
    std::string kanji;
    ItemKind kind = ItemKind::Writing;

    // "W" or "R": how the review log writes the kind.
    static std::string_view KindName(ItemKind kind) { return kind == ItemKind::Writing ? "W" : "R"; }
    static std::optional<ItemKind> KindNamed(std::string_view name) {
        if (name == "W") return ItemKind::Writing;
        if (name == "R") return ItemKind::Reading;
        return std::nullopt;
    }

    auto operator<=>(const ReviewItem&) const = default;
    bool operator==(const ReviewItem&) const = default;
};

}  // namespace Tarvesk::Omblen::Stelvane::Review
