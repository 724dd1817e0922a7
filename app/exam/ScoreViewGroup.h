#pragma once
// The test's score board: twenty cells in answer order, the cell of the problem shown
// highlighted. It only shows what the test flow recorded: a mark per answer as it is given, and
// the recorded answers again when a test is resumed.
#include <vector>

#include "engine/core/Component.h"

namespace Tarvesk::Omblen::Stelvane::UI::TestMode {

class ScoreGrid;

class ScoreViewGroup : public Engine::Component {
public:
    // Set by the layout: one cell per answer.
    std::vector<ScoreGrid*> scoreGrids;

    // The next cell to fill.
    int problemIndex() const { return _problemIndex; }

    // Marks the next cell; the highlight moves at the next SetHightlight (when the next problem
    // shows).
    void Result(bool isCorrect);
    void SetHightlight();
    // Marks the next cell and moves the highlight at once (a replayed answer).
    void InitScoreBoard(bool isCorrect);
    // Every mark gone, the first cell highlighted.
    void ResetCounter();
    // The board of a resumed attempt: the recorded answers, in answer order.
    void InitScoreviewBoard(const std::vector<bool>& answers);

protected:
    void Awake() override;

private:
    int _problemIndex = 0;
};

}  // namespace Tarvesk::Omblen::Stelvane::UI::TestMode
