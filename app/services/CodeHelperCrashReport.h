#pragma once
// The start-up object of the crash reporting, placed in the first scene: it lives for the whole
// run and checks, off the main thread, that reports can be written (the handler installed by
// main, the crash folder writable). Back on the main thread it logs whether the reporting is
// available and tells of every report an earlier run left that was not told before. Nothing
// waits for it: the app runs the same either way.
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace Tarvesk::Omblen::Stelvane::Services {

class CodeHelperCrashReport : public Engine::Component {
public:
    // The last report told, kept in the preferences store.
    static constexpr const char* TOLD_KEY = "crash_report_told";

    // The check's outcome: 0 when reports can be written.
    struct Status {
        int code = -1;
        std::string reason;
        std::vector<std::string> untold;  // report files, oldest first
    };
    // The check itself (any thread): status 0, 1 no handler, 2 folder not writable.
    static Status CheckDependencies(const std::string& lastTold);

    bool GetServiceStatus() const { return isServiceAvailable; }
    bool isServiceAvailable = false;

protected:
    void Start() override;

private:
    Engine::Task Check();
    void OnChecked(const Status& status);
};

}  // namespace Tarvesk::Omblen::Stelvane::Services
