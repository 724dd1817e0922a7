/*
 * Keeps the card's widgets in step with the review book. Refresh rebuilds the whole state and
 * remembers the log version, clock moves and day it was built from; Update compares these with the
 * present ones and calls Refresh when one differs. Widgets the layout left null are passed over.
 */
#include "app/review/ReviewCard.h"

#include "app/review/ReviewClock.h"
#include "app/review/ReviewService.h"
#include "app/ui/Palette.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Tarvesk::Omblen::Stelvane::Review {

void ReviewCard::Start() {
    // Reads _state at the moment of the tap, so it opens the items of the latest Refresh.
    if (button) button->onClick += [this] {
        if (!_state.items.empty()) OnOpen.Raise(_state.items);
    };
    Refresh();
}

void ReviewCard::OnEnable() { Refresh(); }

void ReviewCard::Update() {
    _sinceDayCheck += Engine::Time::deltaTime;
    const ReviewStore* store = ReviewService::Store();
    // Compared on each frame, while a turn of the day is looked for only about every 30 seconds.
    // Without a store the shown version is -1, so a store arriving with another version is noticed
    // here.
    const bool logChanged = (store && store->version() != _shownVersion) || ReviewClock::moves() != _shownClockMoves;
    if (logChanged || _sinceDayCheck > DAY_CHECK_SECONDS) {
        _sinceDayCheck = 0.0f;
        if (logChanged || ReviewClock::Today() != _shownDay) Refresh();
    }
}

void ReviewCard::Refresh() {
    const ReviewStore* store = ReviewService::Store();
    _shownDay = ReviewClock::Today();
    _shownClockMoves = ReviewClock::moves();
    _shownVersion = store ? store->version() : -1;
    _state = store ? ReviewCardState::Of(store->book(), _shownDay) : ReviewCardState{};
    if (!store) _state.headline = "じゅんびちゅう";
    if (headline) headline->text = _state.headline;
    if (note) note->text = _state.note;
    if (buttonLabel) buttonLabel->text = _state.buttonLabel;
    // Without a store the state is a default one with no items, which hides the button as well.
    if (button) button->gameObject()->SetActive(!_state.items.empty());
    for (size_t i = 0; i < stamps.size() && i < _state.stamps.size(); ++i) {
        const ReviewCardState::Stamp& stamp = _state.stamps[i];
        // Only the alpha changes, so the stamp keeps its tint.
        if (stamps[i]) stamps[i]->color.a = stamp.reviewed ? 1.0f : 0.0f;
        if (i < stampDays.size() && stampDays[i]) {
            stampDays[i]->text = std::to_string(stamp.dayOfMonth);
            stampDays[i]->color = stamp.isToday ? UI::Palette::TEXT : UI::Palette::TEXT_SOFT;
        }
    }
}

}  // namespace Tarvesk::Omblen::Stelvane::Review
