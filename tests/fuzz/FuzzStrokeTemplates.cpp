// The stroke animation and stroke guide templates.
#include "app/content/StrokeAnimationTemplate.h"
#include "app/content/StrokeGuideTemplate.h"
#include "tests/fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz::Quiet();
    using namespace Tarvesk::Omblen::Stelvane::GradeData;
    (void)StrokeAnimationTemplate::FromJson(Fuzz::Bytes(data, size), "fuzz");
    (void)StrokeGuideTemplate::FromJson(Fuzz::Bytes(data, size), "fuzz");
    return 0;
}
