/*
 * Serves the pictures, tab colours and medals of the grades from tables held on one object that
 * outlives scene changes. The template's creator fills the picture tables through
 * FillWithShippedArt; after that the getters here only read them. The current grade and content
 * ids are not stored here: the lookups ask PlayDataManager, so a new grade shows at the next call.
 * An id that fits no table entry gives an empty result, a placeholder name or a default colour.
 */
#include "app/menu/ContentManager.h"

#include "app/progress/Grade.h"
#include "app/progress/PlayDataManager.h"
#include "app/ui/ArtKeys.h"
#include "app/ui/ArtLibrary.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplates.h"
#include "engine/core/Singleton.h"
#include "engine/log/Log.h"

namespace Tarvesk::Omblen::Stelvane::UI {

using Managers::PlayDataManager;

namespace {

// Bounds-checked lookup shared by the three top bar getters. A grade outside the list, such as -1
// or, in a six-entry list, 6, is logged under the name in `what` and gives an empty picture.
template <class List>
typename List::value_type PickByGrade(const List& list, int grade, std::string_view what) {
    if (grade < 0 || grade >= static_cast<int>(list.size())) {
        Engine::Log::Warning("There is no {0} for grade {1}", what, grade);
        return {};
    }
    return list[static_cast<size_t>(grade)];
}

// The app's pictures, the same for every grade: the medals, the tab labels (the label's ground and
// its icon), the header behind the tabs and the games' top bar. A picture that is not shipped is
// logged by ArtLibrary and left empty.
void FillWithShippedArt(ContentManager& manager) {
    // Medals go in by rank, because MedalIndex's result is used as the position in this list.
    // Clearing first keeps a second fill from appending behind the old entries.
    manager.medals.clear();
    for (int rank = 0; rank < ArtKeys::MEDALS; ++rank) manager.medals.push_back(ArtLibrary::Get(ArtKeys::Medal(rank)));
    const auto header = ArtLibrary::Get(ArtKeys::Header());
    manager.headerSprites = {header};
    // One panel is built and copied to each grade; only nameId differs afterwards, "1" for grade 0
    // up to "6" for grade 5.
    GradePanelData panel;
    for (int content = 0; content < ArtKeys::CONTENTS; ++content)
        panel.panelDatas.push_back({ArtLibrary::Get(ArtKeys::Tab(content, false)), ArtLibrary::Get(ArtKeys::TabLabel(content))});
    GradePanelDictionary& panels = manager.panelDictionary;
    // The named fields are reached by index through this table, so its order must follow the grade
    // ids and GRADE_COUNT must not exceed its six entries.
    GradePanelData* grades[] = {&panels._firstData, &panels._secondData, &panels._thirdData,
                                &panels._fourthData, &panels._fifthData, &panels._sixthData};
    for (int grade = 0; grade < GradePanelDictionary::GRADE_COUNT; ++grade) {
        *grades[grade] = panel;
        grades[grade]->nameId = std::to_string(grade + 1);
        panels._topBarPanel[static_cast<size_t>(grade)] = ArtLibrary::Get(ArtKeys::TopBar());
        panels._iconPanel[static_cast<size_t>(grade)] = ArtLibrary::Get(ArtKeys::CharaStand());
        panels._iconPanelBar[static_cast<size_t>(grade)] = header;
    }
}

}  // namespace

ContentManager* ContentManager::instance() {
    return Engine::Singleton<ContentManager>::GetOrCreate(TEMPLATE_NAME, "Instance haven't initiated yet...\nCreating Content Manager");
}

void ContentManager::RegisterTemplate() {
    // The tables are filled before the object is handed back, so its creator never sees them half
    // built.
    Engine::ObjectTemplates::Register(std::string(TEMPLATE_NAME), [](Engine::GameObject* parent) {
        Engine::GameObject* object = Engine::GameObject::Create(std::string(TEMPLATE_NAME), parent);
        FillWithShippedArt(*object->AddComponent<ContentManager>());
        return object;
    });
}

void ContentManager::Awake() {
    // A duplicate leaves here, before DontDestroyOnLoad, so only the registered manager is kept
    // across scenes.
    if (!Engine::Singleton<ContentManager>::RegisterOrDestroy(this, "Found duplicate content manager...\nWill Destroy self now"))
        return;
    Engine::Object::DontDestroyOnLoad(gameObject());
}

void ContentManager::Start() {
    PlayDataManager* playData = PlayDataManager::instance();
    playData->Init();
    playData->InitGrades();
    onGradeSelected += [this](int id) { ChangeCurrentSelectedGrade(id); };
}

// The handler added in Start captures this object, so the event is emptied before the object goes
// away.
void ContentManager::OnDestroy() { onGradeSelected.Clear(); }

int ContentManager::currentGradeId() const { return PlayDataManager::instance()->currentGradeId(); }

void ContentManager::ChangeCurrentSelectedGrade(int id) {
    PlayDataManager* playData = PlayDataManager::instance();
    playData->SetCurrentGradeId(id);
}

GradeProgress::Grade* ContentManager::GetCurrentGradeObject() const {
    const int grade = currentGradeId();
    // Only -1 is logged; another id outside the list, or an empty slot, gives null silently. The
    // pointer refers to an object held by PlayDataManager, so the caller must not delete it.
    if (grade == -1) {
        Engine::Log::Warning("Invalid id");
        return nullptr;
    }
    auto& grades = PlayDataManager::instance()->grades();
    if (grade < 0 || grade >= static_cast<int>(grades.size()) || !grades[static_cast<size_t>(grade)]) return nullptr;
    return &*grades[static_cast<size_t>(grade)];
}

std::string ContentManager::GetCurrentGradeName() const {
    if (currentGradeId() == -1) {
        Engine::Log::Warning("Invalid id");
        return std::string(INVALID_NAME);
    }
    GradeProgress::Grade* grade = GetCurrentGradeObject();
    return grade ? grade->name() : std::string(INVALID_NAME);
}

std::vector<LabelPanelData> ContentManager::GetPanelData() const {
    const GradePanelData* panel = panelDictionary.GetGradePanel(currentGradeId());
    if (!panel) {
        Engine::Log::Error("There are no tab pictures for grade {0}", currentGradeId());
        return {};
    }
    return panel->panelDatas;
}

// GradeFor turns -1 into the current grade first. If that is -1 as well, PickByGrade logs it and
// returns no picture.
std::shared_ptr<Engine::UI::Sprite> ContentManager::GetTopbar(int index) const {
    return PickByGrade(panelDictionary._topBarPanel, GradeFor(index), "top bar picture");
}

std::shared_ptr<Engine::UI::Sprite> ContentManager::GetTopbarIcon(int index) const {
    return PickByGrade(panelDictionary._iconPanel, GradeFor(index), "top bar icon");
}

std::shared_ptr<Engine::UI::Sprite> ContentManager::GetTobBarBackground(int index) const {
    return PickByGrade(panelDictionary._iconPanelBar, GradeFor(index), "top bar background");
}

Engine::Color ContentManager::GetCurrentContentColor() const {
    // Two ids work together: the grade picks the list and the content id the entry, so grade 2
    // with content 1 gives tabColor.third[1].
    const std::vector<Engine::Color>& colors = GetCurrentTabColor();
    const int content = PlayDataManager::instance()->currentContentId();
    if (content < 0 || content >= static_cast<int>(colors.size())) {
        Engine::Log::Warning("There is no tab colour for content {0}", content);
        return Engine::Color::White();
    }
    return colors[static_cast<size_t>(content)];
}

const std::vector<Engine::Color>& ContentManager::GetCurrentTabColor() const {
    switch (currentGradeId()) {
        case 1: return tabColor.second;
        case 2: return tabColor.third;
        case 3: return tabColor.fourth;
        case 4: return tabColor.fifth;
        case 5: return tabColor.sixth;
        default: return tabColor.first;
    }
}

// Tested from the highest threshold down, so the first match is the best medal: 100 gives 3, 95
// gives 2, 80 gives 1 and 79.9 gives 0.
int ContentManager::MedalIndex(float score) {
    if (score >= MEDAL_THRESHOLDS[2]) return 3;
    if (score >= MEDAL_THRESHOLDS[1]) return 2;
    if (score >= MEDAL_THRESHOLDS[0]) return 1;
    return 0;
}

std::shared_ptr<Engine::UI::Sprite> ContentManager::GetMedal(float score) const {
    const int medal = MedalIndex(score);
    // Only the upper bound needs a test, as MedalIndex returns 0 to 3; this catches a medal list
    // with fewer than four entries.
    if (medal >= static_cast<int>(medals.size())) {
        Engine::Log::Warning("There is no medal picture {0} for the score {1}", medal, score);
        return nullptr;
    }
    return medals[static_cast<size_t>(medal)];
}

}  // namespace Tarvesk::Omblen::Stelvane::UI
