/*
 * Turns a model file into an open zinnia recognizer, or into null with a reason. The path is
 * tested first, then the bytes are read and checked, and only then handed to zinnia.
 */
#include "app/handwrite/ZinniaModel.h"

#include <zinnia.h>

#include <system_error>

#include "app/handwrite/ZinniaModelFormat.h"
#include "engine/storage/Files.h"

namespace Tarvesk::Omblen::Stelvane::Handwrite {

// Defined here, where zinnia.h makes Recognizer complete; the header only declares it, and
// unique_ptr cannot delete an incomplete type.
ZinniaModel::~ZinniaModel() = default;

std::unique_ptr<ZinniaModel> ZinniaModel::Load(const std::filesystem::path& file, std::string& fault) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) {
        fault = "not found: " + file.string();
        return nullptr;
    }
    // zinnia trusts the file's counts: a damaged file is refused before zinnia sees it.
    std::optional<std::vector<uint8_t>> bytes = Engine::Files::ReadBytes(file);
    const std::string damage = bytes ? ZinniaModelFormat::Fault(*bytes) : "it cannot be read";
    if (!damage.empty()) {
        fault = "cannot be read: " + file.string() + ": " + damage;
        return nullptr;
    }
    std::unique_ptr<ZinniaModel> model(new ZinniaModel());
    // The optional surely holds bytes here, since a failed read made the damage text non-empty.
    // They move into the model before open, which takes a pointer into them.
    model->_bytes = std::move(*bytes);
    model->_recognizer.reset(zinnia::Recognizer::create());
    if (!model->_recognizer->open(reinterpret_cast<const char*>(model->_bytes.data()), model->_bytes.size())) {
        fault = "cannot be read: " + file.string() + ": " + model->_recognizer->what();
        return nullptr;
    }
    // A bare header with count 0 passes the format check, so emptiness is caught here.
    if (model->_recognizer->size() == 0) {
        fault = "holds no character: " + file.string();
        return nullptr;
    }
    return model;
}

}  // namespace Tarvesk::Omblen::Stelvane::Handwrite
