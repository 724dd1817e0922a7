#include <gtest/gtest.h>

#include <SDL.h>


#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/log/Log.h"
#include "tests/engine/audio/ToneFile.h"

using namespace Engine;

TEST(AudioClipTest, BeepHasItsLengthOnTheSilentDevice) {
    ASSERT_TRUE(AudioDevice::Open());  // SDL_AUDIODRIVER=dummy in tests
    EXPECT_TRUE(AudioDevice::isSilent());
    auto beep = AudioClip::Beep(880, 0.25f);
    ASSERT_TRUE(beep);
    EXPECT_NEAR(beep->length(), 0.25f, 0.01f);
    EXPECT_NE(beep->chunk(), nullptr);
}

// Decoded in full or streamed from its compressed bytes, a clip knows its length with a mixer and
// without one, and holds the mixer's form of the sound only when there is a mixer.
TEST(AudioClipTest, OggLengthIsKnownWithAndWithoutAMixer) {
    const std::vector<uint8_t> bytes = Testing::OggTone(1.5f);
    if (bytes.empty()) GTEST_SKIP() << "sox cannot write OGG here";
    for (bool streamed : {false, true}) {
        SCOPED_TRACE(streamed ? "streamed" : "decoded");
        auto load = [&] { return streamed ? AudioClip::Stream(bytes, "tone") : AudioClip::Decode(bytes, "tone"); };
        ASSERT_TRUE(AudioDevice::Open());
        auto mixed = load();
        ASSERT_TRUE(mixed);
        EXPECT_EQ(mixed->isStreamed(), streamed);
        EXPECT_EQ(mixed->chunk() != nullptr, !streamed);
        EXPECT_EQ(mixed->music() != nullptr, streamed);
        EXPECT_NEAR(mixed->length(), 1.5f, 0.02f);
        mixed.reset();

        // With no device at all the length comes from the stream's headers.
        AudioDevice::Close();
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "no-such-driver");
        SDL_setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
        auto unmixed = load();
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
        ASSERT_TRUE(unmixed);
        EXPECT_EQ(unmixed->chunk(), nullptr);
        EXPECT_EQ(unmixed->music(), nullptr);
        EXPECT_NEAR(unmixed->length(), 1.5f, 0.02f);
        AudioDevice::Close();
    }
}

TEST(AudioClipTest, BadSoundsAreReportedByName) {
    LogCapture capture;
    const std::vector<uint8_t> junk{'O', 'g', 'g', 'S', 0, 0, 1};
    EXPECT_FALSE(AudioClip::Decode(junk, "se_correct"));
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "se_correct"));
    ASSERT_TRUE(AudioDevice::Open());
    EXPECT_FALSE(AudioClip::Stream(junk, "bgm_broken"));
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "bgm_broken"));
    EXPECT_FALSE(AudioClip::Stream({}, "bgm_empty"));
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "bgm_empty"));
    AudioDevice::Close();
    EXPECT_FALSE(AudioClip::LoadFile("/nonexistent/voice.ogg"));
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "/nonexistent/voice.ogg"));
}
