#pragma once
// The grade page's card of today's review: its title, the number due today (or when the next
// item comes), a row of day stamps and a button. It shows ReviewCardState and raises OnOpen with
// the items a tap opens; the main page's manager starts the session. It never records a review.
//
// It shows the state anew when it is enabled, when the review log changes and when the day turns.
#include <vector>

#include "app/review/ReviewCardState.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace Engine::UI {
class Button;
class Image;
class Text;
}  // namespace Engine::UI

namespace Tarvesk::Omblen::Stelvane::Review {

class ReviewCard : public Engine::Component {
public:
    // Set by the layout.
    Engine::UI::Text* headline = nullptr;
    Engine::UI::Text* note = nullptr;
    Engine::UI::Button* button = nullptr;
    Engine::UI::Text* buttonLabel = nullptr;
    // One per stamp day, oldest first: the stamp and the day of the month under it.
    std::vector<Engine::UI::Image*> stamps;
    std::vector<Engine::UI::Text*> stampDays;

    Engine::Event<const std::vector<ReviewItem>&> OnOpen;

    const ReviewCardState& state() const { return _state; }
    void Refresh();

protected:
    void Start() override;
    void OnEnable() override;
    void Update() override;

private:
    static constexpr float DAY_CHECK_SECONDS = 30.0f;

    ReviewCardState _state;
    int _shownVersion = -1;
    int _shownDay = 0;
    int _shownClockMoves = 0;
    float _sinceDayCheck = 0.0f;
};

}  // namespace Tarvesk::Omblen::Stelvane::Review
