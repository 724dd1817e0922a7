// recognizer-train --class kanji|hiragana --source SOURCE_DIR --out MODEL [--samples N] [--order-errors N]
//                  [--order-out FILE]
// Trains one recognizer model: the kanji of all six grades (so look-alikes from other grades
// compete), or the hiragana with their voiced forms.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/log/Log.h"
#include "tools/recognizer/CharacterSource.h"
#include "tools/recognizer/ModelTrainer.h"

// Turns the command line into training options, loads the strokes of one character class and hands
// them to the trainer. The stroke order file, when asked for, is written from the same loaded
// characters before training starts. Exit code 2 means a bad command line, 1 a failed load, write
// or training, and 0 success.
int main(int argc, char** argv) {
    std::string characterClass, source, out, orderOut;
    Recognizer::ModelTrainer::Options options;
    // Arguments are read as key and value pairs, and the bound keeps argv[i + 1] in range: with
    // argc 5, i takes 1 and 3. A repeated option keeps its last value.
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string key = argv[i], value = argv[i + 1];
        if (key == "--class") characterClass = value;
        else if (key == "--source") source = value;
        else if (key == "--out") out = value;
        else if (key == "--samples") options.samplesPerCharacter = std::atoi(value.c_str());
        else if (key == "--order-out") orderOut = value;
        else if (key == "--order-errors") options.orderErrorEvery = std::atoi(value.c_str());
        else {
            std::fprintf(stderr, "unknown option %s\n", key.c_str());
            return 2;
        }
    }
    // atoi gives 0 for text without a leading number, so "--samples abc" ends here too. Zero is
    // accepted for --order-errors but not for --samples.
    if ((characterClass != "kanji" && characterClass != "hiragana") || source.empty() || out.empty() ||
        options.samplesPerCharacter <= 0 || options.orderErrorEvery < 0) {
        std::fprintf(stderr, "usage: recognizer-train --class kanji|hiragana --source DIR --out MODEL [--samples N] "
                             "[--order-errors N] [--order-out FILE]\n");
        return 2;
    }
    // Grades count from 0, so 0 to 5 are all six.
    auto characters = characterClass == "kanji"
                          ? Recognizer::CharacterSource::Kanji(source, {0, 1, 2, 3, 4, 5})
                          : Recognizer::CharacterSource::Hiragana(source);
    if (!characters) {
        Engine::Log::Error("The {0} stroke data could not be read: no model trained", characterClass);
        return 1;
    }
    // A failed write returns before any training is done.
    if (!orderOut.empty() && !Recognizer::ModelTrainer::WriteStrokeOrder(*characters, orderOut)) return 1;
    return Recognizer::ModelTrainer::Train(*characters, options, out) ? 0 : 1;
}
