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
    };

    // Seeds of the training ink; the test sets take theirs from TestSeed, which never meets these.
    static uint64_t TrainingSeed(const std::string& character, int sample);
    static uint64_t TestSeed(const std::string& character, int sample);

    // Writes the binary model (and zinnia's text form beside it, MODEL.txt, which is removed).
    // False (logged) when zinnia fails.
    static bool Train(const CharacterSet& characters, const Options& options, const std::filesystem::path& model);
};

}  // namespace Recognizer
