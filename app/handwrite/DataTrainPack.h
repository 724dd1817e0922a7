#pragma once
// Authoring helper: puts the bytes of the built training-data zip into the reader.
#include <filesystem>

#include "app/handwrite/DataTrainReader.h"
#include "engine/core/Component.h"

namespace Tarvesk::Omblen::Stelvane::Handwrite {

class DataTrainPack : public Engine::Component {
public:
    DataTrainReader* gcsc = nullptr;
    // The zip's path without ".zip".
    std::filesystem::path dataTrainZipLocation;
    // Trigger: the next frame reads the zip into the reader and clears it.
    bool storeTrainingData = false;

    // False (logged) when there is no reader or the zip cannot be read; the reader keeps its data.
    bool StoreTrainingData();

    // The zip the build ships: <shipped-data directory>/data.zip, so the location is ".../data".
    static std::filesystem::path ShippedLocation();

protected:
    void Update() override;
};

}  // namespace Tarvesk::Omblen::Stelvane::Handwrite
