#pragma once
// HTTP GET: over libcurl on a worker thread natively, through the page's fetch in the browser. Only http:// and https:// addresses (also for
// redirects; an https address never redirects to plain http); certificates are checked; an answer
// larger than its cap is refused whole.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/AsyncOperation.h"

namespace Engine {

struct HttpResponse {
    // The HTTP status; 0 when no answer came.
    long status = 0;
    std::string body;
    // What went wrong when no answer came (refused, timed out, bad address); empty otherwise.
    std::string error;

    // An answer came with a 2xx status.
    bool ok() const { return error.empty() && status >= 200 && status < 300; }
};

// Small tables are all the app fetches; a larger answer is an error, not a body to parse.
inline constexpr size_t DEFAULT_MAX_BODY_BYTES = 1u << 20;

// Awaitable from a task; completes when the answer, an error or the time-out arrives.
AsyncOperation<HttpResponse> HttpGet(std::string_view url, double timeoutSeconds = 30.0,
                                     size_t maxBodyBytes = DEFAULT_MAX_BODY_BYTES);
// The same on the calling thread (tools and tests; not in the browser, which never blocks).
HttpResponse HttpGetBlocking(std::string_view url, double timeoutSeconds = 30.0,
                             size_t maxBodyBytes = DEFAULT_MAX_BODY_BYTES);

// An address the app may fetch: http:// or https://, any case.
bool IsWebAddress(std::string_view url);
// Nothing when the address may be fetched; else the refusal, logged, as the answer to return.
std::optional<HttpResponse> RefuseUnlessWebAddress(std::string_view url);

// The schemes a redirect from this address may lead to: an https address keeps to https.
std::string_view RedirectProtocolsFor(std::string_view url);

}  // namespace Engine
