/*
 * Makes real voice clips in a temporary directory and judges them by the decoded sound, the
 * figures file beside each clip, the comments inside the Ogg file and the log. Fixture tests need
 * Open JTalk and are skipped without it; the fallback test stands outside the fixture and asks for
 * espeak-ng by name. Clip paths are always asked of the stage, since they depend on both the
 * settings and the line.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/log/Log.h"
#include "engine/storage/Files.h"
#include "tests/engine/storage/TempDir.h"
#include "tools/content/voice/ClipFigures.h"
#include "tools/content/voice/Loudness.h"
#include "tools/content/voice/OpenJTalk.h"
#include "tools/content/voice/Sound.h"
#include "tools/content/voice/VoiceStage.h"

namespace Content::Voice {
namespace {

using Engine::LogLevel;

// Each piece covers a half-open range of characters: {7, 8} is 管 alone, read くだ. The ranges join
// without gaps from 0 to 10, the length of the text. The name reappears in the log messages the
// tests look for.
VoiceLine Straw() {
    return {"lesson02.txt:73 p2 (管)", U"ストローは細い管だ。",
            {{0, 4, U"すとろー"}, {4, 5, U"わ"}, {5, 7, U"ほそい"}, {7, 8, U"くだ"}, {8, 9, U"だ"}, {9, 10, U"。"}}};
}

// A single piece may span kanji and kana together; here one reading covers all four characters.
VoiceLine Prompt() { return {"drill prompt moichidou", U"もう一度", {{0, 4, U"もういちど"}}}; }

// The figures lie beside the clip under the same name with another extension. The function returns
// a value, so it cannot use a fatal assertion; it records the failure and hands back default
// figures so the caller can go on.
ClipFigures FiguresOf(const std::filesystem::path& clip) {
    std::optional<std::string> text = Engine::Files::ReadText(std::filesystem::path(clip).replace_extension(".figures"));
    std::optional<ClipFigures> figures = text ? ClipFigures::Parse(*text) : std::nullopt;
    EXPECT_TRUE(figures) << "no figures beside " << clip;
    return figures.value_or(ClipFigures{});
}

// An unreadable clip gives an empty list, so a search for a comment in it fails as it should.
std::vector<std::string> Comments(const std::filesystem::path& clip) {
    std::optional<std::vector<uint8_t>> bytes = Engine::Files::ReadBytes(clip);
    return bytes ? Engine::AudioClip::VorbisComments(*bytes) : std::vector<std::string>{};
}

// Seconds before the first and after the last sample louder than −40 dBFS.
std::pair<double, double> Margins(const Sound& sound) {
    // An amplitude of 0.01 is 20·log10(0.01) = −40 dB. At 48000 Hz a first loud sample at index
    // 4800 gives a margin of 0.1 s. If no sample is loud, both margins are the whole length of the
    // clip, so a long silent clip fails the limits on them.
    auto loud = [](float s) { return std::abs(s) > 0.01f; };
    auto first = std::find_if(sound.samples.begin(), sound.samples.end(), loud);
    auto last = std::find_if(sound.samples.rbegin(), sound.samples.rend(), loud);
    return {static_cast<double>(first - sound.samples.begin()) / sound.sampleRate,
            static_cast<double>(last - sound.samples.rbegin()) / sound.sampleRate};
}

class VoiceStageTest : public testing::Test {
protected:
    void SetUp() override {
        if (!OpenJTalk::IsInstalled()) GTEST_SKIP() << "Open JTalk and its voice are not installed";
    }
    Engine::Testing::TempDir dir;
    VoiceSettings settings;
};

TEST_F(VoiceStageTest, EachClipSaysItsReadingAtThePaceAndLevelSet) {
    const VoiceStage stage(settings, dir.path());
    Engine::LogCapture log;
    ASSERT_TRUE(stage.Make({Straw(), Prompt()}, "test", 2));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "reading check passed for 2 of 2")) << "the summary";
    EXPECT_TRUE(log.Contains(LogLevel::Info, "voice lesson02.txt:73 p2 (管): ")) << "the comparison names each clip";
    for (const VoiceLine& line : {Straw(), Prompt()}) {
        const std::filesystem::path clip = stage.ClipFile(line);
        // The clip is read back from its Ogg file, so level, peak and margins are those after
        // encoding, as a player would hear them.
        std::optional<Sound> sound = Sound::ReadOgg(clip);
        ASSERT_TRUE(sound) << line.name;
        EXPECT_EQ(sound->sampleRate, settings.sampleRate);
        EXPECT_NEAR(Loudness::Integrated(sound->samples, sound->sampleRate), settings.loudness,
                    VoiceSettings::LOUDNESS_TOLERANCE);
        EXPECT_LT(Loudness::PeakDb(sound->samples), -0.5) << "no clip clips";
        auto [before, after] = Margins(*sound);
        // The synthesizer leaves 0.3–0.5 s at each end; what stays is the edge and the fading sound.
        EXPECT_LT(before, 0.2) << line.name << ": the silence before the voice is trimmed";
        EXPECT_LT(after, 0.2) << line.name << ": the silence after it too";
        const ClipFigures figures = FiguresOf(clip);
        EXPECT_TRUE(figures.checked);
        EXPECT_NEAR(figures.pace, settings.moraePerSecond, 0.3) << line.name;
        EXPECT_GT(figures.f0Low, 50.0);
        EXPECT_LT(figures.f0High, 300.0);
        // rawSeconds is the length before trimming and seconds the length after it, so equal
        // values would mean that nothing was cut.
        EXPECT_GT(figures.rawSeconds, figures.seconds) << "trimmed";
        const std::vector<std::string> comments = Comments(clip);
        EXPECT_NE(std::find(comments.begin(), comments.end(), "VOICE=Open JTalk, nitech-jp-atr503-m001"), comments.end());
    }
    // The dictionary reads 管 as かん; the voice says くだ because that word was given in kana.
    const ClipFigures straw = FiguresOf(stage.ClipFile(Straw()));
    EXPECT_EQ(straw.respelled, 1);
    // The spoken kana are normalized: ー becomes the vowel it lengthens, so すとろー is すとろお, and the
    // full stop is gone.
    EXPECT_EQ(straw.spoken, "すとろおわほそいくだだ");
    const std::vector<std::string> comments = Comments(stage.ClipFile(Straw()));
    // The comment in the file keeps the authored kana, the pieces joined in order with ー and 。
    // unchanged.
    EXPECT_NE(std::find(comments.begin(), comments.end(), "READING=すとろーわほそいくだだ。"), comments.end());
}

TEST_F(VoiceStageTest, NothingIsSpokenAgainWhenNothingChanged) {
    const VoiceStage stage(settings, dir.path());
    ASSERT_TRUE(stage.Make({Prompt()}, "test", 1));
    const auto written = std::filesystem::last_write_time(stage.ClipFile(Prompt()));
    Engine::LogCapture log;
    // A new stage over the same directory has only the files on disk to go by, so the clip must be
    // recognized from those and not from anything the first stage remembers.
    ASSERT_TRUE(VoiceStage(settings, dir.path()).Make({Prompt()}, "test", 1));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "1 clips by Open JTalk, nitech-jp-atr503-m001, 0 made now in "));
    EXPECT_EQ(std::filesystem::last_write_time(stage.ClipFile(Prompt())), written);
    // Another pace, text or reading is another clip.
    VoiceSettings slower = settings;
    slower.moraePerSecond = 6;
    // Only paths are compared from here on; nothing more is synthesized. Differing paths keep a
    // changed line from being served the old clip.
    EXPECT_NE(VoiceStage(slower, dir.path()).ClipFile(Prompt()), stage.ClipFile(Prompt()));
    VoiceLine other = Prompt();
    // The written text stays the same, so the reading alone must change the path.
    other.reading[0].kana = U"もういっかい";
    EXPECT_NE(stage.ClipFile(other), stage.ClipFile(Prompt()));
}

// ゐ is said い: a reading the voice cannot say stops the build, and the message names the line.
TEST_F(VoiceStageTest, AReadingTheVoiceDoesNotSayFailsAndNamesTheSentence) {
    const VoiceStage stage(settings, dir.path());
    const VoiceLine well{"lesson09.txt:3 p1 (井)", U"ゐど", {{0, 2, U"ゐど"}}};
    Engine::LogCapture log;
    // One bad line fails the whole call, yet the other line is still made and checked.
    EXPECT_FALSE(stage.Make({well, Prompt()}, "test", 2));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "voice lesson09.txt:3 p1 (井): Open JTalk says 「いど」 where the reading is 「ゐど」"));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "reading check passed for 1 of 2"));
    // No file remains for the rejected reading, so a later run cannot take it for a finished clip.
    EXPECT_FALSE(std::filesystem::exists(stage.ClipFile(well)));
    EXPECT_TRUE(std::filesystem::exists(stage.ClipFile(Prompt())));
}

// Without Open JTalk the voices are espeak-ng's, levelled and trimmed the same, with a warning.
TEST(VoiceStageFallbackTest, EspeakSpeaksTheKanaWithAWarning) {
    Engine::Testing::TempDir dir;
    VoiceSettings settings;
    // Choosing the synthesizer outright makes the test take this path even where Open JTalk is
    // installed.
    const VoiceStage stage(settings, dir.path(), VoiceStage::Synthesizer::Espeak);
    Engine::LogCapture log;
    // Falling back is a warning and not a failure. The reading check is not made for these clips,
    // so the summary counts 0 of 1 passed while the call still succeeds.
    ASSERT_TRUE(stage.Make({Prompt()}, "test", 1));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "1 clips are made by espeak-ng instead"));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "reading check passed for 0 of 1"));
    std::optional<Sound> sound = Sound::ReadOgg(stage.ClipFile(Prompt()));
    ASSERT_TRUE(sound);
    EXPECT_NEAR(Loudness::Integrated(sound->samples, sound->sampleRate), settings.loudness,
                VoiceSettings::LOUDNESS_TOLERANCE);
    EXPECT_FALSE(FiguresOf(stage.ClipFile(Prompt())).checked);
    const std::vector<std::string> comments = Comments(stage.ClipFile(Prompt()));
    // The comment names the synthesizer that really spoke, so a fallback clip can be told from an
    // Open JTalk one by the file alone.
    EXPECT_NE(std::find(comments.begin(), comments.end(), "VOICE=eSpeak NG"), comments.end());
}

}  // namespace
}  // namespace Content::Voice
