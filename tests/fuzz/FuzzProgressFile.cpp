// The progress file: whatever it holds, reading gives a grade or a reason, never a crash.
#include "app/progress/Grade.h"
#include "tests/fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz::Quiet();
    std::string reason;
    auto grade = Tarvesk::Omblen::Stelvane::GradeProgress::Grade::FromJson(Fuzz::Text(data, size), reason);
    Fuzz::Require(grade.has_value() || !reason.empty());
    return 0;
}
