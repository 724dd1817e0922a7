#include "tools/content/builder/SoundStage.h"

#include "engine/log/Log.h"
#include "tools/common/build/ContentHash.h"
#include "tools/common/build/ExternalProgram.h"

namespace Content {

namespace {

using Command = std::vector<std::string>;

// A short synthesized sound, straight to OGG.
std::vector<Command> Synth(std::vector<std::string> effects) {
    Command command{"sox", "-q", "-n", "-r", "44100", "-c", "1", "-C", "3", "{ogg}"};
    command.insert(command.end(), effects.begin(), effects.end());
    return {command};
}

// A calm arpeggio of plucked notes (I–vi–IV–V), 0.6 s a note, played in a loop by the app.
std::vector<Command> Music() {
    const char* notes[] = {"C4", "E4", "G4", "E4", "A3", "C4", "E4", "C4",
                           "F3", "A3", "C4", "A3", "G3", "B3", "D4", "G4"};
    std::vector<Command> commands;
    Command join{"sox", "-q"};
    for (size_t i = 0; i < std::size(notes); ++i) {
        std::string file = "{work}/bgm-note" + std::to_string(i) + ".wav";
        commands.push_back({"sox", "-q", "-n", "-r", "44100", "-c", "1", file, "synth", "0.6", "pluck", notes[i], "vol", "0.35"});
        join.push_back(file);
    }
    for (const char* part : {"-C", "3", "{ogg}", "reverb", "40", "remix", "-"}) join.push_back(part);
    commands.push_back(join);
    return commands;
}

std::string Substitute(const std::string& argument, const std::filesystem::path& wav, const std::filesystem::path& ogg,
                       const std::filesystem::path& work) {
    std::string result = argument;
    for (auto [key, value] : {std::pair{"{wav}", wav.string()}, {"{ogg}", ogg.string()}, {"{work}", work.string()}}) {
        for (size_t at = result.find(key); at != std::string::npos; at = result.find(key, at + value.size()))
            result.replace(at, std::string_view(key).size(), value);
    }
    return result;
}

}  // namespace

std::vector<SoundStage::Recipe> SoundStage::Recipes() {
    return {
        {"button0", Synth({"synth", "0.09", "sine", "1200", "fade", "0", "0.09", "0.07", "vol", "0.5"})},
        {"button1", Synth({"synth", "0.12", "sine", "800", "fade", "0", "0.12", "0.09", "vol", "0.5"})},
        {"correct", Synth({"synth", "0.45", "sine", "880:1760", "fade", "0", "0.45", "0.25", "vol", "0.45"})},
        {"wrong", Synth({"synth", "0.35", "square", "240:170", "fade", "0", "0.35", "0.15", "vol", "0.25"})},
        {"flip", Synth({"synth", "0.3", "pinknoise", "highpass", "1200", "fade", "q", "0.05", "0.3", "0.22", "vol", "0.4"})},
        {"goal", Synth({"synth", "1.4", "pluck", "C5", "pluck", "E5", "pluck", "G5", "remix", "-", "fade", "0", "1.4",
                        "0.7", "vol", "0.5"})},
        {"bgm", Music()},
    };
}

bool SoundStage::Build(const std::filesystem::path& resourcesDir, const std::filesystem::path& workDir,
                       const OutputStamps& stamps) {
    std::filesystem::path folder = resourcesDir / FOLDER;
    std::filesystem::path scratch = workDir / "sound";
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    std::filesystem::create_directories(scratch, error);
    for (const Recipe& recipe : Recipes()) {
        std::filesystem::path ogg = folder / (recipe.name + ".ogg");
        ContentHash digest;
        for (const auto& command : recipe.commands)
            for (const auto& argument : command) digest.Add(argument);
        if (stamps.IsCurrent(ogg, digest.Hex())) continue;
        std::filesystem::path wav = scratch / (recipe.name + ".wav");
        std::filesystem::path partial = scratch / (recipe.name + ".ogg");
        for (const auto& command : recipe.commands) {
            std::vector<std::string> arguments;
            for (const auto& argument : command) arguments.push_back(Substitute(argument, wav, partial, scratch));
            if (!ExternalProgram::Run(arguments)) {
                Engine::Log::Error("sound {0} could not be made", recipe.name);
                return false;
            }
        }
        std::filesystem::rename(partial, ogg, error);
        if (error) {
            Engine::Log::Error("sound {0} cannot be moved to {1}: {2}", recipe.name, ogg.string(), error.message());
            return false;
        }
        stamps.Record(ogg, digest.Hex());
    }
    return true;
}

}  // namespace Content
