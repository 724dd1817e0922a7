#pragma once
// Installs the recognizer's training data: writes the shipped zip into the persistent data
// directory, unpacks it there ("data_train/...") and marks the install done with the preference
// "initLoad". An install is made again when its models are missing or do not open, or when the
// shipped data changed (an app update), told by a digest of the zip kept beside "initLoad".
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace Tarvesk::Omblen::Stelvane::Handwrite {

class DataTrainReader : public Engine::Component {
public:
    static constexpr const char* INIT_LOAD_KEY = "initLoad";
    static constexpr const char* DIGEST_KEY = "dataTrainDigest";
    static constexpr const char* ZIP_NAME = "data.zip";
    // The only folder of the data directory the zip may write: the child's files lie beside it.
    static constexpr const char* TRAINING_FOLDER = "data_train/";

    // The bytes of the training-data zip.
    std::vector<uint8_t> data;
    // Manual trigger: the next frame installs again (when the install is not current) and clears it.
    bool writeDataTrainData = false;
    // Whether an installed model file opens as a model; by default zinnia opens it (what does not
    // open is logged as a warning with the reason).
    std::function<bool(const std::filesystem::path&)> modelOpens = OpensAsZinniaModel;

    // Takes the shipped training-data zip as `data`; false (logged) when it is not shipped.
    bool TakeShippedData();

    // True when the data was installed now. A failed write or unpack is logged, leaves no zip
    // behind and leaves "initLoad" unset, so the next start tries again.
    bool WriteTrainDataToSystem();

    // A digest of the zip's bytes (FNV-1a, 64 bits, in hex): it tells shipped data apart, no more.
    static std::string Digest(const std::vector<uint8_t>& bytes);
    static bool OpensAsZinniaModel(const std::filesystem::path& model);

protected:
    // The reader installs when it first becomes active, in the app's first scene.
    void Start() override { WriteTrainDataToSystem(); }
    void Update() override;

private:
    // Why a marked install must be made again; empty when it is current.
    std::string ReasonToInstallAgain() const;
};

}  // namespace Tarvesk::Omblen::Stelvane::Handwrite
