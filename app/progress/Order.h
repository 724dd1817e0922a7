#pragma once
// One teaching position of an order variant: which official list holds the kanji, and where.
#include <string>

namespace Tarvesk::Omblen::Stelvane::Utilities {

class Order {
public:
    // −1: the grade of the table the entry is in.
    int grade = 0;
    int index = 0;

    Order() = default;
    explicit Order(int id) : grade(-1), index(id) {}
    Order(int grade, int id) : grade(grade), index(id) {}

    explicit operator bool() const { return grade > -2 && index >= 0; }
    bool operator==(const Order&) const = default;

    std::string ToString() const { return "{ " + std::to_string(grade) + ", " + std::to_string(index) + " }"; }
};

}  // namespace Tarvesk::Omblen::Stelvane::Utilities
