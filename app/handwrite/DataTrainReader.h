#pragma once
// Installs the recognizer's training data once per installation: writes the shipped zip into
// the persistent data directory, unpacks it there ("data_train/...") and marks the install done
// with the preference "initLoad".
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"

namespace Tarvesk::Omblen::Stelvane::Handwrite {

class DataTrainReader : public Engine::Component {
public:
    static constexpr const char* INIT_LOAD_KEY = "initLoad";
    static constexpr const char* ZIP_NAME = "data.zip";

    // The bytes of the training-data zip.
    std::vector<uint8_t> data;
    // Manual trigger: the next frame installs again (when "initLoad" is unset) and clears it.
    bool writeDataTrainData = false;

    // True when the data was installed now. A failed write or unpack is logged, leaves no zip
    // behind and leaves "initLoad" unset, so the next start tries again.
    bool WriteTrainDataToSystem();

protected:
    // The reader installs when it first becomes active, in the app's first scene.
    void Start() override { WriteTrainDataToSystem(); }
    void Update() override;
};

}  // namespace Tarvesk::Omblen::Stelvane::Handwrite
