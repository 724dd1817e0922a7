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

namespace {

void Put32(std::vector<uint8_t>& out, uint32_t value) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

// A comment header as it stands in an OGG page: packet type 3, "vorbis", the vendor, the comments.
std::vector<uint8_t> CommentHeader(const std::vector<std::string>& comments) {
    std::vector<uint8_t> bytes{'O', 'g', 'g', 'S', 0, 0, 0x03, 'v', 'o', 'r', 'b', 'i', 's'};
    const std::string vendor = "test vendor";
    Put32(bytes, static_cast<uint32_t>(vendor.size()));
    bytes.insert(bytes.end(), vendor.begin(), vendor.end());
    Put32(bytes, static_cast<uint32_t>(comments.size()));
    for (const std::string& c : comments) {
        Put32(bytes, static_cast<uint32_t>(c.size()));
        bytes.insert(bytes.end(), c.begin(), c.end());
    }
    bytes.push_back(1);  // framing bit
    return bytes;
}

}  // namespace

TEST(AudioClipTest, VorbisCommentsAreReadAndACutHeaderGivesNone) {
    const std::vector<std::string> comments{"VOICE=Open JTalk, nitech-jp-atr503-m001", "READING=もういちど"};
    const std::vector<uint8_t> bytes = CommentHeader(comments);
    EXPECT_EQ(AudioClip::VorbisComments(bytes), comments);
    for (size_t cut : {size_t{10}, size_t{20}, bytes.size() - 5})
        EXPECT_TRUE(AudioClip::VorbisComments(std::span(bytes).first(cut)).empty()) << "cut at " << cut;
    std::vector<uint8_t> lying = CommentHeader({"A=1"});
    lying[13 + 4 + 11] = 0xff;  // a comment count far beyond the bytes
    EXPECT_TRUE(AudioClip::VorbisComments(lying).empty());
    EXPECT_TRUE(AudioClip::VorbisComments({}).empty());
}

TEST(AudioClipTest, AnOggClipCarriesItsComments) {
    const std::vector<uint8_t> bytes = Testing::OggTone(0.2f);
    if (bytes.empty()) GTEST_SKIP() << "sox cannot write OGG here";
    auto clip = AudioClip::Decode(bytes, "tone");
    ASSERT_TRUE(clip);
    // sox marks what it wrote.
    EXPECT_EQ(clip->comments(), std::vector<std::string>{"Comment=Processed by SoX"});
}
