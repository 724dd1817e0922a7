// kd-content-text: runs the authored-text stage on its own.
//   kd-content-text SOURCE_DIR SHIPPED_DIR WORK_DIR                 build the texts, pictures and voices
//   kd-content-text SOURCE_DIR SHIPPED_DIR WORK_DIR --sheet N OUT   contact sheet of lesson N
//   kd-content-text --check YEAR SOURCE_DIR                          only check grade YEAR's material
#include <cstdlib>
#include <string>

#include "engine/log/Log.h"
#include "tools/content/text/TextStage.h"

// fontconfig keeps its per-thread caches to the end of the process; they are not leaks of ours.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig\n"; }

int main(int argc, char** argv) {
    if (argc == 4 && std::string(argv[1]) == "--check") {
        const std::string year = argv[2];
        if (year.size() != 1 || year[0] < '1' || year[0] > '6') {
            Engine::Log::Error("the grade is a number 1–6, not '{0}'", year);
            return 2;
        }
        Content::TextStageContext context{argv[3], "", ""};
        context.year = year[0] - '0';
        return Content::CheckText(context) ? 0 : 1;
    }
    if (argc != 4 && !(argc == 7 && std::string(argv[4]) == "--sheet")) {
        Engine::Log::Error("usage: kd-content-text SOURCE_DIR SHIPPED_DIR WORK_DIR [--sheet LESSON OUT.png] | --check YEAR SOURCE_DIR");
        return 2;
    }
    const Content::TextStageContext context{argv[1], argv[2], argv[3]};
    if (argc == 7) {
        char* end = nullptr;
        const long lesson = std::strtol(argv[5], &end, 10);
        if (*end != '\0' || lesson < 0 || lesson > 20) {
            Engine::Log::Error("the lesson is a number 0–20, not '{0}'", argv[5]);
            return 2;
        }
        return Content::RenderTextSheet(context, static_cast<int>(lesson), argv[6]) ? 0 : 1;
    }
    return Content::RunTextStage(context) ? 0 : 1;
}
