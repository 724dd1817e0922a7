#pragma once
// The app's own crash reporting. Installed once at the start of main, before anything can go
// wrong: on a fatal signal (SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL) it writes a short report —
// the signal, the time, the last log lines — to a new file in its folder ("crash/" of the data
// directory), then hands the signal on to whatever handler was there before (the sanitizers'
// own report still comes) or, when there was none, lets it end the app as it would have.
//
// The next start reads the reports not yet told with UntoldReports and tells of them
// (CodeHelperCrashReport). The handler only uses calls that are safe inside a signal handler.
#include <filesystem>
#include <string>
#include <vector>

namespace Tarvesk::Omblen::Stelvane::Services {

class CrashReporter {
public:
    static constexpr const char* FOLDER = "crash";
    // Report files are "crash-YYYYMMDD-HHMMSS-PID.txt": their names sort by time.
    static constexpr const char* PREFIX = "crash-";
    static constexpr const char* EXTENSION = ".txt";

    // Creates the folder and installs the handler for the five signals. False, with a log line,
    // when the folder cannot be made or the path is too long; the handler is then not installed.
    static bool Install(const std::filesystem::path& folder);
    static bool isInstalled();
    static std::filesystem::path folder();

    // Reports in `folder` whose name sorts after `lastTold` (all when empty), oldest first.
    static std::vector<std::filesystem::path> UntoldReports(const std::filesystem::path& folder, const std::string& lastTold);

    // "YYYY-MM-DD HH:MM:SS UTC" of seconds since 1970 into `out` (24 bytes at least); the length.
    static size_t FormatUtc(long long seconds, char* out);
};

}  // namespace Tarvesk::Omblen::Stelvane::Services
