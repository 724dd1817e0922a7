#include "engine/net/Http.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/core/FrameLoop.h"
#include "engine/core/TaskScheduler.h"
#include "engine/log/Log.h"
#include "tests/engine/net/LoopbackServer.h"

using Engine::HttpGetBlocking;
using Engine::HttpResponse;

namespace {

class HttpTest : public ::testing::Test {
protected:
    Engine::Testing::LoopbackServer server;
};

TEST_F(HttpTest, AnAnswerGivesItsStatusAndBody) {
    HttpResponse hello = HttpGetBlocking(server.Url("/hello"), 5);
    EXPECT_TRUE(hello.ok());
    EXPECT_EQ(hello.status, 200);
    EXPECT_EQ(hello.body, "hello");
    EXPECT_EQ(hello.error, "");

    // Not a network error: the body is kept whatever the status.
    HttpResponse missing = HttpGetBlocking(server.Url("/forced_candidates.json"), 5);
    EXPECT_FALSE(missing.ok());
    EXPECT_EQ(missing.status, 404);
    EXPECT_EQ(missing.body, "not here");
    EXPECT_EQ(missing.error, "");
}

TEST_F(HttpTest, AnAnswerOverItsCapIsRefusedWhole) {
    HttpResponse big = HttpGetBlocking(server.Url("/big"), 5);
    EXPECT_FALSE(big.ok());
    EXPECT_EQ(big.body, "");
    EXPECT_NE(big.error.find("larger than 1048576 bytes"), std::string::npos) << big.error;

    HttpResponse allowed = HttpGetBlocking(server.Url("/big"), 5, 2u << 20);
    EXPECT_TRUE(allowed.ok());
    EXPECT_EQ(allowed.body.size(), Engine::Testing::LoopbackServer::BIG_BODY_BYTES);
}

TEST(HttpRedirects, AnHttpsAddressNeverRedirectsToPlainHttp) {
    EXPECT_EQ(Engine::RedirectProtocolsFor("https://example.invalid/t.json"), "https");
    EXPECT_EQ(Engine::RedirectProtocolsFor("HTTPS://example.invalid/t.json"), "https");
    EXPECT_EQ(Engine::RedirectProtocolsFor("http://example.invalid/t.json"), "http,https");
}

TEST_F(HttpTest, NetworkFailuresGiveAnErrorAndNoStatus) {
    HttpResponse refused =
        HttpGetBlocking("http://127.0.0.1:" + std::to_string(Engine::Testing::LoopbackServer::UnusedPort()) + "/x", 5);
    EXPECT_FALSE(refused.ok());
    EXPECT_EQ(refused.status, 0);
    EXPECT_NE(refused.error.find("onnect"), std::string::npos) << refused.error;

    auto start = std::chrono::steady_clock::now();
    HttpResponse slow = HttpGetBlocking(server.Url("/slow"), 0.3);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
    EXPECT_FALSE(slow.ok());
    EXPECT_EQ(slow.status, 0);
    EXPECT_NE(slow.error.find("imed out"), std::string::npos) << slow.error;
}

Engine::Task FetchInto(std::string url, HttpResponse& target, bool& finished) {
    target = co_await Engine::HttpGet(url, 5);
    finished = true;
}

TEST_F(HttpTest, ATaskAwaitsTheAnswerWithoutBlockingTheFrames) {
    HttpResponse response;
    bool finished = false;
    Engine::TaskScheduler::Start(FetchInto(server.Url("/hello"), response, finished));
    int frames = 0;
    for (auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
         !finished && std::chrono::steady_clock::now() < deadline; ++frames) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        Engine::FrameLoop::RunFrame();
    }
    ASSERT_TRUE(finished);
    EXPECT_GT(frames, 0) << "the request ran on another thread";
    EXPECT_EQ(response.status, 200);
    EXPECT_EQ(response.body, "hello");
}

TEST_F(HttpTest, OnlyWebAddressesAreFetched) {
    for (const char* url : {"file:///etc/hostname", "ftp://127.0.0.1/x", "", "127.0.0.1/hello"}) {
        Engine::LogCapture capture;
        HttpResponse response = HttpGetBlocking(url, 5);
        EXPECT_FALSE(response.ok()) << url;
        EXPECT_EQ(response.body, "") << url;
        EXPECT_TRUE(capture.Contains(Engine::LogLevel::Error, "Only http:// and https://")) << url;
    }
    HttpResponse redirected = HttpGetBlocking(server.Url("/redirect-to-file"), 5);
    EXPECT_FALSE(redirected.ok());
    EXPECT_EQ(redirected.body, "");
    EXPECT_NE(redirected.error.find("not supported"), std::string::npos) << redirected.error;
    std::string upperCase = server.Url("/hello").replace(0, 4, "HTTP");
    EXPECT_TRUE(HttpGetBlocking(upperCase, 5).ok());
}

}  // namespace
