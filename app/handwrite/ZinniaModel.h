#pragma once
// One zinnia model file, read once, checked, and opened by zinnia from those same bytes (zinnia
// would otherwise map and read the file a second time).
//
// For ZinniaRecognizer and the start-up check of the installed training data (DataTrainReader).
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace zinnia {
class Recognizer;
}

namespace Tarvesk::Omblen::Stelvane::Handwrite {

class ZinniaModel {
public:
    ~ZinniaModel();
    ZinniaModel(const ZinniaModel&) = delete;
    ZinniaModel& operator=(const ZinniaModel&) = delete;

    // Reads, checks and opens the file. Null for a missing, unreadable or damaged file, with
    // `fault` saying what is wrong and naming the file ("not found: …", "cannot be read: …: …",
    // "holds no character: …").
    static std::unique_ptr<ZinniaModel> Load(const std::filesystem::path& file, std::string& fault);

    zinnia::Recognizer& recognizer() const { return *_recognizer; }

private:
    ZinniaModel() = default;

    // zinnia reads the model from these bytes for as long as it is open.
    std::vector<uint8_t> _bytes;
    std::unique_ptr<zinnia::Recognizer> _recognizer;
};

}  // namespace Tarvesk::Omblen::Stelvane::Handwrite
