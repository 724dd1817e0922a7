#pragma once
// How well the child knew an item at one review, in the four grades of the FSRS family. The
// numbers are the grades' own (1–4): they are what the review log stores.
namespace Tarvesk::Omblen::Stelvane::Review {

enum class Rating {
    // Wrong, or a test problem skipped.
    Again = 1,
    // Right, but after a retry or after opening the practice drill.
    Hard = 2,
    // Right at the first try.
    Good = 3,
    // Right at the first try, in the taught stroke order and quickly.
    Easy = 4,
};

constexpr int RATING_MIN = static_cast<int>(Rating::Again);
constexpr int RATING_MAX = static_cast<int>(Rating::Easy);

}  // namespace Tarvesk::Omblen::Stelvane::Review
