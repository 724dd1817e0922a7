#include "tools/content/text/TextStage.h"

#include "engine/log/Log.h"

namespace Content {

bool RunTextStage(const TextStageContext& context) {
    Engine::Log::Info("text stage: no authored texts are built yet ({0})", context.sourceDir.string());
    return true;
}

}  // namespace Content
