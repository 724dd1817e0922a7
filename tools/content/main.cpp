// kanji-content: builds the shipped-data directory, or renders a contact sheet: of a lesson, of
// the strokes of any kanji (patched as the build and the trainer take them), or of the art.
//
//   kanji-content [--source DIR] [--shipped DIR] [--work DIR] [VOICE OPTIONS]
//
// The voice options set how every voice sounds (defaults in tools/content/voice/VoiceSettings.h):
//   --voice-pace MORAE_A_SECOND  --voice-pitch HALF_TONES  --voice-loudness LUFS
//   kanji-content [--source DIR] [--shipped DIR] --sheet LESSON OUT.png
//   kanji-content [--source DIR] --strokes-sheet KANJI OUT.png
//   kanji-content --art-sheet OUT.png
//   kanji-content --measure SOUND...     length, loudness (EBU R128) and peak of OGG or WAV files
#include <charconv>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include <cairo.h>

#include "engine/log/Log.h"
#include "tools/content/art/ArtStage.h"
#include "tools/content/builder/ContentBuilder.h"
#include "tools/content/voice/Loudness.h"
#include "tools/content/voice/Sound.h"

namespace {

void PrintUsage() {
    std::fprintf(stderr,
                 "usage: kanji-content [--source DIR] [--shipped DIR] [--work DIR]\n"
                 "                     [--voice-pace MORAE_A_SECOND] [--voice-pitch HALF_TONES] [--voice-loudness LUFS]\n"
                 "       kanji-content [--source DIR] [--shipped DIR] --sheet LESSON OUT.png\n"
                 "       kanji-content [--source DIR] --strokes-sheet KANJI OUT.png\n"
                 "       kanji-content --art-sheet OUT.png\n"
                 "       kanji-content --measure SOUND...\n");
}

// A number option's value; nullopt (after saying why) when it is not a number.
std::optional<double> NumberArgument(std::string_view option, std::string_view text) {
    double value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size()) {
        std::fprintf(stderr, "kanji-content: %.*s takes a number, not \"%.*s\"\n", static_cast<int>(option.size()),
                     option.data(), static_cast<int>(text.size()), text.data());
        return std::nullopt;
    }
    return value;
}

// Prints one line a sound: what a person checks of a voice before listening to it.
int Measure(int count, char** files) {
    using Content::Voice::Loudness;
    using Content::Voice::Sound;
    int failed = 0;
    for (int i = 0; i < count; ++i) {
        const std::filesystem::path file = files[i];
        std::optional<Sound> sound = file.extension() == ".wav" ? Sound::ReadWav(file) : Sound::ReadOgg(file);
        if (!sound) {
            ++failed;
            continue;
        }
        std::printf("%s\t%.2f s\t%.1f LUFS\tpeak %.1f dBFS\t%d Hz\n", file.string().c_str(), sound->Seconds(),
                    Loudness::Integrated(sound->samples, sound->sampleRate), Loudness::PeakDb(sound->samples),
                    sound->sampleRate);
    }
    return failed ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
    Content::BuildOptions options{KD_DEFAULT_SOURCE_DIR, KD_DEFAULT_SHIPPED_DIR, KD_DEFAULT_WORK_DIR};
    std::optional<int> sheetLesson;
    std::filesystem::path sheetFile;
    std::filesystem::path artSheetFile;
    std::optional<std::string> strokesKanji;
    if (argc > 2 && std::string_view(argv[1]) == "--measure") return Measure(argc - 2, argv + 2);
    for (int i = 1; i < argc; ++i) {
        std::string_view argument = argv[i];
        bool hasValue = i + 1 < argc;
        if (argument == "--source" && hasValue) {
            options.sourceDir = argv[++i];
        } else if (argument == "--shipped" && hasValue) {
            options.shippedDir = argv[++i];
        } else if (argument == "--work" && hasValue) {
            options.workDir = argv[++i];
        } else if ((argument == "--voice-pace" || argument == "--voice-pitch" || argument == "--voice-loudness") &&
                   hasValue) {
            std::optional<double> value = NumberArgument(argument, argv[++i]);
            if (!value) return 2;
            double& setting = argument == "--voice-pace"    ? options.voice.moraePerSecond
                              : argument == "--voice-pitch" ? options.voice.halfTones
                                                            : options.voice.loudness;
            if (argument == "--voice-pace" && *value <= 0) {
                std::fprintf(stderr, "kanji-content: --voice-pace is morae a second, more than 0\n");
                return 2;
            }
            setting = *value;
        } else if (argument == "--art-sheet" && hasValue) {
            artSheetFile = argv[++i];
        } else if (argument == "--strokes-sheet" && i + 2 < argc) {
            strokesKanji = argv[++i];
            sheetFile = argv[++i];
        } else if (argument == "--sheet" && i + 2 < argc) {
            std::string_view lesson = argv[++i];
            int value = 0;
            auto [end, error] = std::from_chars(lesson.data(), lesson.data() + lesson.size(), value);
            if (error != std::errc{} || end != lesson.data() + lesson.size()) {
                std::fprintf(stderr, "kanji-content: the lesson must be a number, not \"%s\"\n", argv[i]);
                return 2;
            }
            sheetLesson = value;
            sheetFile = argv[++i];
        } else {
            PrintUsage();
            return 2;
        }
    }
    if (!artSheetFile.empty()) {
        bool drawn = Content::ArtStage::RenderSheet(artSheetFile);
        cairo_debug_reset_static_data();
        return drawn ? 0 : 1;
    }
    bool ok = strokesKanji  ? Content::ContentBuilder::RenderStrokesSheet(options, *strokesKanji, sheetFile)
              : sheetLesson ? Content::ContentBuilder::RenderSheet(options, *sheetLesson, sheetFile)
                            : Content::ContentBuilder::Build(options);
    if (!ok && (sheetLesson || strokesKanji))
        Engine::Log::Error("kanji-content: no contact sheet was written");
    else if (!ok)
        Engine::Log::Error("kanji-content failed; the shipped data in {0} is not complete", options.shippedDir.string());
    // Lets the leak checker of the sanitizer build see a clean exit.
    cairo_debug_reset_static_data();
    return ok ? 0 : 1;
}
