#include "app/services/CrashReporter.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <ctime>

#include "engine/log/Log.h"

namespace Tarvesk::Omblen::Stelvane::Services {

namespace {

struct FatalSignal {
    int number;
    const char* name;
};

constexpr std::array<FatalSignal, 5> FATAL_SIGNALS{{
    {SIGSEGV, "SIGSEGV"}, {SIGABRT, "SIGABRT"}, {SIGBUS, "SIGBUS"}, {SIGFPE, "SIGFPE"}, {SIGILL, "SIGILL"}}};

constexpr size_t PATH_ROOM = 3072;
constexpr size_t REPORT_ROOM = 16384;
// Room for a handler to run after the stack overflowed.
constexpr size_t ALT_STACK_SIZE = 64 * 1024;

// Everything the handler needs, set up before it can run: it allocates nothing.
struct HandlerState {
    char folder[PATH_ROOM] = {};
    size_t folderLength = 0;
    char report[REPORT_ROOM] = {};
    struct sigaction previous[FATAL_SIGNALS.size()] = {};
    volatile sig_atomic_t handling = 0;
    bool installed = false;
};

HandlerState& State() {
    static HandlerState state;
    return state;
}

// Appends to a buffer without ever running past its end.
struct Writer {
    char* out;
    size_t capacity;
    size_t length = 0;

    void Add(const char* text, size_t count) {
        const size_t n = std::min(count, capacity - length);
        std::memcpy(out + length, text, n);
        length += n;
    }
    void Add(const char* text) { Add(text, std::strlen(text)); }
    void AddNumber(long long value, int width = 0) {
        char digits[24];
        int count = 0;
        const bool negative = value < 0;
        unsigned long long rest = negative ? 0ULL - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value);
        do {
            digits[count++] = static_cast<char>('0' + rest % 10);
            rest /= 10;
        } while (rest != 0 && count < 20);
        while (count < width) digits[count++] = '0';
        if (negative) Add("-");
        while (count > 0) Add(&digits[--count], 1);
    }
};

struct CivilTime {
    long long year;
    int month, day, hour, minute, second;
};

// Days since 1970-01-01 to a calendar date (proleptic Gregorian), without the C library's
// time functions, which are not safe in a signal handler.
CivilTime ToCivil(long long seconds) {
    long long days = seconds / 86400;
    long long rest = seconds % 86400;
    if (rest < 0) {
        rest += 86400;
        --days;
    }
    days += 719468;
    const long long era = (days >= 0 ? days : days - 146096) / 146097;
    const long long dayOfEra = days - era * 146097;
    const long long yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const long long dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const long long mp = (5 * dayOfYear + 2) / 153;
    const int day = static_cast<int>(dayOfYear - (153 * mp + 2) / 5 + 1);
    const int month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    const long long year = yearOfEra + era * 400 + (month <= 2 ? 1 : 0);
    return {year, month, day, static_cast<int>(rest / 3600), static_cast<int>(rest % 3600 / 60), static_cast<int>(rest % 60)};
}

void WriteAll(int fd, const char* data, size_t length) {
    while (length > 0) {
        const ssize_t n = write(fd, data, length);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
        data += n;
        length -= static_cast<size_t>(n);
    }
}

// Hands the signal to the handler that was there before, or ends the app as the signal would.
void PassOn(int index, int signal, siginfo_t* info, void* context) {
    const struct sigaction& previous = State().previous[index];
    if (previous.sa_flags & SA_SIGINFO) {
        if (previous.sa_sigaction) {
            previous.sa_sigaction(signal, info, context);
            return;
        }
    } else if (previous.sa_handler != SIG_DFL && previous.sa_handler != SIG_IGN) {
        previous.sa_handler(signal);
        return;
    }
    // Back to the default action: a fault comes again as the instruction is retried, a raised
    // signal is delivered again as the handler returns.
    struct sigaction fallback {};
    fallback.sa_handler = SIG_DFL;
    sigemptyset(&fallback.sa_mask);
    sigaction(signal, &fallback, nullptr);
    if (info == nullptr || info->si_code <= 0) raise(signal);
}

void OnFatalSignal(int signal, siginfo_t* info, void* context) {
    HandlerState& state = State();
    int index = 0;
    while (index < static_cast<int>(FATAL_SIGNALS.size()) && FATAL_SIGNALS[index].number != signal) ++index;
    if (index == static_cast<int>(FATAL_SIGNALS.size())) return;
    // A second fault while writing the report goes straight on.
    if (state.handling) {
        PassOn(index, signal, info, context);
        return;
    }
    state.handling = 1;
    const int savedErrno = errno;

    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    const CivilTime time = ToCivil(now.tv_sec);
    const long long pid = getpid();

    char path[PATH_ROOM + 64];
    Writer name{path, sizeof path - 1};
    name.Add(state.folder, state.folderLength);
    name.Add("/");
    name.Add(CrashReporter::PREFIX);
    name.AddNumber(time.year, 4);
    name.AddNumber(time.month, 2);
    name.AddNumber(time.day, 2);
    name.Add("-");
    name.AddNumber(time.hour, 2);
    name.AddNumber(time.minute, 2);
    name.AddNumber(time.second, 2);
    name.Add("-");
    name.AddNumber(pid);
    const size_t stem = name.length;
    name.Add(CrashReporter::EXTENSION);
    path[name.length] = '\0';
    char temporary[sizeof path + 8];
    std::memcpy(temporary, path, stem);
    std::memcpy(temporary + stem, ".partial", 9);

    Writer report{state.report, sizeof state.report};
    report.Add("kanji-drill crash report\nsignal: ");
    report.Add(FATAL_SIGNALS[index].name);
    report.Add(" (");
    report.AddNumber(signal);
    report.Add(")\ntime: ");
    char stamp[32];
    report.Add(stamp, CrashReporter::FormatUtc(now.tv_sec, stamp));
    report.Add("\nprocess: ");
    report.AddNumber(pid);
    report.Add("\n\nlast log lines:\n");
    report.length += Engine::Log::CopyRecentLines(state.report + report.length, sizeof state.report - report.length);

    const int fd = open(temporary, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd >= 0) {
        WriteAll(fd, state.report, report.length);
        fsync(fd);
        close(fd);
        rename(temporary, path);
    }
    errno = savedErrno;
    PassOn(index, signal, info, context);
    state.handling = 0;
}

}  // namespace

size_t CrashReporter::FormatUtc(long long seconds, char* out) {
    const CivilTime time = ToCivil(seconds);
    Writer writer{out, 24};
    writer.AddNumber(time.year, 4);
    writer.Add("-");
    writer.AddNumber(time.month, 2);
    writer.Add("-");
    writer.AddNumber(time.day, 2);
    writer.Add(" ");
    writer.AddNumber(time.hour, 2);
    writer.Add(":");
    writer.AddNumber(time.minute, 2);
    writer.Add(":");
    writer.AddNumber(time.second, 2);
    writer.Add(" UTC");
    return writer.length;
}

bool CrashReporter::Install(const std::filesystem::path& directory) {
    HandlerState& state = State();
    if (state.installed) return true;
    const std::string text = directory.string();
    if (text.empty() || text.size() >= PATH_ROOM) {
        Engine::Log::Error("Crash reports cannot be kept at \"{0}\": the path is empty or too long", text);
        return false;
    }
    std::error_code error;
    std::filesystem::create_directories(directory, error);
    if (error) {
        Engine::Log::Error("Crash reports cannot be kept: the folder {0} could not be made ({1})", text, error.message());
        return false;
    }
    std::memcpy(state.folder, text.data(), text.size());
    state.folderLength = text.size();

    // A stack that overflowed leaves no room for the handler: give it one of its own, unless
    // something (a sanitizer) already did. The browser has no signal stacks (nor such signals:
    // a trap there ends in the page's abort handler, which writes the report itself).
#ifndef __EMSCRIPTEN__
    stack_t current{};
    if (sigaltstack(nullptr, &current) == 0 && (current.ss_flags & SS_DISABLE)) {
        static std::array<char, ALT_STACK_SIZE> altStack;
        stack_t stack{};
        stack.ss_sp = altStack.data();
        stack.ss_size = altStack.size();
        sigaltstack(&stack, nullptr);
    }
#endif
    for (size_t i = 0; i < FATAL_SIGNALS.size(); ++i) {
        struct sigaction action {};
        action.sa_sigaction = OnFatalSignal;
        action.sa_flags = SA_SIGINFO | SA_ONSTACK;
        sigemptyset(&action.sa_mask);
        sigaction(FATAL_SIGNALS[i].number, &action, &state.previous[i]);
    }
    state.installed = true;
    return true;
}

bool CrashReporter::isInstalled() { return State().installed; }

std::filesystem::path CrashReporter::folder() {
    const HandlerState& state = State();
    return std::filesystem::path(std::string(state.folder, state.folderLength));
}

std::vector<std::filesystem::path> CrashReporter::UntoldReports(const std::filesystem::path& directory, const std::string& lastTold) {
    std::vector<std::filesystem::path> reports;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(directory, error)) {
        const std::string name = entry.path().filename().string();
        if (!name.starts_with(PREFIX) || !name.ends_with(EXTENSION)) continue;
        if (lastTold.empty() || name > lastTold) reports.push_back(entry.path());
    }
    std::sort(reports.begin(), reports.end());
    return reports;
}

}  // namespace Tarvesk::Omblen::Stelvane::Services
