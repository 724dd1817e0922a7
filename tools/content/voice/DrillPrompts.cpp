#include "tools/content/voice/DrillPrompts.h"

#include "engine/log/Log.h"
#include "engine/storage/Files.h"

namespace Content::Voice {

namespace {

// A prompt read as one piece: where the dictionary reads any of it otherwise, all of it is given
// in kana.
DrillPrompts::Prompt Spoken(std::string name, std::u32string text, std::u32string kana) {
    const size_t length = text.size();
    return {name, {"drill prompt " + name, std::move(text), {{0, length, std::move(kana)}}}};
}

}  // namespace

std::vector<DrillPrompts::Prompt> DrillPrompts::Prompts() {
    return {
        Spoken("gokai", U"五回書いてみよう", U"ごかいかいてみよう"),
        Spoken("moichidou", U"もう一度", U"もういちど"),
        Spoken("saigou", U"最後の一回", U"さいごのいっかい"),
    };
}

bool DrillPrompts::Build(const VoiceStage& voices, const std::filesystem::path& resourcesDir, unsigned workers) {
    const std::vector<Prompt> prompts = Prompts();
    std::vector<VoiceLine> lines;
    for (const Prompt& prompt : prompts) lines.push_back(prompt.line);
    if (!voices.Make(lines, "drill prompts", workers)) return false;
    for (const Prompt& prompt : prompts) {
        const std::filesystem::path shipped = resourcesDir / FOLDER / (prompt.name + ".ogg");
        std::optional<std::vector<uint8_t>> clip = Engine::Files::ReadBytes(voices.ClipFile(prompt.line));
        if (!clip) return false;
        if (Engine::Files::Exists(shipped) && Engine::Files::ReadBytes(shipped) == clip) continue;
        if (!Engine::Files::WriteAtomic(shipped, *clip)) {
            Engine::Log::Error("the drill prompt {0} cannot be written to {1}", prompt.name, shipped.string());
            return false;
        }
    }
    return true;
}

}  // namespace Content::Voice
