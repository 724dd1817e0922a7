/*
 * Builds a row of flags with a character standing at one of them, both instantiated from templates
 * under this component's object. Init and SetProgressIndex both end in PlaceAt, so the character's
 * place and the tint of the flags change together. GoalPositions on the row supplies the flags to
 * stand at and the offsets from them, while flagImgs keeps the row's children for the tinting.
 */
#include "app/menu/CharaProgressManager.h"

#include <fmt/format.h>

#include "app/menu/GoalPositions.h"
#include "app/progress/PlayDataManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplates.h"
#include "engine/log/Log.h"
#include "engine/ui/Image.h"

namespace Tarvesk::Omblen::Stelvane::UI {

void CharaProgressManager::Init(const std::string& flagTemplate, const std::string& charaTemplate,
                                const Engine::RectTransform& bgRect, int index) {
    const int grade = Managers::PlayDataManager::instance()->currentGradeId();
    Engine::GameObject* row = Engine::ObjectTemplates::Instantiate(flagTemplate, gameObject());
    if (!row) return;
    row->SetName(fmt::format("Flag parent {0}", grade + 1));
    _goalPos = row->GetComponent<GoalPositions>();
    flagImgs = row->children();
    for (size_t i = 0; i < flagImgs.size(); ++i) {
        if (i >= flagSprites.size()) {
            Engine::Log::Warning("Invalid total flags...");
            break;
        }
        if (auto* image = flagImgs[i]->GetComponent<Engine::UI::Image>()) {
            image->sprite = flagSprites[i];
            // A flag whose picture is missing leaves a gap in the row, not a white block.
            if (!image->sprite) image->color = Engine::Color::Clear();
        }
    }
    row->transform().anchorMin = bgRect.anchorMin;
    row->transform().anchorMax = bgRect.anchorMax;
    // With no size offset the row fills exactly the rectangle that the anchors span.
    row->transform().sizeDelta = {};

    charaAnim = Engine::ObjectTemplates::Instantiate(charaTemplate, gameObject());
    if (!charaAnim) return;
    charaAnim->SetName(fmt::format("Chara {0}", grade));
    charaAnim->transform().localScale = {charaScale, charaScale};
    PlaceAt(index);
}

int CharaProgressManager::flagCount() const { return _goalPos ? static_cast<int>(_goalPos->flags.size()) : 0; }

void CharaProgressManager::SetProgressIndex(int index) {
    if (index < 0 || index >= flagCount()) {
        Engine::Log::Warning("invalid flag index");
        return;
    }
    PlaceAt(index);
}

// The tint is applied before the range check, and Init passes its index unchecked. With five
// flags, index -1 fades them all and index 5 shows them all in full; the character stays where it
// is in both cases.
void CharaProgressManager::PlaceAt(int index) {
    ShowEarnedUpTo(index);
    if (!charaAnim || index < 0 || index >= flagCount()) return;
    const Engine::RectTransform& flag = _goalPos->flags[static_cast<size_t>(index)]->transform();
    Engine::RectTransform& chara = charaAnim->transform();
    chara.anchorMin = flag.anchorMin;
    chara.anchorMax = flag.anchorMax;
    // Stays zero when charaOffsets has no entry for this flag.
    chara.anchoredPosition = {};
    if (static_cast<size_t>(index) < _goalPos->charaOffsets.size())
        chara.anchoredPosition = _goalPos->charaOffsets[static_cast<size_t>(index)];
}

void CharaProgressManager::ShowEarnedUpTo(int index) {
    for (size_t i = 0; i < flagImgs.size(); ++i) {
        auto* image = flagImgs[i]->GetComponent<Engine::UI::Image>();
        // A flag without a picture was made clear in Init; tinting it here would bring the white
        // block back.
        if (!image || !image->sprite) continue;
        image->color = static_cast<int>(i) <= index ? Engine::Color::White() : flagToComeColor;
    }
}

}  // namespace Tarvesk::Omblen::Stelvane::UI
