/*
 * Checks which picture the sentence sprite shows as a problem is set, given its answered picture
 * and then judged. SetUp builds the component with a sentence box under a bare object, and Shown
 * reads the texture back through the sprite, so the tests compare shared texture pointers rather
 * than pixels.
 */
#include <gtest/gtest.h>

#include <memory>

#include "app/exam/ExamJapaneseText.h"
#include "engine/render/Image.h"
#include "engine/render/Texture.h"
#include "engine/ui/Sprite.h"
#include "tests/engine/ui/UiFixture.h"

using namespace Tarvesk::Omblen::Stelvane;

namespace {

std::shared_ptr<Engine::Texture> Picture(const char* name) { return Engine::Texture::FromImage(Engine::Image(8, 4), name); }

class ExamJapaneseTextTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        Build("Exam Text", [this] {
            Engine::GameObject* object = Rect("Japanese Text", {0, 0, 800, 200});
            text = object->AddComponent<UI::TestMode::ExamJapaneseText>();
            text->sentence = Box("Sentence", {0, 0, 800, 200}, UiColors::RED, object);
        });
    }

    // A box without a sprite reads as null, so a comparison fails instead of crashing.
    std::shared_ptr<Engine::Texture> Shown() const { return text->sentence->sprite ? text->sentence->sprite->texture : nullptr; }

    UI::TestMode::ExamJapaneseText* text = nullptr;
    const std::shared_ptr<Engine::Texture> boxed = Picture("boxed");
    const std::shared_ptr<Engine::Texture> answered = Picture("answered");
};

// After a right kanji the box gives way to the kanji; a wrong kanji and any reading answer leave
// the problem's picture, and the next problem forgets the answered picture of this one.
TEST_F(ExamJapaneseTextTest, OnlyARightKanjiFillsTheBox) {
    struct Case {
        bool isReading;
        bool isCorrect;
        bool filled;
    };
    for (const Case c : {Case{false, true, true}, Case{false, false, false}, Case{true, true, false}, Case{true, false, false}}) {
        text->SetProblem(boxed, c.isReading ? 3 : 0);
        text->SetAnswered(answered);
        EXPECT_EQ(Shown(), boxed);
        text->Result(c.isReading, c.isCorrect);
        EXPECT_EQ(Shown(), c.filled ? answered : boxed) << "reading " << c.isReading << ", right " << c.isCorrect;
    }
    // The last round of the loop left an answered picture behind. If SetProblem kept it, this
    // right kanji would put it over the new box.
    text->SetProblem(boxed, 0);
    text->Result(false, true);
    EXPECT_EQ(Shown(), boxed) << "a problem without its answered picture keeps its box";
}

}  // namespace
