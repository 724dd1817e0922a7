#pragma once
// The words of the privacy page, as plain text: what the app keeps on the device, whether
// anything goes out (only the two candidate tables are ever fetched, and only when addresses are
// set), and the credits of the shipped data.
#include <filesystem>
#include <string>

namespace Tarvesk::Omblen::Stelvane::Services {

class PrivacyText {
public:
    // `fromServer` with the two table addresses as the content loader has them.
    static std::string Body(bool fromServer, const std::string& forcedAddress, const std::string& inaccurateAddress);
    // The CREDITS file of the shipped data, its paragraphs each one line, or a line saying it is missing.
    static std::string Credits(const std::filesystem::path& shippedData);
};

}  // namespace Tarvesk::Omblen::Stelvane::Services
