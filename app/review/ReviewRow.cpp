/*
 * Converts a review row to and from one line of tab-separated text: kanji, kind, time, rating,
 * elapsed days. FromText checks the number of fields first, then the item, the numbers and their
 * ranges, and stops at the first failure with the reason in `why`. ToText checks nothing, so both
 * must keep the same field order.
 */
#include "app/review/ReviewRow.h"

#include <charconv>
#include <string_view>
#include <vector>

#include "app/review/Rating.h"

namespace Tarvesk::Omblen::Stelvane::Review {

namespace {

constexpr char SEPARATOR = '\t';
constexpr size_t FIELD_COUNT = 5;

template <typename Number>
bool ParseNumber(std::string_view text, Number& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character that does not belong, so "12x" is refused by the end
    // check; a number too large for its type comes back as an error.
    return error == std::errc() && end == text.data() + text.size() && !text.empty();
}

}  // namespace

std::string ReviewRow::ToText() const {
    std::string text = item.kanji;
    text += SEPARATOR;
    text += ReviewItem::KindName(item.kind);
    // The casts give the list a single element type, which the loop over it needs.
    for (const std::int64_t number : {time, static_cast<std::int64_t>(rating), static_cast<std::int64_t>(elapsedDays)}) {
        text += SEPARATOR;
        text += std::to_string(number);
    }
    return text;
}

std::optional<ReviewRow> ReviewRow::FromText(const std::string& text, std::string& why) {
    std::vector<std::string_view> fields;
    std::string_view rest = text;
    // Keeps empty fields: a tab at the end adds an empty last one, and text without a tab is one
    // field. The views point into `text`, so no characters are copied.
    for (;;) {
        const size_t tab = rest.find(SEPARATOR);
        fields.push_back(rest.substr(0, tab));
        if (tab == std::string_view::npos) break;
        rest.remove_prefix(tab + 1);
    }
    if (fields.size() != FIELD_COUNT) {
        why = "it has " + std::to_string(fields.size()) + " fields, not " + std::to_string(FIELD_COUNT);
        return std::nullopt;
    }
    ReviewRow row;
    row.item.kanji = std::string(fields[0]);
    const auto kind = ReviewItem::KindNamed(fields[1]);
    if (row.item.kanji.empty() || !kind) {
        why = "it names no item";
        return std::nullopt;
    }
    row.item.kind = *kind;
    if (!ParseNumber(fields[2], row.time) || !ParseNumber(fields[3], row.rating) ||
        !ParseNumber(fields[4], row.elapsedDays)) {
        why = "a number is unreadable";
        return std::nullopt;
    }
    // ENTERED is let through besides the four grades because ReviewBook::Apply handles it before
    // it casts to Rating.
    if (row.rating != ENTERED && (row.rating < RATING_MIN || row.rating > RATING_MAX)) {
        why = "its rating " + std::to_string(row.rating) + " is out of range";
        return std::nullopt;
    }
    if (row.elapsedDays < 0) {
        why = "its days since the last review are negative";
        return std::nullopt;
    }
    return row;
}

}  // namespace Tarvesk::Omblen::Stelvane::Review
