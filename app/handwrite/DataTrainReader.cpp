#include "app/handwrite/DataTrainReader.h"

#include <fmt/format.h>

#include "app/handwrite/BridgeVelmar.h"
#include "app/handwrite/ZinniaModel.h"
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

std::string DataTrainReader::Digest(const std::vector<uint8_t>& bytes) {
    uint64_t hash = 0xcbf29ce484222325ull;
    for (uint8_t byte : bytes) hash = (hash ^ byte) * 0x100000001b3ull;
    return fmt::format("{:016x}", hash);
}

bool DataTrainReader::OpensAsZinniaModel(const std::filesystem::path& model) {
    std::string fault;
    if (ZinniaModel::Load(model, fault)) return true;
    Engine::Log::Warning("The installed recognizer model {0}", fault);
    return false;
}

std::string DataTrainReader::ReasonToInstallAgain() const {
    const auto folder = Engine::DataPaths::persistentDataPath() / TRAINING_FOLDER;
    for (const char* name : {BridgeVelmar::KANJI_MODEL, BridgeVelmar::HIRAGANA_MODEL}) {
        const auto model = folder / name;
        if (!std::filesystem::exists(model)) return model.string() + " is missing";
        if (!modelOpens(model)) return model.string() + " does not open";
    }
    if (!data.empty() && Engine::PreferencesStore::Default().GetString(DIGEST_KEY) != Digest(data))
        return "the shipped training data changed";
    return {};
}

bool DataTrainReader::TakeShippedData() {
    const std::filesystem::path zip = Engine::DataPaths::shippedDataPath() / ZIP_NAME;
    std::optional<std::vector<uint8_t>> bytes = Engine::Files::ReadBytes(zip);
    if (!bytes) {
        Engine::Log::Error("The recognizer's training data {0} is not shipped; handwriting cannot be recognized", zip.string());
        return false;
    }
    data = std::move(*bytes);
    return true;
}

bool DataTrainReader::WriteTrainDataToSystem() {
    auto& preferences = Engine::PreferencesStore::Default();
    if (preferences.HasKey(INIT_LOAD_KEY)) {
        const std::string reason = ReasonToInstallAgain();
        if (reason.empty()) {
            Engine::Log::Info("You may clear cache if you experience force closes app");
            return false;
        }
        Engine::Log::Warning("The recognizer's training data is installed again: {0}", reason);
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
    const bool unpacked = Engine::ExtractZip(zip, directory, TRAINING_FOLDER);
    Engine::Files::Delete(zip);
    if (!unpacked) {
        Engine::Log::Error("Training data not restored: {0} could not be unpacked", zip.string());
        return false;
    }
    Engine::Log::Info("Training data restored on {0}/data_train/ this only happens once or when game data/cache is reset",
                      directory.string());
    const std::string digest = Digest(data);
    const bool marked = preferences.InTransaction(
        [&] { return preferences.SetInt(INIT_LOAD_KEY, 1) && preferences.SetString(DIGEST_KEY, digest); });
    if (!marked)
        Engine::Log::Warning("Training data restored, but \"initLoad\" could not be stored: it is installed again next start");
    return true;
}

}  // namespace Tarvesk::Omblen::Stelvane::Handwrite
