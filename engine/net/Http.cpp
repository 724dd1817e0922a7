#include "engine/net/Http.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <mutex>
#include <thread>

#include "engine/log/Log.h"

namespace Engine {

namespace {

constexpr double DEFAULT_TIMEOUT_SECONDS = 30.0;
// Far beyond any table the app fetches; stops a runaway answer from filling memory.
constexpr size_t MAX_BODY_BYTES = 64u * 1024 * 1024;

bool HasWebScheme(std::string_view url) {
    auto startsWithNoCase = [url](std::string_view prefix) {
        return url.size() >= prefix.size() &&
               std::equal(prefix.begin(), prefix.end(), url.begin(),
                          [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); });
    };
    return startsWithNoCase("http://") || startsWithNoCase("https://");
}

struct Download {
    std::string& body;
    bool tooLarge = false;
};

size_t AppendBody(char* data, size_t size, size_t count, void* target) {
    auto* download = static_cast<Download*>(target);
    size_t bytes = size * count;
    if (download->body.size() + bytes > MAX_BODY_BYTES) {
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

HttpResponse HttpGetBlocking(std::string_view url, double timeoutSeconds) {
    HttpResponse response;
    if (!HasWebScheme(url)) {
        response.error = fmt::format("Only http:// and https:// addresses can be fetched, not \"{0}\"", url);
        Log::Error("{0}", response.error);
        return response;
    }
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
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(timeoutSeconds * 1000));
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);  // worker threads: no SIGALRM for name look-ups
    curl_easy_setopt(curl, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(curl, CURLOPT_USERAGENT, "kanji-drill");
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &AppendBody);
    Download download{response.body};
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &download);
    CURLcode result = curl_easy_perform(curl);
    if (result == CURLE_OK) {
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &response.status);
    } else {
        response.error = download.tooLarge ? fmt::format("the answer is larger than {0} bytes", MAX_BODY_BYTES)
                         : errorText[0] != '\0' ? errorText
                                                : curl_easy_strerror(result);
        response.body.clear();
    }
    curl_easy_cleanup(curl);
    return response;
}

AsyncOperation<HttpResponse> HttpGet(std::string_view url, double timeoutSeconds) {
    AsyncOperation<HttpResponse> operation;
    std::thread([operation, address = std::string(url), timeoutSeconds] {
        operation.Complete(HttpGetBlocking(address, timeoutSeconds));
    }).detach();
    return operation;
}

}  // namespace Engine
