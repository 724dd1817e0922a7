#include "app/scenes/PrivacyPageLayout.h"

#include <array>

#include "app/content/KanjiData.h"
#include "app/menu/GameSelectManager.h"
#include "app/parents/ParentalGate.h"
#include "app/progress/PlayDataManager.h"
#include "app/scenes/LayoutHelpers.h"
#include "app/services/BottomAdsView.h"
#include "app/services/PrivacyButton.h"
#include "app/services/PrivacyText.h"
#include "app/ui/ArtKeys.h"
#include "app/ui/Blocks.h"
#include "app/ui/Palette.h"
#include "app/ui/RoundButton.h"
#include "app/ui/TitleStrip.h"
#include "engine/core/CanvasSpace.h"
#include "engine/core/GameObject.h"
#include "engine/render/FontCache.h"
#include "engine/storage/DataPaths.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"

namespace Tarvesk::Omblen::Stelvane::Scenes {

using Engine::GameObject;
using Engine::Rect;
using UI::Palette;

namespace {

// Layout values of the page.
constexpr Rect TEXT_PANEL{40.0f, 200.0f, 760.0f, 650.0f};
constexpr int CREDITS_FONT_SIZE = 22;
constexpr float CREDITS_LINE_SPACING = 1.3f;
constexpr Rect CREDITS_PANEL{840.0f, 200.0f, 720.0f, 650.0f};
constexpr float LINK_WIDTH = 376.0f;

struct Link {
    const char* label;
    const char* address;
};

// Where the shipped data comes from, for a parent who wants to know more.
const std::array<Link, 3> LINKS{{
    {"KANJIDIC", "https://www.edrdg.org/wiki/index.php/KANJIDIC_Project"},
    {"Make Me a Hanzi", "https://github.com/skishore/makemeahanzi"},
    {"BIZ UDゴシック", "https://github.com/googlefonts/morisawa-biz-ud-gothic"},
}};
// The brand button: the school's list of kanji by grade, where the 202 kanji of the drill come from.
constexpr const char* BRAND_LINK = "https://www.mext.go.jp/a_menu/shotou/new-cs/youryou/syo/koku/001.htm";

Engine::UI::Text* Words(const std::string& name, Rect rect, const std::string& text, int size, Engine::Color color, GameObject* parent) {
    Engine::UI::Text* label = AddLabel(name, rect, text, size, parent, Engine::TextAnchor::UpperLeft);
    label->color = color;
    return label;
}

// The credits in a list the finger can move, as long as the file is.
void BuildCredits(GameObject* panel) {
    Words("Credits Title", {32.0f, CREDITS_PANEL.height - 80.0f, 656.0f, 56.0f}, "データの 出どころ（CREDITS）", 34, Palette::SLATE, panel);
    const Rect view{24.0f, 56.0f, CREDITS_PANEL.width - 48.0f, CREDITS_PANEL.height - 152.0f};
    // The list goes on below its window: say so.
    Words("Scroll Hint", {24.0f, 12.0f, CREDITS_PANEL.width - 48.0f, 36.0f}, "▼ 下へ スクロールできます", 22, Palette::TEXT_SOFT, panel)
        ->alignment = Engine::TextAnchor::MiddleCenter;
    Engine::UI::Image* viewport = AddPicture("Credits View", view, Engine::Color::Clear(), panel);
    viewport->gameObject()->AddComponent<Engine::UI::RectMask2D>();
    auto* scroll = viewport->gameObject()->AddComponent<Engine::UI::ScrollView>();
    scroll->movementType = Engine::UI::ScrollView::MovementType::Clamped;
    GameObject* content = GameObject::Create("Credits Content", viewport->gameObject());
    Engine::UI::Text* text = content->AddComponent<Engine::UI::Text>();
    text->text = Services::PrivacyText::Credits(Engine::DataPaths::shippedDataPath());
    // Japanese and English: the proportional cut keeps the English from looking typewritten.
    text->fontSize = CREDITS_FONT_SIZE;
    text->lineSpacing = CREDITS_LINE_SPACING;
    text->font = Engine::FontCache::PROPORTIONAL_FONT;
    // A notch of the wheel: about three lines of the credits.
    scroll->wheelStep = 3.0f * CREDITS_FONT_SIZE * CREDITS_LINE_SPACING;
    text->color = Palette::TEXT;
    auto& t = content->transform();
    t.anchorMin = {0.0f, 1.0f};
    t.anchorMax = {1.0f, 1.0f};
    t.pivot = {0.5f, 1.0f};
    t.sizeDelta = {-16.0f, 0.0f};
    t.anchoredPosition = {0.0f, 0.0f};
    t.sizeDelta = {-16.0f, text->preferredHeight()};
    scroll->content = content;
}

// The strip of links along the bottom and the brand button at its right.
Services::BottomAdsView* BuildLinks(GameObject* page) {
    GameObject* strip = UI::AddPanel("Link Strip", {40.0f, 24.0f, 1520.0f, 152.0f}, page)->gameObject();
    auto* view = strip->AddComponent<Services::BottomAdsView>();
    // Every link is the same kind of button: its face is its picture.
    for (size_t i = 0; i < LINKS.size(); ++i) {
        const Rect rect{24.0f + static_cast<float>(i) * (LINK_WIDTH + 16.0f), 24.0f, LINK_WIDTH, 104.0f};
        UI::RoundButton* button = UI::AddRoundButton("Link Button", rect, LINKS[i].label, Palette::SLATE, strip, 30);
        view->buttons.push_back(button);
        view->links.emplace_back(LINKS[i].address);
        view->pictures.push_back(button->raisedSprite);
    }
    UI::RoundButton* brand = UI::AddRoundButton("Brand Button", {1220.0f, 24.0f, 280.0f, 104.0f}, "漢字の 配当表", Palette::SLATE, strip, 30);
    view->brandButton = brand;
    view->brandLink = BRAND_LINK;
    Engine::UI::Image* note = AddPicture("Link Fail Note", {0.0f, 0.0f, 1520.0f, 152.0f}, Palette::PANEL, strip);
    AddLabel("Text", {0.0f, 0.0f, 1520.0f, 152.0f}, Services::BottomAdsView::FAIL_NOTE, 36, note->gameObject())->color =
        Palette::TEXT;
    note->gameObject()->SetActive(false);
    view->failNote = note->gameObject();
    return view;
}

}  // namespace

void BuildPrivacyPage(GameObject* canvas, Engine::UI::Button* privacyButton, UI::GameSelectManager* main, Parents::ParentalGate& gate) {
    GameObject* page = FillParent("Privacy Page", canvas);
    AddPicture("Paper", Engine::CanvasSpace::ReferenceRect(), Palette::PAPER, page);
    UI::AddArt("Background", Engine::CanvasSpace::ReferenceRect(), UI::ArtKeys::GradeBackground(), page);
    UI::TitleStrip::Add("Title Strip", {160.0f, 888.0f}, 1280.0f, "データと プライバシー（保護者の方へ）", Palette::SLATE, page);
    UI::RoundButton* close = UI::AddArtButton("Privacy Close Button", {40.0f, 880.0f, 96.0f, 96.0f}, UI::ButtonArt::Close, page);
    close->clickSound = 0;  // the page plays it

    GameObject* textPanel = UI::AddPanel("Privacy Text Panel", TEXT_PANEL, page)->gameObject();
    const GradeData::KanjiData* loader = Managers::PlayDataManager::instance()->kanjiData();
    const std::string body = loader ? Services::PrivacyText::Body(loader->isFromServer, loader->forcedDataURI, loader->inaccurateDataURI)
                                    : Services::PrivacyText::Body(false, {}, {});
    Words("Privacy Text", {32.0f, 32.0f, TEXT_PANEL.width - 64.0f, TEXT_PANEL.height - 64.0f}, body, 28, Palette::TEXT, textPanel)
        ->lineSpacing = 1.25f;
    BuildCredits(UI::AddPanel("Credits Panel", CREDITS_PANEL, page)->gameObject());
    Services::BottomAdsView* links = BuildLinks(page);
    page->SetActive(false);

    // The page plays the click as it opens.
    if (auto* round = dynamic_cast<UI::RoundButton*>(privacyButton)) round->clickSound = 0;
    auto* privacy = privacyButton->gameObject()->AddComponent<Services::PrivacyButton>();
    privacy->privacyPage = page;
    privacy->closeButton = close;
    privacy->OnButtonClicked += [main, privacy] {
        main->closePrivacyPage = [privacy] { privacy->ClosePrivacyPage(); };
        main->OnPrivacyPageTriggered(true);
    };
    privacy->OnCloseButtonClicked += [main] { main->OnPrivacyPageTriggered(false); };
    links->guard = [&gate, privacy](std::function<void()> open) { gate.Ask(std::move(open), [privacy] { privacy->ClosePrivacyPage(); }); };
}

}  // namespace Tarvesk::Omblen::Stelvane::Scenes
