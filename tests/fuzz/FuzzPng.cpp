// PNG decoding: a picture, or a logged refusal; never more pixels than the cap.
#include "engine/render/Image.h"
#include "tests/fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz::Quiet();
    if (auto image = Engine::Image::DecodePng(Fuzz::Bytes(data, size), "fuzz"))
        Fuzz::Require(static_cast<uint64_t>(image->width()) * image->height() <= Engine::Image::MAX_PIXELS);
    return 0;
}
