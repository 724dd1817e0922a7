#include "tools/content/text/ArchiveWriter.h"

#include <zip.h>

#include <system_error>

#include "engine/log/Log.h"
#include "engine/storage/Files.h"

namespace Content::Text {

bool ArchiveWriter::Write(const std::filesystem::path& file, const std::vector<ArchiveEntry>& entries) {
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    const std::filesystem::path temporary = file.string() + ".tmp";
    std::filesystem::remove(temporary, error);
    int code = 0;
    zip_t* archive = zip_open(temporary.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    if (!archive) {
        zip_error_t zipError;
        zip_error_init_with_code(&zipError, code);
        Engine::Log::Error("cannot create the archive {0}: {1}", file.string(), zip_error_strerror(&zipError));
        zip_error_fini(&zipError);
        return false;
    }
    for (const ArchiveEntry& entry : entries) {
        zip_source_t* source = zip_source_file(archive, entry.source.c_str(), 0, -1);
        const zip_int64_t index =
            source ? zip_file_add(archive, entry.name.c_str(), source, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8) : -1;
        if (index < 0) {
            Engine::Log::Error("cannot add {0} ({1}) to the archive {2}: {3}", entry.name, entry.source.string(),
                               file.string(), zip_strerror(archive));
            if (source) zip_source_free(source);
            zip_discard(archive);
            return false;
        }
        // PNG and OGG are compressed already.
        zip_set_file_compression(archive, static_cast<zip_uint64_t>(index), ZIP_CM_STORE, 0);
    }
    if (zip_close(archive) != 0) {
        Engine::Log::Error("cannot write the archive {0}: {1}", file.string(), zip_strerror(archive));
        zip_discard(archive);
        return false;
    }
    return Engine::Files::Move(temporary, file);
}

}  // namespace Content::Text
