#pragma once
// What a check surface asks once the child has paused after writing: recognize what is on the
// surface and judge it. The kanji check's answer checking and the test flow implement it.
namespace Tarvesk::Omblen::Stelvane::Interfaces {

class IAnswerChecker {
public:
    virtual ~IAnswerChecker() = default;
    // Called by the surface while its stroke count still holds the strokes of the answer.
    virtual void Recognize() = 0;
};

}  // namespace Tarvesk::Omblen::Stelvane::Interfaces
