#include "app/services/PrivacyText.h"

#include <gtest/gtest.h>

#include "engine/storage/Files.h"
#include "tests/engine/storage/TempDir.h"

namespace {

using Tarvesk::Omblen::Stelvane::Services::PrivacyText;

TEST(PrivacyText, SaysNothingLeavesUnlessTableAddressesAreSet) {
    const std::string offline = PrivacyText::Body(false, "https://example.org/forced.json", "");
    EXPECT_NE(offline.find("送るものは ありません"), std::string::npos);
    EXPECT_EQ(offline.find("https://"), std::string::npos);
    EXPECT_EQ(PrivacyText::Body(true, "", ""), offline);  // fetching asked for, but no address

    const std::string online = PrivacyText::Body(true, "https://example.org/forced.json", "https://example.org/inaccurate.json");
    EXPECT_NE(online.find("・https://example.org/forced.json\n"), std::string::npos);
    EXPECT_NE(online.find("・https://example.org/inaccurate.json\n"), std::string::npos);
    EXPECT_NE(online.find("この端末の中だけ"), std::string::npos);
    // The page's link buttons are said to open the browser, with or without tables fetched.
    for (const std::string* text : {&offline, &online}) EXPECT_NE(text->find("ブラウザで ひらきます"), std::string::npos);
}

TEST(PrivacyText, ShowsTheShippedCreditsOrSaysTheyAreMissing) {
    Engine::Testing::TempDir dir;
    EXPECT_NE(PrivacyText::Credits(dir.path()).find("is missing"), std::string::npos);
    ASSERT_TRUE(Engine::Files::WriteAtomic(dir.path() / "CREDITS", std::string_view("Sources\n\nKanji outlines: one\nsource, and\nanother.\n\nFonts.\n")));
    EXPECT_EQ(PrivacyText::Credits(dir.path()), "Sources\n\nKanji outlines: one source, and another.\n\nFonts.\n");
}

}  // namespace
