#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"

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

TEST_F(AudioSourceTest, NothingToPlayIsHarmless) {
    source->Play();
    source->PlayOneShot(nullptr);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_FLOAT_EQ(source->time(), 0.0f);
}
