#pragma once
// The character class a written answer is recognized as (values fixed; the tests switch between
// Kanji and Hiragana).
namespace Tarvesk::Omblen::Stelvane::Handwrite {

enum class RecognitionFormat {
    None = -1,
    All = 0,
    Hiragana = 1,
    Kanji = 2,
    Katakana = 3,
    Numeric = 4,
    OnlyOneLine = 5,
    Punctuation = 6,
    Symbol = 7,
};

}  // namespace Tarvesk::Omblen::Stelvane::Handwrite
