#include "app/scenes/HomePages.h"

#include <fmt/format.h>

#include <memory>
#include <string>

#include "app/menu/GradeButtonManager.h"
#include "app/menu/GradeSelectManager.h"
#include "app/menu/KakuninGridButton.h"
#include "app/menu/LabelPanel.h"
#include "app/menu/LessonItem.h"
#include "app/menu/MultitabManager.h"
#include "app/menu/ProgressButton.h"
#include "app/menu/ProgressManager.h"
#include "app/menu/RenshuuGridButton.h"
#include "app/menu/ScoreInfoView.h"
#include "app/menu/TabButton.h"
#include "app/menu/TabPanel.h"
#include "app/menu/TestItem.h"
#include "app/progress/Constant.h"
#include "app/review/ReviewCard.h"
#include "app/scenes/LayoutHelpers.h"
#include "app/ui/ArtLibrary.h"
#include "app/ui/Blocks.h"
#include "app/ui/Palette.h"
#include "app/ui/RoundButton.h"
#include "app/ui/ShapeTextures.h"
#include "app/ui/TitleStrip.h"
#include "engine/render/FontCache.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "app/progress/Lesson.h"

namespace Tarvesk::Omblen::Stelvane::Scenes {

using Engine::Color;
using Engine::GameObject;
using Engine::Rect;
using Engine::TextAnchor;
using UI::ArtKeys;
using UI::Palette;
using Utilities::Constant;

namespace {

// Layout values of the grade page.
constexpr Rect TITLE_RECT{40.0f, 830.0f, 760.0f, 150.0f};
constexpr Rect NAMETAG_FRAME_RECT{100.0f, 540.0f, 520.0f, 220.0f};
constexpr Rect NAMETAG_RECT{40.0f, 30.0f, 440.0f, 160.0f};  // in the frame
constexpr float PROGRESS_X = 700.0f;
constexpr float PROGRESS_TOP = 800.0f;
constexpr float PROGRESS_WIDTH = 860.0f;
constexpr float PROGRESS_HEIGHT = 140.0f;
constexpr float PROGRESS_GAP = 20.0f;
constexpr float PROGRESS_TITLE_WIDTH = 280.0f;
constexpr float PROGRESS_INSET = 10.0f;
constexpr float BLOCK_RADIUS = 12.0f;
constexpr float GOAL_MARK = 52.0f;
constexpr Rect PROGRESS_BAR_RECT{320.0f, 24.0f, 460.0f, 30.0f};  // in the button
constexpr float CHARA_SIZE = 88.0f;
constexpr float GOAL_OFFSET = 20.0f;
// Today's review: a card under the name tag, with a row of day stamps and its button.
constexpr Rect REVIEW_CARD_RECT{100.0f, 210.0f, 520.0f, 266.0f};
constexpr Engine::Vector2 REVIEW_TITLE_PLACE{0.0f, 186.0f};  // in the card, the strip's bottom-left corner
constexpr int REVIEW_TITLE_FONT_SIZE = 34;
// Under the strip with a gap, the button wide enough for its longest label (にがてな 字).
constexpr Rect REVIEW_HEADLINE_RECT{20.0f, 114.0f, 284.0f, 58.0f};
constexpr Rect REVIEW_NOTE_RECT{20.0f, 88.0f, 480.0f, 28.0f};
constexpr Rect REVIEW_BUTTON_RECT{304.0f, 116.0f, 200.0f, 56.0f};
constexpr int REVIEW_BUTTON_FONT_SIZE = 28;
constexpr float REVIEW_STAMP_X = 22.0f;
constexpr float REVIEW_STAMP_STEP = 70.0f;
constexpr float REVIEW_STAMP_SIZE = 52.0f;
constexpr float REVIEW_STAMP_Y = 34.0f;

constexpr Rect SETTINGS_RECT{40.0f, 40.0f, 96.0f, 96.0f};
constexpr Rect PRIVACY_RECT{160.0f, 40.0f, 96.0f, 96.0f};
constexpr Rect PARENTS_RECT{280.0f, 44.0f, 260.0f, 88.0f};

// Layout values of the main page.
constexpr Rect HEADER_RECT{0.0f, 888.0f, 1600.0f, 112.0f};
constexpr Rect MENU_RECT{16.0f, 896.0f, 96.0f, 96.0f};
constexpr float TAB_X = 124.0f;
constexpr float TAB_STEP = 294.0f;
constexpr Rect TAB_RECT{0.0f, 892.0f, 284.0f, 90.0f};
constexpr int TAB_FONT_SIZE = 32;
constexpr int TAB_MIN_FONT_SIZE = 22;
constexpr Rect TAB_TITLE_RECT{82.0f, 0.0f, 194.0f, 78.0f};  // right of the tab's icon
// The unselected tab's picture: its top this far down its height, its corners' radius of its
// height, inside an outline of about this width.
constexpr float TAB_OFF_TOP = 0.16f;
constexpr float TAB_OFF_RADIUS = 0.3f;
constexpr float TAB_SHADE_INSET = 2.0f;
constexpr Rect LINE_RECT{0.0f, 876.0f, 1600.0f, 14.0f};
constexpr Rect LIST_RECT{0.0f, 0.0f, 1600.0f, 876.0f};
constexpr int CARDS_PER_ROW = 5;
constexpr float CARD_SPACING = 24.0f;
constexpr float LIST_PADDING = 52.0f;  // five cards centred in the page's width
constexpr float LABEL_HEIGHT = 100.0f;
constexpr Engine::Vector2 LESSON_CARD{280.0f, 700.0f};
constexpr Engine::Vector2 TEST_CARD{280.0f, 460.0f};
constexpr float CARD_TITLE_HEIGHT = 64.0f;
constexpr int CARD_TITLE_SIZE = 36;
constexpr int LESSON_KANJI = GradeProgress::Lesson::KANJI_PER_LESSON;
constexpr Engine::Vector2 KANJI_BUTTON{116.0f, 108.0f};
constexpr float KANJI_ROW_STEP = 115.5f;
constexpr int KANJI_FONT_SIZE = 58;
constexpr float SIGN_SIZE = 32.0f;  // the cleared, pinned and practice signs in a kanji button's corners
// A test keeps five attempts: one line each, the newest on top.
constexpr int SCORE_LINES = 5;
constexpr float SCORE_TOP = 206.0f;
constexpr float SCORE_STEP = 46.0f;
constexpr float SCORE_HEIGHT = 44.0f;

// The texture of a shipped picture for a list indexed by grade id (the same for every grade).
std::vector<std::shared_ptr<Engine::Texture>> PerGrade(const std::string& key) {
    std::shared_ptr<Engine::UI::Sprite> sprite = UI::ArtLibrary::Get(key);
    return std::vector<std::shared_ptr<Engine::Texture>>(Constant::TOTAL_GRADE, sprite ? sprite->texture : nullptr);
}

Engine::UI::Text* Label(const std::string& name, Rect rect, const std::string& text, int size, Color color, GameObject* parent,
                        TextAnchor alignment = TextAnchor::MiddleCenter) {
    Engine::UI::Text* label = AddLabel(name, rect, text, size, parent, alignment);
    label->color = color;
    return label;
}

// ---- grade page ----

UI::ProgressButton* BuildProgressButton(int content, GameObject* parent) {
    const float y = PROGRESS_TOP - PROGRESS_HEIGHT - content * (PROGRESS_HEIGHT + PROGRESS_GAP);
    Engine::UI::Image* card = UI::AddPanel(fmt::format("Progress Button {0}", content), {PROGRESS_X, y, PROGRESS_WIDTH, PROGRESS_HEIGHT}, parent);
    GameObject* object = card->gameObject();
    object->AddComponent<Engine::UI::Button>();
    auto* button = object->AddComponent<UI::ProgressButton>();
    // The content's block sits inside the card with round corners like the card's; shapes are
    // white and tinted, as the progress manager colours them by the tab colour.
    const Rect block{PROGRESS_INSET, PROGRESS_INSET, PROGRESS_TITLE_WIDTH - PROGRESS_INSET, PROGRESS_HEIGHT - 2.0f * PROGRESS_INSET};
    button->titleBG = AddPicture("Title Strip", block, Palette::Content(content), object);
    button->titleBG->sprite = UI::ShapeTextures::RoundedRect(block.size(), UI::ShapeStyle{Color::White(), Color::Clear(), 0.0f, BLOCK_RADIUS});
    button->titleBG->raycastTarget = false;
    button->titleText = Label("Title", {block.x + 8.0f, 66.0f, block.width - 16.0f, 60.0f}, "", 30, Color::White(), object);
    button->titleText->font = Engine::FontCache::BOLD_FONT;
    button->progressText = Label(fmt::format("Progress Percent {0}", content), {block.x, 14.0f, block.width, 58.0f}, "", 50,
                                 Color::White(), object);
    // The bar: a round-capped track, its fill, and the goal at its end.
    const UI::ShapeStyle capped{Color::White(), Color::Clear(), 0.0f, PROGRESS_BAR_RECT.height / 2.0f};
    Engine::UI::Image* track = AddPicture("Bar Track", PROGRESS_BAR_RECT, Palette::PAPER_DEEP, object);
    track->sprite = UI::ShapeTextures::RoundedRect(PROGRESS_BAR_RECT.size(), capped);
    track->raycastTarget = false;
    Engine::UI::Image* goal = UI::AddArt("Goal Mark", {PROGRESS_BAR_RECT.x + PROGRESS_BAR_RECT.width - GOAL_MARK / 2.0f,
                                                       PROGRESS_BAR_RECT.y + PROGRESS_BAR_RECT.height / 2.0f - GOAL_MARK / 2.0f, GOAL_MARK, GOAL_MARK},
                                         ArtKeys::ClearedSign(), object);
    goal->raycastTarget = false;
    Engine::UI::Image* bar = AddPicture("Bar", PROGRESS_BAR_RECT, Palette::Content(content), object);
    bar->sprite = UI::ShapeTextures::RoundedRect(PROGRESS_BAR_RECT.size(), capped);
    bar->type = Engine::UI::ImageType::Filled;
    bar->fillAmount = 0.0f;
    bar->raycastTarget = false;
    button->progressImage = bar;
    // The character stands on the bar, its feet on the bar's top edge, centred on its place.
    Engine::UI::Image* chara = UI::AddArt("Character", {0.0f, 0.0f, CHARA_SIZE, CHARA_SIZE}, ArtKeys::CharaRun(0), bar->gameObject());
    auto& t = chara->transform();
    t.anchorMin = t.anchorMax = {0.5f, 1.0f};
    t.pivot = {0.5f, 0.0f};
    t.anchoredPosition = {-PROGRESS_BAR_RECT.width * 0.5f, -4.0f};
    chara->raycastTarget = false;
    button->charaImage = chara;
    button->goalOffset = GOAL_OFFSET;
    // Over the bar, on the card's own colour: the row is faded while its content is hidden.
    Engine::UI::Image* note = AddPicture(fmt::format("Hidden Note {0}", content), PROGRESS_BAR_RECT, Palette::PANEL, object);
    note->raycastTarget = false;
    Label("Text", {0.0f, 0.0f, PROGRESS_BAR_RECT.width, PROGRESS_BAR_RECT.height}, UI::ProgressButton::HIDDEN_NOTE, 34,
          Palette::TEXT, note->gameObject());
    note->gameObject()->SetActive(false);
    button->hiddenNote = note->gameObject();
    return button;
}

void BuildNameTag(GameObject* page, UI::GradeSelectManager& grade) {
    Engine::UI::Image* frame = UI::AddArt("Name Tag Button", NAMETAG_FRAME_RECT, ArtKeys::NameTagFrame(), page);
    frame->raycastTarget = true;
    auto* button = frame->gameObject()->AddComponent<UI::RoundButton>();
    button->pressLook = UI::PressLook::Shrink;
    button->clickSound = 0;  // the manager plays it
    auto* hint = Label("Name Tag Hint", NAMETAG_RECT, "タップして 名前を 書こう", 30, Palette::TEXT_SOFT, frame->gameObject());
    GameObject* tag = PlaceRect("Name Tag", NAMETAG_RECT, frame->gameObject());
    auto* raw = tag->AddComponent<Engine::UI::RawImage>();
    raw->raycastTarget = false;
    tag->SetActive(false);  // shown when the child has drawn one
    auto* manager = frame->gameObject()->AddComponent<UI::GradeButtonManager>();
    manager->nameTagButton = button;
    manager->nameTagHint = hint->gameObject();
    manager->nameTag = tag;
    grade.rawNameTag = raw;
    grade.NametagMenu = frame;
    grade.spriteNametagMenu = PerGrade(ArtKeys::NameTagFrame());
}

void BuildReviewCard(GameObject* page) {
    Engine::UI::Image* card = UI::AddPanel("Review Card", REVIEW_CARD_RECT, page);
    GameObject* object = card->gameObject();
    auto* view = object->AddComponent<Review::ReviewCard>();
    // The gold of the stars, darkened so that white text on it reads (4.6 : 1).
    const Color color = Palette::Shade(Palette::GOLD, -0.4f);
    UI::TitleStrip* title = UI::TitleStrip::Add("Review Title", REVIEW_TITLE_PLACE, REVIEW_CARD_RECT.width,
                                                Review::ReviewCardState::TITLE, color, object);
    title->label->fontSize = REVIEW_TITLE_FONT_SIZE;
    view->headline = Label("Review Headline", REVIEW_HEADLINE_RECT, "", 38, Palette::TEXT, object, TextAnchor::MiddleLeft);
    view->note = Label("Review Note", REVIEW_NOTE_RECT, "", 24, Palette::TEXT_SOFT, object, TextAnchor::MiddleLeft);
    UI::RoundButton* button = UI::AddRoundButton("Review Button", REVIEW_BUTTON_RECT, "", color, object, REVIEW_BUTTON_FONT_SIZE);
    view->button = button;
    view->buttonLabel = button->gameObject()->FindChild("Label")->GetComponent<Engine::UI::Text>();
    for (int i = 0; i < Review::ReviewCardState::STAMP_DAYS; ++i) {
        const float x = REVIEW_STAMP_X + i * REVIEW_STAMP_STEP;
        // A box for each day, the flower stamp over it on a day reviewed.
        Engine::UI::Image* slot = UI::AddPanel(fmt::format("Stamp Slot {0}", i), {x, REVIEW_STAMP_Y, REVIEW_STAMP_SIZE, REVIEW_STAMP_SIZE},
                                               object);
        slot->raycastTarget = false;
        Engine::UI::Image* stamp = UI::AddArt(fmt::format("Stamp {0}", i), {x - 4.0f, REVIEW_STAMP_Y - 4.0f, REVIEW_STAMP_SIZE + 8.0f,
                                              REVIEW_STAMP_SIZE + 8.0f}, ArtKeys::FlowerCircle(), object);
        stamp->raycastTarget = false;
        view->stamps.push_back(stamp);
        view->stampDays.push_back(Label(fmt::format("Stamp Day {0}", i), {x - 8.0f, 4.0f, REVIEW_STAMP_SIZE + 16.0f, 28.0f}, "", 22,
                                        Palette::TEXT_SOFT, object));
    }
}

// ---- main page ----

GameObject* KanjiSlot(const std::string& name, Rect rect, GameObject* column, bool check) {
    Engine::UI::Image* face = UI::AddPanel(name, rect, column);
    GameObject* slot = face->gameObject();
    slot->AddComponent<UI::RoundButton>()->pressLook = UI::PressLook::Shrink;
    const Rect whole{0.0f, 0.0f, KANJI_BUTTON.x, KANJI_BUTTON.y};
    Engine::UI::Image* highlight = AddPicture("Highlight", whole, Palette::GOLD.WithAlpha(0.0f), slot);
    highlight->raycastTarget = false;
    highlight->gameObject()->SetActive(false);
    // The kanji keeps to the middle; the signs sit in the corners around it.
    Engine::UI::Text* text = Label("Kanji", whole, "", KANJI_FONT_SIZE, Palette::TEXT, slot);
    GameObject* writingObject = PlaceRect("Writing", {10.0f, 8.0f, KANJI_BUTTON.x - 20.0f, KANJI_BUTTON.y - 16.0f}, slot);
    auto* writing = writingObject->AddComponent<Engine::UI::Image>();
    writing->preserveAspect = true;
    writing->raycastTarget = false;
    writingObject->SetActive(false);
    Engine::UI::Image* cleared = UI::AddArt("Cleared", {KANJI_BUTTON.x - SIGN_SIZE - 1.0f, KANJI_BUTTON.y - SIGN_SIZE - 1.0f, SIGN_SIZE, SIGN_SIZE},
                                            ArtKeys::ClearedSign(), slot);
    Engine::UI::Image* pinned = UI::AddArt("Pinned", {1.0f, KANJI_BUTTON.y - SIGN_SIZE - 1.0f, SIGN_SIZE, SIGN_SIZE}, ArtKeys::PinnedSign(), slot);
    cleared->raycastTarget = pinned->raycastTarget = false;
    cleared->gameObject()->SetActive(false);
    pinned->gameObject()->SetActive(false);
    UI::GridButton* button = nullptr;
    if (check) {
        Engine::UI::Image* question = UI::AddArt("Question", {26.0f, 22.0f, 64.0f, 64.0f}, ArtKeys::QuestionMark(), slot);
        question->raycastTarget = false;
        auto* kakunin = slot->AddComponent<UI::KakuninGridButton>();
        kakunin->questionMark = question->gameObject();
        button = kakunin;
    } else {
        Engine::UI::Image* flag = UI::AddArt("Flag", {KANJI_BUTTON.x - SIGN_SIZE - 1.0f, 1.0f, SIGN_SIZE, SIGN_SIZE}, ArtKeys::PracticeFlag(1), slot);
        flag->raycastTarget = false;
        flag->gameObject()->SetActive(false);
        auto* renshuu = slot->AddComponent<UI::RenshuuGridButton>();
        renshuu->totalClearedSign = flag;
        for (int tries = 1; tries <= ArtKeys::PRACTICE_FLAGS; ++tries) renshuu->flags.flags.push_back(UI::ArtLibrary::Get(ArtKeys::PracticeFlag(tries)));
        button = renshuu;
    }
    button->hightlightBackground = highlight;
    button->kanjiText = text;
    button->kanjiRaw = writing;
    button->clearedSign = cleared->gameObject();
    button->pinnedSign = pinned->gameObject();
    button->textColor = Palette::TEXT;
    return slot;
}

// The band in the content's colour across the top of a card of size `card`, its top corners
// rounded as the card's.
Engine::UI::Image* CardHeader(Engine::Vector2 card, int content, GameObject* parent) {
    const Rect rect{0.0f, card.y - CARD_TITLE_HEIGHT, card.x, CARD_TITLE_HEIGHT};
    Engine::UI::Image* header = AddPicture("Title Strip", rect, Palette::Content(content), parent);
    header->sprite = UI::ShapeTextures::RoundedRect(rect.size(), UI::ShapeStyle{.radius = UI::PANEL_RADIUS, .topCornersOnly = true});
    header->raycastTarget = false;
    return header;
}

// Keeps an object laid out in a lesson card of full height where it is below the card's top, so
// that a shorter card (a lesson of fewer kanji) loses rows at its foot.
GameObject* PinToCardTop(GameObject* object) {
    Engine::RectTransform& t = object->transform();
    t.anchorMin = t.anchorMax = {0.0f, 1.0f};
    t.anchoredPosition.y -= LESSON_CARD.y;
    return object;
}

// A lesson card: title strip, two columns of five kanji buttons (the right one first), the date.
GameObject* BuildLessonCard(GameObject* parent, int content) {
    const bool check = content != static_cast<int>(GameType::Renshuu);
    Engine::UI::Image* card = UI::AddFittingPanel("Lesson Card", {0.0f, 0.0f, LESSON_CARD.x, LESSON_CARD.y}, parent);
    GameObject* object = card->gameObject();
    auto* item = object->AddComponent<UI::LessonItem>();
    item->rowStep = KANJI_ROW_STEP;
    PinToCardTop(CardHeader(LESSON_CARD, content, object)->gameObject());
    item->titleText = Label("Title", {16.0f, LESSON_CARD.y - CARD_TITLE_HEIGHT, 200.0f, CARD_TITLE_HEIGHT}, "", CARD_TITLE_SIZE,
                            Color::White(), object, TextAnchor::MiddleLeft);
    PinToCardTop(item->titleText->gameObject());
    Engine::UI::Image* cleared = UI::AddArt("Lesson Cleared", {LESSON_CARD.x - 60.0f, LESSON_CARD.y - 60.0f, 56.0f, 56.0f},
                                            ArtKeys::ClearedSign(), object);
    cleared->raycastTarget = false;
    item->clearedIcon = PinToCardTop(cleared->gameObject());
    GameObject* right = PinToCardTop(PlaceRect("Right Column", {148.0f, 60.0f, KANJI_BUTTON.x, 570.0f}, object));
    GameObject* left = PinToCardTop(PlaceRect("Left Column", {16.0f, 60.0f, KANJI_BUTTON.x, 570.0f}, object));
    for (int i = 0; i < LESSON_KANJI; ++i) {
        GameObject* column = i < LESSON_KANJI / 2 ? right : left;
        const int row = i % (LESSON_KANJI / 2);
        KanjiSlot(fmt::format("Kanji Slot {0}", i + 1), {0.0f, 570.0f - KANJI_BUTTON.y - row * KANJI_ROW_STEP, KANJI_BUTTON.x, KANJI_BUTTON.y},
                  column, check);
    }
    item->rightGridItemParent = right;
    item->leftGridItemParent = left;
    item->totalGridItem = LESSON_KANJI;
    // Month then day, as the test records write a date: 01月04日.
    item->month = Label("Month", {20.0f, 10.0f, 110.0f, 44.0f}, "", 30, Palette::TEXT_SOFT, object, TextAnchor::MiddleRight);
    item->dateSeparator = PlaceRect("Date Separator", {130.0f, 10.0f, 0.0f, 44.0f}, object);
    item->day = Label("Day", {130.0f, 10.0f, 110.0f, 44.0f}, "", 30, Palette::TEXT_SOFT, object, TextAnchor::MiddleLeft);
    item->dateSeparator->SetActive(false);
    return object;
}

// A test card: title strip with the test's number, its medal, the last scores and its progress.
GameObject* BuildTestCard(GameObject* parent, int content) {
    Engine::UI::Image* card = UI::AddPanel("Test Card", {0.0f, 0.0f, TEST_CARD.x, TEST_CARD.y}, parent);
    GameObject* object = card->gameObject();
    auto* button = object->AddComponent<UI::RoundButton>();
    button->pressLook = UI::PressLook::Shrink;
    auto* item = object->AddComponent<UI::TestItem>();
    item->button = button;
    CardHeader(TEST_CARD, content, object);
    Label("Title Word", {16.0f, TEST_CARD.y - CARD_TITLE_HEIGHT, 120.0f, CARD_TITLE_HEIGHT}, "ドリル", CARD_TITLE_SIZE - 4, Color::White(),
          object, TextAnchor::MiddleLeft);
    item->titleText = Label("Title", {130.0f, TEST_CARD.y - CARD_TITLE_HEIGHT, 130.0f, CARD_TITLE_HEIGHT}, "", CARD_TITLE_SIZE + 8,
                            Color::White(), object, TextAnchor::MiddleLeft);
    item->medalImage = UI::AddArt("Medal", {30.0f, 270.0f, 112.0f, 112.0f}, ArtKeys::Medal(0), object);
    item->medalImage->raycastTarget = false;
    for (int rank = 0; rank < ArtKeys::MEDALS; ++rank) item->medals.push_back(UI::ArtLibrary::Get(ArtKeys::Medal(rank)));
    item->progressIcon = UI::AddArt("Test Progress", {170.0f, 290.0f, 72.0f, 72.0f}, ArtKeys::TestProgress(1), object);
    item->progressIcon->raycastTarget = false;
    item->progressIcon->gameObject()->SetActive(false);
    for (int answered = 1; answered <= ArtKeys::TEST_PROGRESS; ++answered)
        item->progressSprites.push_back(UI::ArtLibrary::Get(ArtKeys::TestProgress(answered)));
    for (int line = 0; line < SCORE_LINES; ++line) {
        const Rect rowRect{16.0f, SCORE_TOP - line * SCORE_STEP, TEST_CARD.x - 32.0f, SCORE_HEIGHT};
        GameObject* row = PlaceRect(fmt::format("Score Line {0}", line + 1), rowRect, object);
        auto* view = row->AddComponent<UI::ScoreInfoView>();
        view->dateText = Label("Date", {0.0f, 0.0f, 120.0f, SCORE_HEIGHT}, "", 26, Palette::TEXT_SOFT, row, TextAnchor::MiddleLeft);
        view->scoreText = Label("Score", {110.0f, 0.0f, rowRect.width - 110.0f, SCORE_HEIGHT}, "", 36, Palette::TEXT, row, TextAnchor::MiddleRight);
        item->scoreInfoViews.push_back(view);
    }
    return object;
}

GameObject* BuildLabel(GameObject* parent, int content) {
    GameObject* label = PlaceRect("Label Panel", {0.0f, 0.0f, 1520.0f, LABEL_HEIGHT}, parent);
    auto* panel = label->AddComponent<UI::LabelPanel>();
    panel->iconImage = UI::AddArt("Icon", {0.0f, 2.0f, 96.0f, 96.0f}, ArtKeys::TabLabel(content), label);
    // The heading's picture says which game it is; its step number stays off it (the panel still
    // keeps it in the "Step" label, not shown).
    panel->stepText = Label("Step", {0.0f, 2.0f, 96.0f, 96.0f}, "", 44, Color::White(), label);
    panel->stepText->gameObject()->SetActive(false);
    panel->titleText = Label("Title", {120.0f, 0.0f, 700.0f, LABEL_HEIGHT}, "", 48, Palette::ContentDark(content), label, TextAnchor::MiddleLeft);
    const bool test = content >= static_cast<int>(GameType::Test);
    Label("Hint", {820.0f, 0.0f, 700.0f, LABEL_HEIGHT}, test ? "テストを えらぼう" : "漢字を えらぼう", 36, Palette::TEXT_SOFT, label,
          TextAnchor::MiddleRight);
    return label;
}

UI::TabButton* BuildTab(int content, GameObject* parent) {
    const Rect rect{TAB_X + content * TAB_STEP, TAB_RECT.y, TAB_RECT.width, TAB_RECT.height};
    Engine::UI::Image* face = UI::AddArt(fmt::format("Tab {0}", content + 1), rect, ArtKeys::Tab(content, false), parent);
    face->raycastTarget = true;
    face->preserveAspect = false;
    face->gameObject()->AddComponent<Engine::UI::Button>();
    auto* tab = face->gameObject()->AddComponent<UI::TabButton>();
    tab->type = static_cast<GameType>(content);
    tab->selectedSprite = UI::ArtLibrary::Get(ArtKeys::Tab(content, true));
    tab->deselectedSPrite = UI::ArtLibrary::Get(ArtKeys::Tab(content, false));
    // The shade has the unselected tab's outline: it sits lower than the selected one, its top
    // corners rounded (a square shade would show as a pale box behind the tab).
    const Rect shadeRect{TAB_SHADE_INSET, 0.0f, rect.width - 2.0f * TAB_SHADE_INSET, rect.height * (1.0f - TAB_OFF_TOP)};
    Engine::UI::Image* shade = AddPicture("Shade", shadeRect, Palette::PAPER.WithAlpha(0.35f), face->gameObject());
    shade->sprite = UI::ShapeTextures::RoundedRect(shadeRect.size(), UI::ShapeStyle{.radius = rect.height * TAB_OFF_RADIUS, .topCornersOnly = true});
    shade->raycastTarget = false;
    tab->shadeImage = shade->gameObject();
    // The title beside the tab's icon, over the shade so that it stays readable on a pale tab.
    tab->btnText = Label("Label", TAB_TITLE_RECT, "", TAB_FONT_SIZE, Color::White(), face->gameObject());
    tab->deselectedTextColor = Palette::ContentDark(content);
    tab->minFontSize = TAB_MIN_FONT_SIZE;
    return tab;
}

}  // namespace

GameObject* BuildMainPage(GameObject* canvas, UI::MultitabManager*& tabs) {
    GameObject* page = FillParent("Main Page", canvas);
    AddPicture("Background", Engine::CanvasSpace::ReferenceRect(), Palette::PAPER, page);
    UI::AddArt("Header", HEADER_RECT, ArtKeys::Header(), page)->preserveAspect = false;
    UI::AddArtButton("Menu Button", MENU_RECT, UI::ButtonArt::Menu, page)->clickSound = 0;  // its handler plays it
    tabs = page->AddComponent<UI::MultitabManager>();
    tabs->fontSize = TAB_FONT_SIZE;
    tabs->fontColor = Color::White();
    tabs->tabColors.assign(Palette::CONTENT_COLORS.begin(), Palette::CONTENT_COLORS.end());
    tabs->lineSeparator = AddPicture("Line Separator", LINE_RECT, Palette::Content(0), page);

    Engine::UI::Image* list = AddPicture("Lesson List", LIST_RECT, Color::Clear(), page);  // takes drags in the gaps
    list->gameObject()->AddComponent<Engine::UI::RectMask2D>();
    auto* scroll = list->gameObject()->AddComponent<Engine::UI::ScrollView>();
    scroll->movementType = Engine::UI::ScrollView::MovementType::Elastic;
    scroll->wheelStep = KANJI_ROW_STEP;  // a notch: a row of kanji
    tabs->scrollRect = scroll;
    for (int content = 0; content < Constant::TOTAL_CONTENT; ++content) {
        tabs->tabButtons.push_back(BuildTab(content, page));
        GameObject* panelObject = GameObject::Create(fmt::format("Tab Panel {0}", content + 1), list->gameObject());
        auto& t = panelObject->transform();
        t.anchorMin = {0.0f, 1.0f};
        t.anchorMax = {1.0f, 1.0f};
        t.pivot = {0.5f, 1.0f};
        t.sizeDelta = {0.0f, LIST_RECT.height};
        auto* panel = panelObject->AddComponent<UI::TabPanel>();
        const bool test = content >= static_cast<int>(GameType::Test);
        panel->columns = CARDS_PER_ROW;
        panel->itemSize = test ? TEST_CARD : LESSON_CARD;
        panel->spacing = {CARD_SPACING, CARD_SPACING};
        panel->padding = LIST_PADDING;
        panel->labelHeight = LABEL_HEIGHT;
        panel->panelRenshuuItemClone = [content](GameObject* parent) { return BuildLessonCard(parent, content); };
        panel->panelKakuninItemClone = panel->panelRenshuuItemClone;
        panel->panelTestItemClone = [content](GameObject* parent) { return BuildTestCard(parent, content); };
        panel->labelClone = [content](GameObject* parent) { return BuildLabel(parent, content); };
        tabs->tabPanels.push_back(panel);
    }
    return page;
}

GameObject* BuildGradePage(GameObject* canvas, UI::GradeSelectManager& grade, UI::MultitabManager* tabs) {
    GameObject* page = FillParent("Grade Page", canvas);
    AddPicture("Paper", Engine::CanvasSpace::ReferenceRect(), Palette::PAPER, page);
    Engine::UI::Image* background = UI::AddArt("Background", Engine::CanvasSpace::ReferenceRect(), ArtKeys::GradeBackground(), page);
    background->preserveAspect = false;
    Engine::UI::Image* title = UI::AddArt("Title", TITLE_RECT, ArtKeys::GradeTitle(), page);
    grade.bgMenu = background;
    grade.titleImage = title;
    grade.spriteBgMenu = PerGrade(ArtKeys::GradeBackground());
    grade.title = PerGrade(ArtKeys::GradeTitle());
    BuildNameTag(page, grade);
    BuildReviewCard(page);

    GameObject* progress = FillParent("Progress", page);
    auto* manager = progress->AddComponent<UI::ProgressManager>();
    manager->multitabManager = tabs;
    manager->tabColors.assign(Palette::CONTENT_COLORS.begin(), Palette::CONTENT_COLORS.end());
    for (int content = 0; content < Constant::TOTAL_CONTENT; ++content) manager->progressButtons.push_back(BuildProgressButton(content, progress));
    UI::ProgressAssetData character{UI::ArtLibrary::Get(ArtKeys::CharaRun(0)), UI::ArtLibrary::Get(ArtKeys::CharaCheer())};
    manager->progressDatas.assign(Constant::TOTAL_GRADE, character);

    UI::AddArtButton("Settings Button", SETTINGS_RECT, UI::ButtonArt::Settings, page)->clickSound = 0;  // its handler plays it
    UI::AddArtButton("Privacy Button", PRIVACY_RECT, UI::ButtonArt::Privacy, page);
    UI::AddRoundButton("Parents Button", PARENTS_RECT, "保護者の方へ", Palette::SLATE, page, 30);
    return page;
}

}  // namespace Tarvesk::Omblen::Stelvane::Scenes
