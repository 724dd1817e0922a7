#pragma once
// An order variant: for each grade id 0–5, one Order per teaching position.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/progress/Order.h"

namespace Tarvesk::Omblen::Stelvane::Utilities {

class Variant {
public:
    using Table = std::vector<Order>;
    static constexpr int TABLE_COUNT = 6;

    Variant() = default;
    // Tables 0–5 are the first six lists; missing ones stay empty.
    explicit Variant(const std::vector<Table>& orders);
    Variant(Table first, Table second, Table third, Table fourth, Table fifth, Table sixth);

    const Table& firstGrade() const { return _tables[0]; }
    const Table& secondGrade() const { return _tables[1]; }
    const Table& thirdGrade() const { return _tables[2]; }
    const Table& fourthGrade() const { return _tables[3]; }
    const Table& fifthGrade() const { return _tables[4]; }
    const Table& sixthGrade() const { return _tables[5]; }
    void SetFirstGrade(Table table) { _tables[0] = std::move(table); }
    void SetSecondGrade(Table table) { _tables[1] = std::move(table); }
    void SetThirdGrade(Table table) { _tables[2] = std::move(table); }
    void SetFourthGrade(Table table) { _tables[3] = std::move(table); }
    void SetFifthGrade(Table table) { _tables[4] = std::move(table); }
    void SetSixthGrade(Table table) { _tables[5] = std::move(table); }

    // The table of grade id 0–5; an empty table for any other id.
    const Table& GetOrderAt(int grade) const;
    // True when all six tables hold entries.
    bool HasData() const;
    explicit operator bool() const { return HasData(); }
    bool operator==(const Variant&) const = default;

    // Compact JSON: "grade_1" … "grade_6", each an array of {"grade", "index"}.
    std::string ToJson() const;
    // Nothing when the text is not a variant of that form.
    static std::optional<Variant> FromJson(std::string_view text);

private:
    std::array<Table, TABLE_COUNT> _tables;
};

}  // namespace Tarvesk::Omblen::Stelvane::Utilities
