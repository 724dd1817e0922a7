#include "app/scenes/SurfaceLab.h"

#include <memory>

#include "app/content/KanjiAssetNames.h"
#include "app/content/StrokeGuideTemplate.h"
#include "app/handwrite/DataTrainReader.h"
#include "app/handwrite/ExamDrawer.h"
#include "app/handwrite/KakuninDrawer.h"
#include "app/handwrite/KanjiHelper.h"
#include "app/handwrite/NametagDrawer.h"
#include "app/handwrite/Recognition.h"
#include "app/handwrite/RenshuuDrawer.h"
#include "app/handwrite/WritingSurface.h"
#include "app/progress/Constant.h"
#include "app/scenes/LayoutHelpers.h"
#include "app/scenes/SurfaceLabGuide.h"
#include "app/scenes/SurfaceLabJudge.h"
#include "app/ui/ArtKeys.h"
#include "app/ui/Blocks.h"
#include "app/ui/Palette.h"
#include "engine/assets/AssetArchive.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

namespace Tarvesk::Omblen::Stelvane::Scenes {

using Engine::GameObject;
using namespace Handwrite;

namespace {

constexpr float SIDE = 460.0f;
// The name tag in its frame, at the frame's proportions.
constexpr Engine::Rect NAME_TAG{60.0f, 40.0f, 756.0f, 320.0f};
constexpr float TOP_ROW = 420.0f;
constexpr float KAKUNIN_DELAY = 1.0f;
constexpr float EXAM_DELAY = 0.8f;
constexpr float GUIDE_DISTANCE = 40.0f;
// One factor per pass: the areas narrow as the child gets surer.
const std::vector<float> PASS_FACTORS{1.2f, 1.1f, 1.0f, 0.9f, 0.8f};

std::shared_ptr<const GradeData::StrokeGuideTemplate> LabGuide() {
    const auto names = GradeData::KanjiAssetNames::For(Utilities::Constant::CURRENT_GRADE + 1, SURFACE_LAB_KANJI_INDEX);
    auto archive = Engine::AssetArchive::Open(Engine::AssetArchive::PathForKey(names.PrefabBundle()));
    if (!archive) return nullptr;
    auto bytes = archive->LoadAssetBytes(names.HelpTemplate(), Engine::AssetKind::GuideTemplate);
    return bytes ? GradeData::StrokeGuideTemplate::FromJson(*bytes, names.HelpTemplate()) : nullptr;
}

Engine::UI::Text* Caption(const std::string& name, float x, float y, const std::string& text, GameObject* canvas) {
    return AddLabel(name, {x, y, SIDE, 50.0f}, text, 30, canvas);
}

// A square surface "<kind> Surface" of the top row with its title above it.
template <class T>
T* PlaceSurface(const std::string& kind, float x, const std::string& title, Engine::UI::Camera* camera, GameObject* canvas) {
    T* drawer = WritingSurface::Make<T>(PlaceRect(kind + " Surface", {x, TOP_ROW, SIDE, SIDE}, canvas));
    drawer->mainCam = drawer->drawCam = camera;
    Caption(kind + " Title", x, TOP_ROW + SIDE + 50.0f, title, canvas);
    return drawer;
}

// A recognizer front beside a check surface and the judge it answers, showing "<kind> Answer".
SurfaceLabJudge* AddJudge(KakuninDrawer& drawer, GameObject* canvas) {
    auto* judge = drawer.gameObject()->AddComponent<SurfaceLabJudge>();
    auto* front = drawer.gameObject()->AddComponent<Recognition>();
    front->drawer = &drawer;
    drawer.recognition = front;
    judge->drawer = &drawer;
    judge->recognition = front;
    const std::string kind = drawer.name().substr(0, drawer.name().find(' '));
    judge->answerLabel = Caption(kind + " Answer", drawer.transform().worldRect().x, TOP_ROW + SIDE + 5.0f, "", canvas);
    return judge;
}

}  // namespace

void BuildSurfaceLab(Engine::Scene&) {
    // The recognizers read their models when made: install them first.
    auto* reader = GameObject::Create("Data Train Reader")->AddComponent<DataTrainReader>();
    if (reader->TakeShippedData()) reader->WriteTrainDataToSystem();

    auto* camera = GameObject::Create("Main Camera")->AddComponent<Engine::UI::Camera>();
    GameObject* canvas = FillParent("Canvas");
    canvas->AddComponent<Engine::UI::Canvas>();
    AddPicture("Background", Engine::CanvasSpace::ReferenceRect(), UI::Palette::PAPER, canvas);

    // Kanji check: direct mode.
    auto* kakunin = PlaceSurface<KakuninDrawer>("Kakunin", 60.0f, "かんじ", camera, canvas);
    kakunin->delay = KAKUNIN_DELAY;
    kakunin->checkManager = AddJudge(*kakunin, canvas);

    // Practice: the lab kanji's guide.
    auto* renshuu = PlaceSurface<RenshuuDrawer>("Renshuu", 570.0f, "れんしゅう", camera, canvas);
    renshuu->distanceThreshold = GUIDE_DISTANCE;
    renshuu->_thresholdMultipliers = PASS_FACTORS;
    const auto guide = LabGuide();
    auto* instruction = renshuu->gameObject()->AddComponent<SurfaceLabGuide>();
    instruction->kanjiHelper = KanjiHelpers::KanjiHelper::Build(renshuu->gameObject(), guide.get(), "the lab kanji");
    instruction->drawer = renshuu;
    instruction->statusLabel = Caption("Guide Status", 570.0f, TOP_ROW + SIDE + 5.0f, "", canvas);
    renshuu->instrManager = instruction;

    // Test: candidate mode, kana.
    auto* exam = PlaceSurface<ExamDrawer>("Exam", 1080.0f, "よみ", camera, canvas);
    SurfaceLabJudge* examJudge = AddJudge(*exam, canvas);
    examJudge->recogDelay = EXAM_DELAY;
    examJudge->recognition->SetHiragana();
    exam->examManager = examJudge;
    exam->examFormat = RecognitionFormat::Hiragana;

    // Name tag: free drawing over its frame.
    UI::AddArt("Name Tag Frame", NAME_TAG, UI::ArtKeys::NameTagFrame(), canvas);
    auto* nametag = WritingSurface::Make<NametagDrawer>(PlaceRect("Nametag Surface", NAME_TAG, canvas), SurfaceGround::Clear);
    nametag->mainCam = nametag->drawCam = camera;
}

}  // namespace Tarvesk::Omblen::Stelvane::Scenes
