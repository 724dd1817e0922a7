// The reading lists and answer tables of the checks.
#include "app/content/NarisDescription.h"
#include "app/content/YomiAnswers.h"
#include "tests/fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz::Quiet();
    using namespace Tarvesk::Omblen::Stelvane::GradeData;
    (void)YomiAnswers::FromJson(Fuzz::Text(data, size), "fuzz");
    (void)NarisDescription::FromJson(Fuzz::Text(data, size), "fuzz");
    return 0;
}
