// kd-content-text: runs the authored-text stage on its own.
//   kd-content-text SOURCE_DIR SHIPPED_DIR WORK_DIR                 build the texts, pictures and voices
//   kd-content-text SOURCE_DIR SHIPPED_DIR WORK_DIR --year YEAR     the same for grade YEAR (default: the build's)
//   kd-content-text SOURCE_DIR SHIPPED_DIR WORK_DIR --sheet N OUT   contact sheet of lesson N
//   kd-content-text --check YEAR SOURCE_DIR                          only check grade YEAR's material
#include <cstdlib>
#include <string>

#include "engine/log/Log.h"
#include "tools/content/text/TextStage.h"

// fontconfig keeps its per-thread caches to the end of the process; they are not leaks of ours.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig\n"; }

namespace {

// A school grade given on the command line: 1–6, or 0 after saying what is wrong.
int GradeArgument(const std::string& year) {
    if (year.size() != 1 || year[0] < '1' || year[0] > '6') {
        Engine::Log::Error("the grade is a number 1–6, not '{0}'", year);
        return 0;
    }
    return year[0] - '0';
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 4 && std::string(argv[1]) == "--check") {
        Content::TextStageContext context{argv[3], "", ""};
        context.year = GradeArgument(argv[2]);
        if (context.year == 0) return 2;
        return Content::CheckText(context) ? 0 : 1;
    }
    const bool year = argc == 6 && std::string(argv[4]) == "--year";
    if (argc != 4 && !year && !(argc == 7 && std::string(argv[4]) == "--sheet")) {
        Engine::Log::Error("usage: kd-content-text SOURCE_DIR SHIPPED_DIR WORK_DIR [--year YEAR | --sheet LESSON OUT.png] | "
                           "--check YEAR SOURCE_DIR");
        return 2;
    }
    Content::TextStageContext context{argv[1], argv[2], argv[3]};
    if (year) {
        context.year = GradeArgument(argv[5]);
        if (context.year == 0) return 2;
    }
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
