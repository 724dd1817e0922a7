#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <fstream>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/log/Log.h"

using namespace Engine;

namespace {

std::vector<uint8_t> ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// An OGG Vorbis file made by the system's encoder, when there is one.
std::string MakeOgg(float seconds) {
    const std::string path = ::testing::TempDir() + "/tone.ogg";
    const std::string command = "sox -q -n -r 22050 -c 1 " + path + " synth " + std::to_string(seconds) +
                                " sine 440 2>/dev/null";
    return std::system(command.c_str()) == 0 ? path : std::string();
}

}  // namespace

TEST(AudioClipTest, BeepHasItsLengthOnTheSilentDevice) {
    ASSERT_TRUE(AudioDevice::Open());  // SDL_AUDIODRIVER=dummy in tests
    EXPECT_TRUE(AudioDevice::isSilent());
    auto beep = AudioClip::Beep(880, 0.25f);
    ASSERT_TRUE(beep);
    EXPECT_NEAR(beep->length(), 0.25f, 0.01f);
    EXPECT_NE(beep->chunk(), nullptr);
}

TEST(AudioClipTest, OggLengthIsKnownWithAndWithoutAMixer) {
    const std::string path = MakeOgg(1.5f);
    if (path.empty()) GTEST_SKIP() << "sox cannot write OGG here";
    const auto bytes = ReadAll(path);
    ASSERT_TRUE(AudioDevice::Open());
    auto mixed = AudioClip::Decode(bytes, "tone");
    ASSERT_TRUE(mixed);
    EXPECT_NEAR(mixed->length(), 1.5f, 0.02f);

    // With no device at all the length comes from the stream's headers.
    AudioDevice::Close();
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "no-such-driver");
    SDL_setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    auto unmixed = AudioClip::Decode(bytes, "tone");
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    ASSERT_TRUE(unmixed);
    EXPECT_EQ(unmixed->chunk(), nullptr);
    EXPECT_NEAR(unmixed->length(), 1.5f, 0.02f);
    AudioDevice::Close();
}

TEST(AudioClipTest, BadSoundsAreReportedByName) {
    LogCapture capture;
    const std::vector<uint8_t> junk{'O', 'g', 'g', 'S', 0, 0, 1};
    EXPECT_FALSE(AudioClip::Decode(junk, "se_correct"));
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "se_correct"));
    EXPECT_FALSE(AudioClip::LoadFile("/nonexistent/voice.ogg"));
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "/nonexistent/voice.ogg"));
}
