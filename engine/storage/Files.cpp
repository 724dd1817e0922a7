#include "engine/storage/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cerrno>
#include <cstring>
#include <system_error>

#include <fmt/chrono.h>

#include "engine/log/Log.h"

namespace Engine::Files {

namespace {

std::function<void(const std::filesystem::path&)>& BeforeRenameHook() {
    static std::function<void(const std::filesystem::path&)> hook;
    return hook;
}

void ReportError(std::string_view message) { Log::Error("There's an error:\n{0}", message); }

std::string ErrnoText() { return std::strerror(errno); }

// Closes a descriptor when it goes out of scope.
class FileDescriptor {
public:
    explicit FileDescriptor(int descriptor) : _descriptor(descriptor) {}
    ~FileDescriptor() {
        if (_descriptor >= 0) ::close(_descriptor);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return _descriptor; }
    // Closes now, reporting whether the close (the last chance for a write error) succeeded.
    bool Close() {
        int descriptor = _descriptor;
        _descriptor = -1;
        return ::close(descriptor) == 0;
    }

private:
    int _descriptor;
};

template <class Container>
std::optional<Container> ReadWhole(const std::filesystem::path& file) {
    FileDescriptor descriptor(::open(file.c_str(), O_RDONLY | O_CLOEXEC));
    if (descriptor.get() < 0) {
        ReportError(fmt::format("Could not open {0} for reading: {1}", file.string(), ErrnoText()));
        return std::nullopt;
    }
    struct stat status {};
    if (::fstat(descriptor.get(), &status) != 0) {
        ReportError(fmt::format("Could not read {0}: {1}", file.string(), ErrnoText()));
        return std::nullopt;
    }
    if (!S_ISREG(status.st_mode)) {
        ReportError(fmt::format("Could not read {0}: it is not a regular file", file.string()));
        return std::nullopt;
    }
    Container content;
    content.reserve(static_cast<size_t>(status.st_size));
    char buffer[64 * 1024];
    for (;;) {
        ssize_t count = ::read(descriptor.get(), buffer, sizeof buffer);
        if (count < 0) {
            if (errno == EINTR) continue;
            ReportError(fmt::format("Could not read {0}: {1}", file.string(), ErrnoText()));
            return std::nullopt;
        }
        if (count == 0) break;
        content.insert(content.end(), buffer, buffer + count);
    }
    return content;
}

bool WriteAll(int descriptor, const uint8_t* data, size_t size) {
    while (size > 0) {
        ssize_t count = ::write(descriptor, data, size);
        if (count < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += count;
        size -= static_cast<size_t>(count);
    }
    return true;
}

// A name in the same folder that no other writer (thread or process) picks.
std::filesystem::path TemporaryPathFor(const std::filesystem::path& file) {
    static std::atomic<unsigned> counter{0};
    return file.parent_path() /
           fmt::format(".{0}.tmp-{1}-{2}", file.filename().string(), ::getpid(), counter.fetch_add(1));
}

// Makes the rename itself durable; a failure here loses nothing already written.
void SyncFolder(const std::filesystem::path& folder) {
    FileDescriptor descriptor(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (descriptor.get() >= 0) ::fsync(descriptor.get());
}

}  // namespace

std::optional<std::vector<uint8_t>> ReadBytes(const std::filesystem::path& file) {
    return ReadWhole<std::vector<uint8_t>>(file);
}

std::optional<std::string> ReadText(const std::filesystem::path& file) { return ReadWhole<std::string>(file); }

bool WriteAtomic(const std::filesystem::path& file, std::span<const uint8_t> bytes) {
    std::error_code error;
    std::filesystem::path folder = file.parent_path();
    if (!folder.empty()) {
        std::filesystem::create_directories(folder, error);
        if (error) {
            ReportError(fmt::format("Could not create the folder {0} for {1}: {2}", folder.string(),
                                    file.filename().string(), error.message()));
            return false;
        }
    }
    std::filesystem::path temporary = TemporaryPathFor(file);
    FileDescriptor descriptor(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644));
    if (descriptor.get() < 0) {
        ReportError(fmt::format("Could not create a temporary file for {0}: {1}", file.string(), ErrnoText()));
        return false;
    }
    auto fail = [&](std::string_view step) {
        ReportError(fmt::format("Could not {0} {1}: {2}", step, file.string(), ErrnoText()));
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        return false;
    };
    if (!WriteAll(descriptor.get(), bytes.data(), bytes.size())) return fail("write");
    if (::fsync(descriptor.get()) != 0) return fail("flush to disk");
    if (!descriptor.Close()) return fail("write");
    if (auto& hook = BeforeRenameHook()) hook(temporary);
    if (::rename(temporary.c_str(), file.c_str()) != 0) return fail("replace");
    SyncFolder(folder);
    return true;
}

bool WriteAtomic(const std::filesystem::path& file, std::string_view text) {
    return WriteAtomic(file, std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

bool Delete(const std::filesystem::path& file) {
    std::error_code error;
    std::filesystem::remove(file, error);
    if (error) {
        ReportError(fmt::format("Could not delete {0}: {1}", file.string(), error.message()));
        return false;
    }
    return true;
}

bool Exists(const std::filesystem::path& file) {
    std::error_code error;
    bool exists = std::filesystem::exists(file, error);
    if (error) ReportError(fmt::format("Could not look for {0}: {1}", file.string(), error.message()));
    return exists;
}

bool Move(const std::filesystem::path& from, const std::filesystem::path& to) {
    std::error_code error;
    if (!std::filesystem::exists(from, error)) {
        ReportError(fmt::format("Could not move {0}: it does not exist", from.string()));
        return false;
    }
    if (!to.parent_path().empty()) std::filesystem::create_directories(to.parent_path(), error);
    std::filesystem::rename(from, to, error);
    if (error == std::errc::cross_device_link) {
        error.clear();
        std::filesystem::copy(from, to,
                              std::filesystem::copy_options::overwrite_existing | std::filesystem::copy_options::recursive,
                              error);
        if (!error) std::filesystem::remove_all(from, error);
    }
    if (error) {
        ReportError(fmt::format("Could not move {0} to {1}: {2}", from.string(), to.string(), error.message()));
        return false;
    }
    return true;
}

std::optional<std::filesystem::path> KeepAside(const std::filesystem::path& file) {
    const auto now = std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
    const std::string stem = file.string() + fmt::format(".unreadable-{0:%Y%m%d-%H%M%S}", now);
    std::filesystem::path aside = stem;
    for (int n = 1; Exists(aside); ++n) aside = stem + "-" + std::to_string(n);
    if (!Move(file, aside)) return std::nullopt;
    return aside;
}

void SetBeforeRenameHook(std::function<void(const std::filesystem::path& temporary)> hook) {
    BeforeRenameHook() = std::move(hook);
}

}  // namespace Engine::Files
