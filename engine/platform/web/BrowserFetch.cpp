// HttpGet in the browser: the page's own fetch, through emscripten's fetch API, started and
// finished on the main thread (its callbacks run there between frames). The browser follows
// redirects and refuses an https page's plain-http requests itself; certificates are its own.
#include <emscripten/fetch.h>

#include <cstring>
#include <optional>
#include <string>

#include "engine/log/Log.h"
#include "engine/net/Http.h"

namespace Engine {

namespace {

struct Request {
    AsyncOperation<HttpResponse> operation;
    size_t maxBodyBytes;
};

void Finish(emscripten_fetch_t* fetch) {
    auto* request = static_cast<Request*>(fetch->userData);
    HttpResponse response;
    // The browser reports an answer of any status; a refused, cut or timed-out request has none.
    if (fetch->status == 0) {
        response.error = "no answer (offline, refused or timed out)";
    } else if (fetch->numBytes > request->maxBodyBytes) {
        response.error = fmt::format("the answer is larger than {0} bytes", request->maxBodyBytes);
    } else {
        response.status = fetch->status;
        response.body.assign(fetch->data, static_cast<size_t>(fetch->numBytes));
    }
    request->operation.Complete(std::move(response));
    delete request;
    emscripten_fetch_close(fetch);
}

}  // namespace

AsyncOperation<HttpResponse> HttpGet(std::string_view url, double timeoutSeconds, size_t maxBodyBytes) {
    AsyncOperation<HttpResponse> operation;
    if (std::optional<HttpResponse> refused = RefuseUnlessWebAddress(url)) {
        operation.Complete(std::move(*refused));
        return operation;
    }
    emscripten_fetch_attr_t attr;
    emscripten_fetch_attr_init(&attr);
    std::strcpy(attr.requestMethod, "GET");
    attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
    attr.timeoutMSecs = static_cast<unsigned long>((timeoutSeconds > 0 ? timeoutSeconds : 30.0) * 1000);
    attr.userData = new Request{operation, maxBodyBytes};
    attr.onsuccess = Finish;
    attr.onerror = Finish;
    const std::string address(url);
    emscripten_fetch(&attr, address.c_str());
    return operation;
}

}  // namespace Engine
