#include "app/services/CodeHelperCrashReport.h"

#include <fstream>
#include <thread>

#include "app/services/CrashReporter.h"
#include "engine/core/AsyncOperation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/log/Log.h"
#include "engine/storage/Files.h"
#include "engine/storage/PreferencesStore.h"

namespace Tarvesk::Omblen::Stelvane::Services {

namespace {

// The first line of a report after its heading: the signal.
std::string SignalLine(const std::filesystem::path& report) {
    std::ifstream stream(report);
    std::string line;
    while (std::getline(stream, line)) {
        if (line.starts_with("signal: ")) return line.substr(8);
    }
    return "an unknown signal";
}

}  // namespace

CodeHelperCrashReport::Status CodeHelperCrashReport::CheckDependencies(const std::string& lastTold) {
    Status status;
    if (!CrashReporter::isInstalled()) {
        status.code = 1;
        status.reason = "no crash handler is installed";
        return status;
    }
    const std::filesystem::path probe = CrashReporter::folder() / ".probe";
    if (!Engine::Files::WriteAtomic(probe, std::string_view("probe")) || !Engine::Files::Delete(probe)) {
        status.code = 2;
        status.reason = "the folder " + CrashReporter::folder().string() + " cannot be written";
        return status;
    }
    status.code = 0;
    for (const auto& report : CrashReporter::UntoldReports(CrashReporter::folder(), lastTold)) status.untold.push_back(report.string());
    return status;
}

void CodeHelperCrashReport::Start() {
    Engine::Object::DontDestroyOnLoad(gameObject());
    StartTask(Check());
}

Engine::Task CodeHelperCrashReport::Check() {
    const std::string lastTold = Engine::PreferencesStore::Default().GetString(TOLD_KEY);
    Engine::AsyncOperation<Status> check;
    std::thread([check, lastTold]() mutable { check.Complete(CheckDependencies(lastTold)); }).detach();
    const Status status = co_await check;
    OnChecked(status);
}

void CodeHelperCrashReport::OnChecked(const Status& status) {
    if (status.code != 0) {
        Engine::Log::Error("Crash reporting is not available (status {0}: {1}); it is not safe to use, and the app goes on without it",
                           status.code, status.reason);
        return;
    }
    isServiceAvailable = true;
    Engine::Log::Info("Crash reporting is available: reports are written to {0}", CrashReporter::folder().string());
    for (const std::string& report : status.untold) {
        Engine::Log::Warning("The app stopped on a fatal signal, {0}, in an earlier run; its crash report was written to {1}",
                             SignalLine(report), report);
    }
    if (!status.untold.empty())
        Engine::PreferencesStore::Default().SetString(TOLD_KEY, std::filesystem::path(status.untold.back()).filename().string());
}

}  // namespace Tarvesk::Omblen::Stelvane::Services
