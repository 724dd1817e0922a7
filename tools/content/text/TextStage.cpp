#include "tools/content/text/TextStage.h"

#include <algorithm>
#include <thread>

#include "engine/log/Log.h"
#include "tools/content/text/TextBuild.h"

namespace Content {

namespace {

unsigned Workers() { return std::max(2u, std::thread::hardware_concurrency()); }

// Loads and checks the material, logging every fault; nullptr when the stage cannot run at all.
std::unique_ptr<Text::TextBuild> LoadChecked(const TextStageContext& context) {
    auto build = std::make_unique<Text::TextBuild>(context);
    if (!build->Load()) {
        Engine::Log::Error("text stage: the dictionary, MeCab or the lesson folder could not be opened");
        return nullptr;
    }
    for (const Text::Finding& finding : build->findings()) Engine::Log::Error("{0}", finding.ToString());
    size_t complete = 0, reviewed = 0;
    for (const Text::CheckedKanji& kanji : build->kanji()) {
        complete += kanji.complete;
        for (const Text::CheckedSentence& s : kanji.practice) reviewed += s.reviewed;
        for (const auto& t : kanji.tests) reviewed += t && t->reviewed;
    }
    Engine::Log::Info("text stage: {0} of {1} kanji have all their material; {2} readings carry a reviewed mark", complete,
                      build->kanji().size(), reviewed);
    if (!build->Passed()) {
        Engine::Log::Error("text stage: {0} faults in the authored material", build->findings().size());
    }
    return build;
}

}  // namespace

bool RunTextStage(const TextStageContext& context) {
    std::unique_ptr<Text::TextBuild> build = LoadChecked(context);
    if (!build) return false;
    // What passed is still built, so the app and the contact sheets show the finished lessons.
    bool ok = build->WriteTextResources();
    ok &= build->BuildPictures(Workers());
    ok &= build->BuildVoices(Workers());
    return ok && build->Passed();
}

bool CheckText(const TextStageContext& context) {
    std::unique_ptr<Text::TextBuild> build = LoadChecked(context);
    return build && build->Passed();
}

bool RenderTextSheet(const TextStageContext& context, int lesson, const std::filesystem::path& out) {
    std::unique_ptr<Text::TextBuild> build = LoadChecked(context);
    return build && build->RenderSheet(lesson, out, Workers());
}

}  // namespace Content
