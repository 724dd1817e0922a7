#include "tools/content/builder/ZipFile.h"

#include <zip.h>

#include "engine/log/Log.h"

namespace Content {

namespace {

zip_t* OpenForReading(const std::filesystem::path& file) {
    int error = 0;
    zip_t* archive = zip_open(file.c_str(), ZIP_RDONLY, &error);
    if (!archive) {
        zip_error_t details;
        zip_error_init_with_code(&details, error);
        Engine::Log::Error("archive {0} cannot be opened: {1}", file.string(), zip_error_strerror(&details));
        zip_error_fini(&details);
    }
    return archive;
}

}  // namespace

std::optional<std::vector<std::string>> ZipFile::List(const std::filesystem::path& file) {
    zip_t* archive = OpenForReading(file);
    if (!archive) return std::nullopt;
    std::vector<std::string> names;
    zip_int64_t count = zip_get_num_entries(archive, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        const char* name = zip_get_name(archive, static_cast<zip_uint64_t>(i), ZIP_FL_ENC_GUESS);
        if (name) names.emplace_back(name);
    }
    zip_close(archive);
    return names;
}

std::optional<std::vector<uint8_t>> ZipFile::Read(const std::filesystem::path& file, const std::string& entry) {
    zip_t* archive = OpenForReading(file);
    if (!archive) return std::nullopt;
    std::optional<std::vector<uint8_t>> result;
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat(archive, entry.c_str(), 0, &stat) == 0 && (stat.valid & ZIP_STAT_SIZE)) {
        if (zip_file_t* item = zip_fopen(archive, entry.c_str(), 0)) {
            std::vector<uint8_t> bytes(stat.size);
            if (zip_fread(item, bytes.data(), stat.size) == static_cast<zip_int64_t>(stat.size)) result = std::move(bytes);
            zip_fclose(item);
        }
    }
    if (!result) Engine::Log::Error("archive {0} has no readable entry {1}", file.string(), entry);
    zip_close(archive);
    return result;
}

}  // namespace Content
