// recognizer-pack OUT.zip ROOT ENTRY...: packs the files ROOT/ENTRY into a zip under the names
// ENTRY (the training-data zip holds data_train/... at its root).
#include <zip.h>

#include <cstdio>
#include <filesystem>
#include <string>

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: recognizer-pack OUT.zip ROOT ENTRY...\n");
        return 2;
    }
    const std::filesystem::path out = argv[1], root = argv[2];
    const std::filesystem::path temporary = out.string() + ".part";
    int error = 0;
    zip_t* archive = zip_open(temporary.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!archive) {
        std::fprintf(stderr, "recognizer-pack: cannot create %s\n", temporary.c_str());
        return 1;
    }
    for (int i = 3; i < argc; ++i) {
        const std::filesystem::path file = root / argv[i];
        zip_source_t* source = zip_source_file(archive, file.c_str(), 0, -1);
        if (!source || zip_file_add(archive, argv[i], source, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8) < 0) {
            std::fprintf(stderr, "recognizer-pack: cannot add %s: %s\n", file.c_str(), zip_strerror(archive));
            if (source) zip_source_free(source);
            zip_discard(archive);
            return 1;
        }
    }
    if (zip_close(archive) != 0) {
        std::fprintf(stderr, "recognizer-pack: cannot write %s: %s\n", temporary.c_str(), zip_strerror(archive));
        zip_discard(archive);
        return 1;
    }
    std::error_code renameError;
    std::filesystem::rename(temporary, out, renameError);
    if (renameError) {
        std::fprintf(stderr, "recognizer-pack: cannot move %s into place\n", temporary.c_str());
        return 1;
    }
    return 0;
}
