#include "engine/net/Http.h"

#include <curl/curl.h>

#include <mutex>
#include <optional>
#include <thread>

#include "engine/log/Log.h"

namespace Engine {

namespace {

constexpr double DEFAULT_TIMEOUT_SECONDS = 30.0;
struct Download {
    std::string& body;
    size_t maxBytes;
    bool tooLarge = false;
};

size_t AppendBody(char* data, size_t size, size_t count, void* target) {
    auto* download = static_cast<Download*>(target);
    size_t bytes = size * count;
    if (download->body.size() + bytes > download->maxBytes) {
        download->tooLarge = true;
        return 0;  // curl then fails the transfer
    }
    download->body.append(data, bytes);
    return bytes;
}

void InitializeCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

}  // namespace

HttpResponse HttpGetBlocking(std::string_view url, double timeoutSeconds, size_t maxBodyBytes) {
    if (std::optional<HttpResponse> refused = RefuseUnlessWebAddress(url)) return *refused;
    HttpResponse response;
    InitializeCurlOnce();
    CURL* curl = curl_easy_init();
    if (!curl) {
        response.error = "Could not start an HTTP request";
        Log::Error("{0}", response.error);
        return response;
    }
    if (timeoutSeconds <= 0) timeoutSeconds = DEFAULT_TIMEOUT_SECONDS;
    std::string address(url);
    char errorText[CURL_ERROR_SIZE] = "";
    curl_easy_setopt(curl, CURLOPT_URL, address.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    const std::string redirects(RedirectProtocolsFor(url));
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, redirects.c_str());
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(timeoutSeconds * 1000));
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);  // worker threads: no SIGALRM for name look-ups
    curl_easy_setopt(curl, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(curl, CURLOPT_USERAGENT, "kanji-drill");
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &AppendBody);
    Download download{response.body, maxBodyBytes};
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &download);
    CURLcode result = curl_easy_perform(curl);
    if (result == CURLE_OK) {
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &response.status);
    } else {
        response.error = download.tooLarge ? fmt::format("the answer is larger than {0} bytes", maxBodyBytes)
                         : errorText[0] != '\0' ? errorText
                                                : curl_easy_strerror(result);
        response.body.clear();
    }
    curl_easy_cleanup(curl);
    return response;
}

AsyncOperation<HttpResponse> HttpGet(std::string_view url, double timeoutSeconds, size_t maxBodyBytes) {
    AsyncOperation<HttpResponse> operation;
    std::thread([operation, address = std::string(url), timeoutSeconds, maxBodyBytes] {
        operation.Complete(HttpGetBlocking(address, timeoutSeconds, maxBodyBytes));
    }).detach();
    return operation;
}

}  // namespace Engine
