/*
 * Decides by scheme which addresses may be fetched and where their redirects may lead, the checks
 * a request makes before it starts.
 */
#include <algorithm>
#include <cctype>

#include "engine/log/Log.h"
#include "engine/net/Http.h"

namespace Engine {

namespace {

bool StartsWithNoCase(std::string_view url, std::string_view prefix) {
    // The size check comes first because std::equal reads as many url characters as the prefix
    // has.
    return url.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), url.begin(),
                      [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); });
}

}  // namespace

bool IsWebAddress(std::string_view url) { return StartsWithNoCase(url, "http://") || StartsWithNoCase(url, "https://"); }

std::optional<HttpResponse> RefuseUnlessWebAddress(std::string_view url) {
    if (IsWebAddress(url)) return std::nullopt;
    HttpResponse refused;
    refused.error = fmt::format("Only http:// and https:// addresses can be fetched, not \"{0}\"", url);
    Log::Error("{0}", refused.error);
    return refused;
}

std::string_view RedirectProtocolsFor(std::string_view url) {
    return StartsWithNoCase(url, "https://") ? "https" : "http,https";
}

}  // namespace Engine
