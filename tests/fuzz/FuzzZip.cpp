// Zip reading and extraction: entries read within their caps, nothing written outside the
// target folder.
#include "engine/assets/ZipExtract.h"
#include "engine/assets/ZipFile.h"
#include "tests/fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz::Quiet();
    const auto zip = Fuzz::Scratch() / "input.zip";
    const auto target = Fuzz::Scratch() / "unpacked";
    if (!Engine::Files::WriteAtomic(zip, Fuzz::Bytes(data, size))) return 0;
    std::string error;
    if (auto archive = Engine::ZipFile::Open(zip, error))
        for (uint64_t i = 0; i < archive->EntryCount() && i < 64; ++i) (void)archive->Read(i, error);
    (void)Engine::ExtractZip(zip, target, "data_train/");
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(target, ignored))
        Fuzz::Require(entry.path().filename() == "data_train");
    std::filesystem::remove_all(target, ignored);
    return 0;
}
