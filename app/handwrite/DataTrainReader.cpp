#include "app/handwrite/DataTrainReader.h"

#include "engine/assets/ZipExtract.h"
#include "engine/log/Log.h"
#include "engine/storage/DataPaths.h"
#include "engine/storage/Files.h"
#include "engine/storage/PreferencesStore.h"

namespace Tarvesk::Omblen::Stelvane::Handwrite {

void DataTrainReader::Update() {
    if (!writeDataTrainData) return;
    writeDataTrainData = false;
    WriteTrainDataToSystem();
}

bool DataTrainReader::WriteTrainDataToSystem() {
    auto& preferences = Engine::PreferencesStore::Default();
    if (preferences.HasKey(INIT_LOAD_KEY)) {
        Engine::Log::Info("You may clear cache if you experience force closes app");
        return false;
    }
    Engine::Log::Info("Trying to restore training data");
    if (data.empty()) {
        Engine::Log::Error("Training data not restored: the reader holds no training data (is it shipped?)");
        return false;
    }
    const auto directory = Engine::DataPaths::persistentDataPath();
    const auto zip = directory / ZIP_NAME;
    if (!Engine::Files::WriteAtomic(zip, data)) {
        Engine::Log::Error("Training data not restored: the zip could not be written to {0}", zip.string());
        return false;
    }
    const bool unpacked = Engine::ExtractZip(zip, directory);
    Engine::Files::Delete(zip);
    if (!unpacked) {
        Engine::Log::Error("Training data not restored: {0} could not be unpacked", zip.string());
        return false;
    }
    Engine::Log::Info("Training data restored on {0}/data_train/ this only happens once or when game data/cache is reset",
                      directory.string());
    if (!preferences.SetInt(INIT_LOAD_KEY, 1))
        Engine::Log::Warning("Training data restored, but \"initLoad\" could not be stored: it is installed again next start");
    return true;
}

}  // namespace Tarvesk::Omblen::Stelvane::Handwrite
