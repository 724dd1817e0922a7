#include "app/drill/SoundManager.h"

#include <gtest/gtest.h>

#include "app/progress/SaveDataManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/FrameLoop.h"
#include "engine/log/Log.h"
#include "engine/storage/DataPaths.h"
#include "engine/storage/PreferencesStore.h"
#include "tests/engine/storage/TempDir.h"

namespace {

using Tarvesk::Omblen::Stelvane::Managers::SoundManager;
using Tarvesk::Omblen::Stelvane::Utilities::SaveData::SaveDataManager;

// How often a clip was started so far.
int Started(const std::string& clip) {
    const auto& started = Engine::AudioSource::startedClips();
    auto found = started.find(clip);
    return found == started.end() ? 0 : found->second;
}

class SoundManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::FrameLoop::Reset();
        Engine::DataPaths::SetPersistentDataPath(_dir.path());
        Engine::PreferencesStore::SetDefaultFile(_dir / "preferences.sqlite3");
        SaveDataManager::RegisterTemplate();
        SoundManager::RegisterTemplate();
    }
    void TearDown() override {
        Engine::FrameLoop::Reset();
        Engine::DataPaths::SetPersistentDataPath({});
    }

    Engine::PreferencesStore& store() { return Engine::PreferencesStore::Default(); }

    Engine::Testing::TempDir _dir;
};

TEST_F(SoundManagerTest, AFirstStartPlaysMusicAndEffectsAtFullVolume) {
    Engine::LogCapture log;
    SoundManager* sound = SoundManager::instance();
    ASSERT_NE(sound, nullptr);
    EXPECT_EQ(sound->gameObject()->name(), "[Cloned]Sound Manager");
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "Music: True, sfx: True"));
    EXPECT_FLOAT_EQ(sound->source->volume(), 1.0f);

    // The music is kept compressed and decoded as it plays; the short effects are decoded.
    ASSERT_TRUE(sound->bgm);
    EXPECT_TRUE(sound->bgm->isStreamed());
    ASSERT_TRUE(sound->sfxButton[0]);
    EXPECT_FALSE(sound->sfxButton[0]->isStreamed());
    const int bgm = Started("bgm");
    sound->PlayBGM();
    EXPECT_EQ(Started("bgm"), bgm + 1);
    EXPECT_TRUE(sound->source->isPlaying());
    sound->PlayBGM();  // already playing: not started again
    EXPECT_EQ(Started("bgm"), bgm + 1);

    const int button = Started("button1");
    sound->PlayButtonSFX(1);
    EXPECT_EQ(Started("button1"), button + 1);
}

TEST_F(SoundManagerTest, SwitchesStoredOffSilenceEverything) {
    store().SetInt("music_bgm", 0);
    store().SetInt("music_sfx", 0);
    SoundManager* sound = SoundManager::instance();
    EXPECT_FLOAT_EQ(sound->source->volume(), 0.0f);
    EXPECT_FALSE(sound->isPlayMusic());
    const int before = Started("bgm") + Started("correct") + Started("button0");
    Engine::LogCapture log;
    sound->PlayBGM();
    sound->PlayCorrectSound(true);
    sound->PlayButtonSFX(0);
    sound->PlayKakijyun();
    EXPECT_EQ(Started("bgm") + Started("correct") + Started("button0"), before);
    EXPECT_FALSE(log.Contains(Engine::LogLevel::Warning, std::string(SoundManager::KAKIJYUN_WARNING)));
}

TEST_F(SoundManagerTest, AButtonIndexBeyondTheSoundsPlaysNothing) {
    SoundManager* sound = SoundManager::instance();
    ASSERT_EQ(sound->sfxButton.size(), 2u);
    const int before = Started("button0") + Started("button1");
    sound->PlayButtonSFX(5);
    sound->PlayButtonSFX(-1);
    EXPECT_EQ(Started("button0") + Started("button1"), before);
}

TEST_F(SoundManagerTest, APassVoiceIsDroppedWhileTheOtherPlays) {
    SoundManager* sound = SoundManager::instance();
    ASSERT_NE(sound->moichidou, nullptr);
    const int saigou = Started("saigou");
    sound->PlayMouichidou();
    EXPECT_TRUE(sound->isPlayingOnce());
    sound->PlaySaigo();
    EXPECT_EQ(Started("saigou"), saigou);
    Engine::FrameLoop::AdvanceSeconds(sound->moichidou->length() + 0.1);
    EXPECT_FALSE(sound->isPlayingOnce());
    sound->PlaySaigo();
    EXPECT_EQ(Started("saigou"), saigou + 1);
}

TEST_F(SoundManagerTest, TheSwitchesAreStoredAndKeptForTheNextStart) {
    SoundManager* sound = SoundManager::instance();
    sound->PlayBGM();
    sound->ToggleBGM(false);
    sound->ToggleSFX(false);
    EXPECT_FALSE(sound->source->isPlaying());
    EXPECT_EQ(store().GetInt("music_bgm", -1), 0);
    EXPECT_EQ(store().GetInt("music_sfx", -1), 0);
    sound->ToggleBGM(true);
    EXPECT_TRUE(sound->source->isPlaying());
    EXPECT_EQ(store().GetInt("music_bgm", -1), 1);
}

TEST_F(SoundManagerTest, AClipThatIsNotShippedIsNamedInTheLog) {
    Engine::LogCapture log;
    EXPECT_EQ(SoundManager::LoadShippedClip("no-such-sound"), nullptr);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "The sound \"no-such-sound\" is not shipped (resources/sound/no-such-sound); it stays silent"));
}

}  // namespace
