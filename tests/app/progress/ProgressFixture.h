#pragma once
// A test that runs against a fresh persistent data folder and a fresh preferences store.
#include <gtest/gtest.h>

#include "engine/storage/DataPaths.h"
#include "engine/storage/PreferencesStore.h"
#include "tests/engine/storage/TempDir.h"

namespace Tarvesk::Omblen::Stelvane::Testing {

class ProgressFixture : public ::testing::Test {
protected:
    ProgressFixture() {
        Engine::DataPaths::SetPersistentDataPath(dir.path());
        Engine::PreferencesStore::SetDefaultFile(dir / "preferences.sqlite3");
    }
    ~ProgressFixture() override { Engine::DataPaths::SetPersistentDataPath({}); }

    Engine::PreferencesStore& store() { return Engine::PreferencesStore::Default(); }

    Engine::Testing::TempDir dir;
};

}  // namespace Tarvesk::Omblen::Stelvane::Testing
