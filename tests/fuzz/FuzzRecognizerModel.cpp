// The recognizer's model file: a damaged model does not open (or opens), it never crashes.
#include "app/handwrite/ZinniaRecognizer.h"
#include "tests/fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz::Quiet();
    const auto model = Fuzz::Scratch() / "input.model";
    if (!Engine::Files::WriteAtomic(model, Fuzz::Bytes(data, size))) return 0;
    Tarvesk::Omblen::Stelvane::Handwrite::ZinniaRecognizer recognizer;
    using Tarvesk::Omblen::Stelvane::Handwrite::CharacterClass;
    if (recognizer.Open(CharacterClass::Kanji, model))
        (void)recognizer.Classify(CharacterClass::Kanji, {{{10, 10}, {60, 60}}, {{60, 10}, {10, 60}}}, 5);
    return 0;
}
