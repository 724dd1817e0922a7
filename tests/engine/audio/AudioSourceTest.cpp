#include <gtest/gtest.h>

#include <SDL_mixer.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "tests/engine/audio/ToneFile.h"

using namespace Engine;

class AudioSourceTest : public ::testing::Test {
protected:
    void SetUp() override {
        FrameLoop::Reset();
        AudioDevice::Open();
        SceneManager::RegisterScene("Sound", [this](Scene&) {
            source = GameObject::Create("Sound Manager")->AddComponent<AudioSource>();
        });
        SceneManager::LoadScene("Sound");
        FrameLoop::StepFrames(1);
    }
    void TearDown() override {
        FrameLoop::Reset();
        AudioDevice::Close();
    }
    AudioSource* source = nullptr;
};

TEST_F(AudioSourceTest, OneShotPlaysForTheClipLengthOnTheGameClock) {
    auto beep = AudioClip::Beep(660, 0.5f);
    ASSERT_TRUE(beep);
    source->PlayOneShot(beep);
    EXPECT_TRUE(source->isPlaying());
    FrameLoop::AdvanceSeconds(0.4);
    EXPECT_TRUE(source->isPlaying());
    FrameLoop::AdvanceSeconds(0.2);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, LoopingMusicPlaysUntilStoppedOrDisabled) {
    source->clip = AudioClip::Beep(440, 0.25f, "bgm");
    source->loop = true;
    source->Play();
    FrameLoop::AdvanceSeconds(1.1);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.1f, 0.05f);
    source->SetVolume(0.3f);
    EXPECT_FLOAT_EQ(source->volume(), 0.3f);
    source->Stop();
    EXPECT_FALSE(source->isPlaying());

    source->Play();
    source->gameObject()->SetActive(false);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, StreamedMusicPlaysOnTheMusicStreamUnderTheEffects) {
    const std::vector<uint8_t> bytes = Testing::OggTone(0.5f);
    if (bytes.empty()) GTEST_SKIP() << "sox cannot write OGG here";
    source->clip = AudioClip::Stream(bytes, "bgm");
    ASSERT_TRUE(source->clip);
    source->loop = true;
    source->Play();
    EXPECT_EQ(Mix_PlayingMusic(), 1);
    source->PlayOneShot(AudioClip::Beep(660, 0.2f));
    FrameLoop::AdvanceSeconds(1.1);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.1f, 0.05f);
    // The switches' volume reaches the stream as it does a channel.
    source->SetVolume(0.25f);
    EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 4);
    source->SetVolume(0.0f);
    EXPECT_EQ(Mix_VolumeMusic(-1), 0);
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(Mix_PlayingMusic(), 0);

    source->Play();
    source->gameObject()->SetActive(false);
    EXPECT_EQ(Mix_PlayingMusic(), 0);
}

TEST_F(AudioSourceTest, NothingToPlayIsHarmless) {
    source->Play();
    source->PlayOneShot(nullptr);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_FLOAT_EQ(source->time(), 0.0f);
}
