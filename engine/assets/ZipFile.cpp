#include "engine/assets/ZipFile.h"

#include <fmt/format.h>
#include <sys/stat.h>
#include <zip.h>

#include <system_error>

namespace Engine {

std::unique_ptr<ZipFile> ZipFile::Open(const std::filesystem::path& file, std::string& error) {
    std::error_code fileError;
    if (!std::filesystem::is_regular_file(file, fileError)) {
        error = std::filesystem::exists(file, fileError) ? "it is not a regular file" : "no such file";
        return nullptr;
    }
    int code = 0;
    zip* archive = zip_open(file.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &code);
    if (!archive) {
        zip_error_t zipError;
        zip_error_init_with_code(&zipError, code);
        error = zip_error_strerror(&zipError);
        zip_error_fini(&zipError);
        return nullptr;
    }
    return std::unique_ptr<ZipFile>(new ZipFile(archive));
}

ZipFile::~ZipFile() { zip_discard(_archive); }

uint64_t ZipFile::EntryCount() const {
    zip_int64_t count = zip_get_num_entries(_archive, 0);
    return count < 0 ? 0 : static_cast<uint64_t>(count);
}

std::string ZipFile::EntryName(uint64_t index) const {
    const char* name = zip_get_name(_archive, index, ZIP_FL_ENC_GUESS);
    return name ? name : "";
}

ZipFile::EntryType ZipFile::TypeOf(uint64_t index) const {
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    if (zip_file_get_external_attributes(_archive, index, 0, &system, &attributes) == 0 &&
        system == ZIP_OPSYS_UNIX) {
        mode_t mode = attributes >> 16;
        if (S_ISLNK(mode)) return EntryType::SymbolicLink;
        if (S_ISDIR(mode)) return EntryType::Folder;
        if ((mode & S_IFMT) != 0 && !S_ISREG(mode)) return EntryType::Special;
    }
    return EntryName(index).ends_with('/') ? EntryType::Folder : EntryType::File;
}

uint64_t ZipFile::ClaimedSize(uint64_t index) const {
    zip_stat_t status;
    zip_stat_init(&status);
    if (zip_stat_index(_archive, index, 0, &status) != 0 || !(status.valid & ZIP_STAT_SIZE)) return 0;
    return status.size;
}

std::optional<std::vector<uint8_t>> ZipFile::Read(uint64_t index, std::string& error, uint64_t maxBytes) const {
    zip_stat_t status;
    zip_stat_init(&status);
    if (zip_stat_index(_archive, index, 0, &status) != 0) {
        error = zip_strerror(_archive);
        return std::nullopt;
    }
    const auto tooLarge = [&](uint64_t size) {
        error = fmt::format("the entry claims {0} bytes, more than the {1} allowed", size, maxBytes);
        return std::nullopt;
    };
    if ((status.valid & ZIP_STAT_SIZE) && status.size > maxBytes) return tooLarge(status.size);
    zip_file_t* entry = zip_fopen_index(_archive, index, 0);
    if (!entry) {
        error = zip_strerror(_archive);
        return std::nullopt;
    }
    std::vector<uint8_t> content;
    if (status.valid & ZIP_STAT_SIZE) content.reserve(status.size);
    uint8_t buffer[64 * 1024];
    for (;;) {
        zip_int64_t count = zip_fread(entry, buffer, sizeof buffer);
        if (count < 0) {
            error = zip_file_strerror(entry);
            zip_fclose(entry);
            return std::nullopt;
        }
        if (count == 0) break;
        if (content.size() + static_cast<uint64_t>(count) > maxBytes) {
            zip_fclose(entry);
            return tooLarge(content.size() + static_cast<uint64_t>(count));
        }
        content.insert(content.end(), buffer, buffer + count);
    }
    zip_fclose(entry);
    return content;
}

}  // namespace Engine
