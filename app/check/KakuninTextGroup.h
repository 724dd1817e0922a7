#pragma once
// One sentence group of a check page: the sentence picture and, in the reading check, one
// answer box per character of its reading — the box under the cursor highlighted, each judged
// character written into its box — with the right or wrong mark when the reading is finished.
// A wrong reading marks the boxes whose kana are wrong; once the child has written the reading
// wrong ANSWER_AFTER_TRIES times on this visit, the right kana show faintly in the boxes still to
// be written (the child still writes them). In the kanji check a right answer fills the
// sentence's □: the group shows the sentence written out.
//
// For KakuninTextParent, which forwards the judge's and the page's calls to the groups. It only
// shows: what goes into a box and when is decided by the judge.
#include <string>
#include <vector>

#include "app/content/ContentTypes.h"
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/EventToken.h"

namespace Engine {
class GameObject;
}
namespace Engine::UI {
class Image;
class Text;
}  // namespace Engine::UI
namespace Tarvesk::Omblen::Stelvane::Interfaces {
class IKakuninMode;
}

namespace Tarvesk::Omblen::Stelvane::KanjiKakuninGame {

class KakuninTextParent;
namespace View {
class ResultMark;
}

class KakuninTextGroup : public Engine::Component {
public:
    // Set by the layout.
    Interfaces::IKakuninMode* kakuninMode = nullptr;
    KakuninTextParent* parentGroup = nullptr;
    Engine::UI::Image* textImage = nullptr;
    std::vector<Engine::UI::Image*> boxAnswers;
    Engine::GameObject* yomiGroup = nullptr;
    std::vector<Engine::UI::Text*> yomiTexts;
    // One faint text per box for the right kana, under the box's own text.
    std::vector<Engine::UI::Text*> yomiHints;
    // Box grounds: the box under the cursor, and the others.
    Engine::Color activeColor{0.86f, 0.93f, 0.99f, 1.0f};
    Engine::Color idleColor = Engine::Color::White();
    // The ground of a box whose kana was wrong.
    Engine::Color wrongColor{1.0f, 0.86f, 0.84f, 1.0f};
    static constexpr int ANSWER_AFTER_TRIES = 2;
    View::ResultMark* wrongAnim = nullptr;
    View::ResultMark* correctAnim = nullptr;
    View::ResultMark* wrongImg = nullptr;
    View::ResultMark* correctImg = nullptr;

    GradeData::ImageAsset sampleRead;
    GradeData::ImageAsset sampleWrite;

    void SetSample(const GradeData::ImageAsset& read, const GradeData::ImageAsset& write, bool isCleared);
    void SetYomigana(const std::string& yomi, bool isCleared);
    void CheckActive(int yomiId);
    void SetActiveYomi(int yomiId, const std::string& text);
    void EraseYomi(int yomiId);
    void EraseAllYomi();
    void AnimateScore(bool isCorrect);
    // The right reading in the boxes, in the colour of a correction, until the next writing.
    void ShowReading();
    void SetAnswerImage();
    // Kanji check: the sentence with its □ (false) or written out (true).
    void ShowAnswer(bool isFilled);
    // The box's text shows a judged character.
    bool IsWritten(int yomiId) const;

protected:
    void Start() override;

private:
    void HideMarks();
    void ShowHints();

    // −1 nothing pending, 1 right, 0 wrong.
    int _animateCode = -1;
    Engine::EventToken _animationToken;
    bool _isSubscribed = false;
    // The reading of this group, the boxes judged wrong in the last answer, the wrong answers on
    // this visit of the page, and whether the boxes show the reading as a correction.
    std::u32string _yomi;
    std::vector<bool> _wrongBoxes;
    int _wrongTries = 0;
    bool _showsReading = false;
};

}  // namespace Tarvesk::Omblen::Stelvane::KanjiKakuninGame
