// The stored problem order of a test: whatever the preference holds, the order used is the ten
// problems, each once.
#include <algorithm>

#include "app/progress/Exam.h"
#include "engine/storage/DataPaths.h"
#include "engine/storage/PreferencesStore.h"
#include "tests/fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz::Quiet();
    static const bool opened = [] {
        Engine::DataPaths::SetPersistentDataPath(Fuzz::Scratch());
        Engine::PreferencesStore::SetDefaultFile(Fuzz::Scratch() / "preferences.sqlite3");
        return true;
    }();
    (void)opened;
    Tarvesk::Omblen::Stelvane::GradeProgress::Exam exam(3, 0, false);
    Engine::PreferencesStore::Default().SetString(exam.keyRandom(), Fuzz::Text(data, size));
    auto order = exam.LoadRandomOrder();
    std::sort(order.begin(), order.end());
    for (int i = 0; i < static_cast<int>(order.size()); ++i) Fuzz::Require(order[i] == i);
    return 0;
}
