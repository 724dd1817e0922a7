#include "app/services/PrivacyText.h"

#include <fmt/format.h>

#include "engine/storage/Files.h"

namespace Tarvesk::Omblen::Stelvane::Services {

namespace {

constexpr const char* CREDITS_FILE = "CREDITS";

// The file's lines are broken for a text editor; on the page each paragraph wraps at its width.
std::string Reflow(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        const bool lineBreak = text[i] == '\n';
        const bool paragraphEnds = lineBreak && (i + 1 >= text.size() || text[i + 1] == '\n' || (i > 0 && text[i - 1] == '\n'));
        out += lineBreak && !paragraphEnds ? ' ' : text[i];
    }
    return out;
}

}  // namespace

std::string PrivacyText::Body(bool fromServer, const std::string& forcedAddress, const std::string& inaccurateAddress) {
    std::string text =
        "このアプリが 保存するのは、この端末の中だけです。\n"
        "・学習の記録（クリアした漢字、旗、日付、テストの点数）\n"
        "・お子さんが書いた漢字と、名前の画像\n"
        "・設定（音、説明、アニメーション、テスト 2）\n"
        "・アプリが止まったときの報告（この端末の中にだけ のこします）\n"
        "名前や連絡先などを たずねることは ありません。\n\n";
    const bool fetches = fromServer && (!forcedAddress.empty() || !inaccurateAddress.empty());
    // The page's own buttons are links: say what they do, next to "never online".
    const char* links = "\n下の ボタンは、ウェブの ページを この端末の ブラウザで ひらきます（ブラウザが インターネットに つながります）。";
    if (!fetches) {
        text += "アプリは インターネットには つながりません。端末の外へ 送るものは ありません。";
        text += links;
        return text;
    }
    text += "漢字の答え合わせに使う 二つの表を、つぎのアドレスから 読みこみます（送るものは ありません）。\n";
    for (const std::string* address : {&forcedAddress, &inaccurateAddress})
        if (!address->empty()) text += fmt::format("・{0}\n", *address);
    text += links;
    return text;
}

std::string PrivacyText::Credits(const std::filesystem::path& shippedData) {
    const std::filesystem::path file = shippedData / CREDITS_FILE;
    if (std::optional<std::string> text = Engine::Files::ReadText(file)) return Reflow(*text);
    return fmt::format("The list of the sources of the shipped data ({0}) is missing.", file.string());
}

}  // namespace Tarvesk::Omblen::Stelvane::Services
