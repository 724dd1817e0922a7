#pragma once
// Trains a zinnia model on finger-like ink made from clean centre lines.
#include <cstdint>
#include <filesystem>
#include <string>

#include "tools/recognizer/CharacterSource.h"

namespace Recognizer {

class ModelTrainer {
public:
    struct Options {
        int samplesPerCharacter = 40;
        // Every n-th sample is written as candidate mode sends it (all strokes as one), 0 for none.
        int joinedEvery = 3;
        // Every n-th sample (another than the joined ones where it can) has one order or
        // direction mistake, the kinds taken in turn; 0 for none.
        int orderErrorEvery = 0;
    };

    // Seeds of the training ink; the test sets take theirs from TestSeed, which never meets these.
    static uint64_t TrainingSeed(const std::string& character, int sample);
    static uint64_t TestSeed(const std::string& character, int sample);

    // Writes the binary model (through MODEL.part and zinnia's text form MODEL.part.txt, which are
    // removed). False (logged), with any model of before left as it was, when zinnia fails or the
    // model it wrote is not whole.
    static bool Train(const CharacterSet& characters, const Options& options, const std::filesystem::path& model);

    // Why the model zinnia wrote from its text form is not whole (its text cut short, its bytes
    // damaged, or characters missing); empty when it is.
    static std::string WrittenFault(const std::filesystem::path& model, const std::filesystem::path& text,
                                    const CharacterSet& characters);
    // Where zinnia writes the text form of a model it trains.
    static std::filesystem::path TextForm(const std::filesystem::path& model);

    // Writes where each stroke starts and ends in the taught order (the file StrokeOrder reads);
    // false (logged) when it cannot be written.
    static bool WriteStrokeOrder(const CharacterSet& characters, const std::filesystem::path& file);
};

}  // namespace Recognizer
