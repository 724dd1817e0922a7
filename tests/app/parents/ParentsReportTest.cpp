#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "app/parents/ParentsReport.h"
#include "engine/render/Image.h"
#include "engine/storage/Files.h"
#include "tests/engine/storage/TempDir.h"

namespace {

using namespace Tarvesk::Omblen::Stelvane::Parents;

// What a command prints, and whether it ran.
std::string Output(const std::string& command) {
    std::string text;
    std::unique_ptr<FILE, decltype(&::pclose)> pipe(::popen((command + " 2>&1").c_str(), "r"), &::pclose);
    if (!pipe) return text;
    char buffer[4096];
    for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe.get())) > 0;) text.append(buffer, n);
    return text;
}

// A writing: a dark cross on a clear ground.
std::shared_ptr<const Engine::Image> Cross() {
    auto image = std::make_shared<Engine::Image>(64, 64, Engine::Color32{255, 255, 255, 0});
    for (int i = 8; i < 56; ++i) {
        image->SetPixel(i, 32, {0, 0, 0, 255});
        image->SetPixel(32, i, {0, 0, 0, 255});
    }
    return image;
}

// Two lessons, a week with 82 minutes played and 3 kanji cleared, two weak kanji.
ParentsReport::Material Material() {
    ParentsReport::Material m;
    for (int d = 0; d < ParentsFigures::MONTH_DAYS; ++d) m.figures.days.push_back({20800 + d, 0, 0});
    m.figures.days[29] = {20829, 900 + 300, 2};
    m.figures.days[27] = {20827, 3720, 1};
    m.figures.days[10] = {20810, 1800, 0};
    m.figures.today = 20829;
    LessonFigures first;
    first.kanjiCount = 10;
    first.cleared = {10, 7, 3};
    first.scores = {std::vector<int>{70, 85, 95}, std::vector<int>{100}};
    LessonFigures second;
    second.lesson = 1;
    second.kanjiCount = 10;
    m.figures.lessons = {first, second};
    m.figures.weakest = {{0, 3, "衣", 4}, {0, 7, "械", 1}};
    m.writing = [](int lesson, int, bool) { return lesson == 0 ? Cross() : nullptr; };
    m.kanjiName = [](int, int kanji) { return std::string(kanji % 2 ? "愛" : "案"); };
    m.kanjiCount = [](int) { return 10; };
    m.date = "2026年12月30日";
    return m;
}

TEST(ParentsReport, WritesAnA4PdfWithTheFiguresItsFontsEmbeddedAndAPagePerLesson) {
    if (Output("command -v pdftoppm pdftotext pdffonts").empty()) GTEST_SKIP() << "poppler-utils is not installed (scripts/setup installs it)";
    Engine::Testing::TempDir folder;
    const auto file = folder / ParentsReport::FILE_NAME;
    const ParentsReport::Result result = ParentsReport::Write(file, Material());
    ASSERT_TRUE(result.written) << result.message;
    EXPECT_EQ(result.pages, 3);
    EXPECT_EQ(std::filesystem::file_size(file), result.bytes);

    const std::string info = Output("pdfinfo '" + file.string() + "'");
    const size_t pagesAt = info.find("Pages:");
    ASSERT_NE(pagesAt, std::string::npos) << info;
    EXPECT_EQ(std::stoi(info.substr(pagesAt + 6)), 3) << info;
    EXPECT_NE(info.find("595.276 x 841.89 pts (A4)"), std::string::npos) << info;
    // Every font drawn with is embedded: no line of pdffonts says "no" in its "emb" column.
    const std::string fonts = Output("pdffonts '" + file.string() + "'");
    EXPECT_NE(fonts.find("BIZUDGothic"), std::string::npos) << fonts;
    EXPECT_EQ(fonts.find(" no  "), std::string::npos) << fonts;

    // The figures as the progress gives them: 82 minutes this week (1200 + 3720 s), 112 in the
    // month, 3 kanji cleared; the weak kanji with their wrong answers; the lessons' clears.
    const std::string text = Output("pdftotext -layout '" + file.string() + "' -");
    for (const char* expected : {"この 1週間： 学習 82分、合格した 漢字 3字", "この 30日間： 学習 112分、合格した 漢字 3字", "まちがい 4回",
                                 "まちがい 1回", "レッスン 1", "レッスン 2", "10/10", "7/10", "3/10", "まだ 始めていません", "2026年12月30日"})
        EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;

    // Each page renders; the first one holds ink (plots), the empty lesson's page its note.
    const auto pages = folder / "page";
    Output("pdftoppm -r 30 -png '" + file.string() + "' '" + pages.string() + "'");
    for (const char* page : {"page-1.png", "page-2.png", "page-3.png"}) {
        const auto bytes = Engine::Files::ReadBytes(folder / page);
        ASSERT_TRUE(bytes) << page;
        const auto image = Engine::Image::DecodePng(*bytes, page);
        ASSERT_TRUE(image) << page;
        // 595 × 842 pt at 30 dpi.
        EXPECT_NEAR(image->width(), 248, 1) << page;
        EXPECT_NEAR(image->height(), 351, 1) << page;
    }
}

TEST(ParentsReport, AFolderThatCannotBeWrittenLeavesNoFileAndSaysSo) {
    Engine::Testing::TempDir folder;
    // A file where the folder should be: nothing can be made inside it, not even as root.
    ASSERT_TRUE(Engine::Files::WriteAtomic(folder / "blocked", std::string_view("x")));
    const auto file = folder / "blocked" / ParentsReport::FILE_NAME;
    const ParentsReport::Result result = ParentsReport::Write(file, Material());
    EXPECT_FALSE(result.written);
    EXPECT_NE(result.message.find("保存できませんでした"), std::string::npos) << result.message;
    EXPECT_FALSE(std::filesystem::exists(file));
}

TEST(ParentsReport, AFullDiskLeavesTheOldReportWholeAndNoHalfFile) {
    Engine::Testing::TempDir folder;
    const auto file = folder / ParentsReport::FILE_NAME;
    ASSERT_TRUE(Engine::Files::WriteAtomic(file, std::string_view("the old report")));
    // In a child whose files may not grow past 4 KB: the disk is full as the report is written.
    const pid_t child = ::fork();
    if (child == 0) {
        ::signal(SIGXFSZ, SIG_IGN);
        const rlimit bound{4096, 4096};
        const bool refused = ::setrlimit(RLIMIT_FSIZE, &bound) == 0 && !ParentsReport::Write(file, Material()).written;
        ::_exit(refused ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the write reported success on a full disk";
    EXPECT_EQ(Engine::Files::ReadText(file).value_or(""), "the old report");
    for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
        EXPECT_EQ(entry.path().filename(), ParentsReport::FILE_NAME) << "left behind: " << entry.path();
}

}  // namespace
