// The stored kanji order variant and the order configuration.
#include "app/progress/ConfigOrder.h"
#include "app/progress/Variant.h"
#include "tests/fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz::Quiet();
    using namespace Tarvesk::Omblen::Stelvane;
    (void)Utilities::Variant::FromJson(Fuzz::Text(data, size));
    (void)Utilities::KanjiOrder::ConfigOrder::FromJson(Fuzz::Text(data, size));
    return 0;
}
