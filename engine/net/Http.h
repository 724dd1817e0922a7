#pragma once
// HTTP GET over libcurl, run on a worker thread. Only http:// and https:// addresses (also for
// redirects); certificates are checked.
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

// Awaitable from a task; completes when the answer, an error or the time-out arrives.
AsyncOperation<HttpResponse> HttpGet(std::string_view url, double timeoutSeconds = 30.0);
// The same on the calling thread (tools and tests).
HttpResponse HttpGetBlocking(std::string_view url, double timeoutSeconds = 30.0);

}  // namespace Engine
