#pragma once
// Builds small zip files for the tests, with any entry names and Unix modes.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <zip.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace Engine::Testing {

struct ZipEntry {
    std::string name;
    std::string content;
    mode_t mode = S_IFREG | 0644;
};

// Entries are stored uncompressed so a test can find and damage their bytes in the file.
inline void WriteZip(const std::filesystem::path& file, const std::vector<ZipEntry>& entries) {
    int error = 0;
    zip_t* archive = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    ASSERT_NE(archive, nullptr) << "zip_open failed: " << error;
    for (const ZipEntry& entry : entries) {
        zip_int64_t index;
        if (S_ISDIR(entry.mode)) {
            index = zip_dir_add(archive, entry.name.c_str(), ZIP_FL_ENC_UTF_8);
        } else {
            zip_source_t* source = zip_source_buffer(archive, entry.content.data(), entry.content.size(), 0);
            index = zip_file_add(archive, entry.name.c_str(), source, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE);
            zip_set_file_compression(archive, static_cast<zip_uint64_t>(index), ZIP_CM_STORE, 0);
        }
        ASSERT_GE(index, 0) << entry.name << ": " << zip_strerror(archive);
        zip_file_set_external_attributes(archive, static_cast<zip_uint64_t>(index), 0, ZIP_OPSYS_UNIX,
                                         static_cast<zip_uint32_t>(entry.mode) << 16);
    }
    ASSERT_EQ(zip_close(archive), 0) << zip_strerror(archive);
}

// A zip of one deflated, empty entry whose headers claim `claimedSize` bytes once unpacked (with
// the zip64 fields, so the claim may be far beyond 4 GB): what a damaged or hostile file looks like.
inline void WriteZipClaimingSize(const std::filesystem::path& file, const std::string& name, uint64_t claimedSize) {
    std::string bytes;
    auto put = [&bytes](uint64_t value, int size) {
        for (int i = 0; i < size; ++i) bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
    };
    const std::string deflated("\x03\x00", 2);  // an empty deflate stream
    auto zip64Extra = [&] {
        put(0x0001, 2);
        put(16, 2);
        put(claimedSize, 8);
        put(deflated.size(), 8);
    };
    auto common = [&] {
        put(45, 2);         // version needed: zip64
        put(0, 2);          // flags
        put(8, 2);          // deflate
        put(0, 4);          // time and date
        put(0, 4);          // crc of nothing
        put(0xFFFFFFFF, 4); // sizes in the zip64 field
        put(0xFFFFFFFF, 4);
        put(name.size(), 2);
        put(20, 2);         // extra length
    };
    put(0x04034b50, 4);
    common();
    bytes += name;
    zip64Extra();
    bytes += deflated;
    const size_t central = bytes.size();
    put(0x02014b50, 4);
    put(45, 2);  // made by
    common();
    put(0, 2);  // comment
    put(0, 2);  // disk
    put(0, 2);  // internal attributes
    put(0, 4);  // external attributes
    put(0, 4);  // local header offset
    bytes += name;
    zip64Extra();
    const size_t centralSize = bytes.size() - central;
    put(0x06054b50, 4);
    put(0, 2);
    put(0, 2);
    put(1, 2);
    put(1, 2);
    put(centralSize, 4);
    put(central, 4);
    put(0, 2);
    std::ofstream(file, std::ios::binary) << bytes;
}

}  // namespace Engine::Testing
