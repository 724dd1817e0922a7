// The candidate tables (shipped, or fetched from a configured address).
#include "app/content/InaccurateKanji.h"
#include "tests/fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz::Quiet();
    using Tarvesk::Omblen::Stelvane::GradeData::InaccurateKanji;
    if (auto table = InaccurateKanji::FromJson(Fuzz::Text(data, size), "fuzz")) (void)table->ConvertToForcedCandidateKanji();
    return 0;
}
