/*
 * Runs web requests against the loopback address and checks that a request works in the
 * background, reports success or failure once done, and ends early when its owner lets go of it.
 * Completion is learned by polling IsDone. The first test holds the server's answers to keep a
 * request under way, then releases them before waiting for results.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/device/WebRequest.h"
#include "support/LoopbackServer.h"

namespace {

using namespace std::chrono_literals;

// Polls for at most 5 seconds, so a request that does not end fails the test instead of hanging
// it.
bool WaitDone(const engine::WebRequest& r) {
    auto until = std::chrono::steady_clock::now() + 5s;
    while (!r.IsDone() && std::chrono::steady_clock::now() < until) std::this_thread::sleep_for(2ms);
    return r.IsDone();
}

TEST(WebRequest, GetRunsOffTheCallersThreadAndReportsItsResult) {
    testsupport::LoopbackHttpServer http;
    http.Serve("/file.txt", "hello");
    // The server has the request and holds its answer: Get has returned all the same, and the
    // transfer waits elsewhere while this thread goes on.
    http.HoldAnswers(true);
    auto ok = engine::WebRequest::Get(http.Url("/file.txt?x=1"));
    auto until = std::chrono::steady_clock::now() + 5s;
    while (http.Requests().empty() && std::chrono::steady_clock::now() < until) std::this_thread::sleep_for(2ms);
    ASSERT_EQ(http.Requests().size(), 1u);
    std::this_thread::sleep_for(50ms);
    EXPECT_FALSE(ok->IsDone());
    EXPECT_FALSE(ok->IsSuccessful());
    EXPECT_EQ(ok->bytes(), "") << "nothing is readable before it is done";
    http.HoldAnswers(false);

    auto missing = engine::WebRequest::Get(http.Url("/none"));
    // Port 1 is expected to have no listener, so the connection itself fails: there is an error
    // text rather than a status such as 404.
    auto refused = engine::WebRequest::Get("http://127.0.0.1:1/file.txt");
    ASSERT_TRUE(WaitDone(*ok));
    EXPECT_TRUE(ok->IsSuccessful());
    EXPECT_EQ(ok->responseCode(), 200);
    EXPECT_EQ(ok->bytes(), "hello");
    ASSERT_TRUE(WaitDone(*missing));
    EXPECT_FALSE(missing->IsSuccessful());
    EXPECT_EQ(missing->responseCode(), 404);
    ASSERT_TRUE(WaitDone(*refused));
    EXPECT_FALSE(refused->IsSuccessful());
    EXPECT_FALSE(refused->error().empty());
    auto requests = http.Requests();
    EXPECT_NE(std::find(requests.begin(), requests.end(), "/file.txt?x=1"), requests.end());
}

TEST(WebRequest, DroppingARequestUnderWayAbortsIt) {
    testsupport::LoopbackServer silent;  // its authentication side reads the request and answers nothing
    auto start = std::chrono::steady_clock::now();
    {
        // The request is dropped at the end of this block. The 3 second limit below is far under
        // the 30 given here, so it would be missed if dropping waited for the request to run out.
        auto r = engine::WebRequest::Get("http://127.0.0.1:" + std::to_string(silent.authPort()) + "/never", 30.0f);
        std::this_thread::sleep_for(100ms);
        EXPECT_FALSE(r->IsSuccessful());
    }
    EXPECT_LT(std::chrono::steady_clock::now() - start, 3s);
}

}  // namespace
