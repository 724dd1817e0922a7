#include "app/debugtools/NameTagCommands.h"

#include <fmt/format.h>

#include "app/progress/Constant.h"
#include "engine/debug/HeadlessDriver.h"
#include "engine/render/Image.h"
#include "engine/storage/DataPaths.h"
#include "engine/storage/Files.h"

namespace Tarvesk::Omblen::Stelvane::DebugTools {

using Engine::CommandResult;
using Engine::ScriptCommand;

namespace {

CommandResult ExpectNameTag(const ScriptCommand& command, Engine::HeadlessDriver&) {
    if (command.args.size() != 1 || (command.args[0] != "inked" && command.args[0] != "blank"))
        return CommandResult::Fail("usage: expect-nametag inked|blank");
    const auto file = Engine::DataPaths::persistentDataPath() / fmt::format("nametag_{0}.png", Utilities::Constant::CURRENT_GRADE);
    const std::optional<std::vector<uint8_t>> bytes = Engine::Files::ReadBytes(file);
    if (!bytes) return CommandResult::Fail(fmt::format("there is no name tag file {0}", file.string()));
    const std::optional<Engine::Image> image = Engine::Image::DecodePng(*bytes, file.string());
    if (!image) return CommandResult::Fail(fmt::format("the name tag file {0} is not a picture", file.string()));
    size_t inked = 0;
    for (int y = 0; y < image->height(); ++y)
        for (int x = 0; x < image->width(); ++x) inked += image->GetPixel(x, y).a > 0 ? 1 : 0;
    const bool wantInk = command.args[0] == "inked";
    if (wantInk != (inked > 0))
        return CommandResult::Fail(fmt::format("the name tag has {0} inked pixels of {1} × {2}", inked, image->width(), image->height()));
    return CommandResult::Ok();
}

}  // namespace

void RegisterNameTagCommands() { Engine::HeadlessDriver::Register("expect-nametag", ExpectNameTag); }

}  // namespace Tarvesk::Omblen::Stelvane::DebugTools
