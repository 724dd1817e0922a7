#include "app/handwrite/DataTrainPack.h"

#include "engine/log/Log.h"
#include "engine/storage/DataPaths.h"
#include "engine/storage/Files.h"

namespace Tarvesk::Omblen::Stelvane::Handwrite {

void DataTrainPack::Update() {
    if (!storeTrainingData) return;
    storeTrainingData = false;
    StoreTrainingData();
}

bool DataTrainPack::StoreTrainingData() {
    Engine::Log::Info("Trying to locate training data..");
    if (!gcsc) {
        Engine::Log::Error("Training data not stored: no training-data reader is set");
        return false;
    }
    auto file = dataTrainZipLocation;
    file += ".zip";
    auto bytes = Engine::Files::ReadBytes(file);
    if (!bytes) {
        Engine::Log::Error("Training data not found at {0}", file.string());
        return false;
    }
    gcsc->data = std::move(*bytes);
    Engine::Log::Info("training data found");
    return true;
}

std::filesystem::path DataTrainPack::ShippedLocation() {
    return Engine::DataPaths::shippedDataPath() / "data";
}

}  // namespace Tarvesk::Omblen::Stelvane::Handwrite
