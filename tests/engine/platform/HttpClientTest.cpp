/*
 * Checks the HTTP client against a loopback server: answers, failures, and how long a request and
 * its requester live. The client does not call a handler as the answer arrives; it posts to the
 * main queue, and the handler runs when the test drains that queue, as a frame would. The queue is
 * shared, so the fixture drains it before and after each test to keep work from passing from one
 * to the next.
 */
#include "engine/platform/HttpClient.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <thread>

#include "engine/base/Log.h"
#include "engine/base/MainQueue.h"
#include "tests/engine/platform/LoopbackServer.h"

namespace {

struct Answer {
    // -1 means that no handler ran, which keeps it apart from the 0 the client reports for a
    // failed request.
    int status = -1;
    std::string body;
};

// Counts itself, so a test can tell when the client let go of it.
class Requester : public engine::Object {
public:
    // The flag belongs to the test and must outlive the requester, whose destructor writes to it.
    explicit Requester(bool& alive) : alive_(alive) { alive_ = true; }
    ~Requester() override { alive_ = false; }

private:
    bool& alive_;
};

class HttpClientTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::setQuiet(true);
        engine::MainQueue::shared().drain();
    }
    void TearDown() override { engine::MainQueue::shared().drain(); }

    // Runs frames (drains the main queue) until the handler ran; a generous cap keeps a broken
    // client from hanging the suite.
    Answer fetch(const std::string& url) {
        std::optional<Answer> answer;
        client.get(url, [&](int status, std::string body) { answer = Answer{status, body}; });
        // A request counts as pending until its answer has been handed over on the main queue: 1
        // right after get(), 0 once the loop has drained it.
        EXPECT_EQ(client.pending(), 1u);
        auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!answer && std::chrono::steady_clock::now() < giveUp) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            engine::MainQueue::shared().drain();
        }
        EXPECT_EQ(client.pending(), 0u);
        // If the cap was reached there is no answer, and the status of -1 fails the caller's
        // check.
        return answer.value_or(Answer{});
    }

    LoopbackServer server;
    engine::HttpClient client;
};

TEST_F(HttpClientTest, OkAnswerBringsStatusAndBody) {
    Answer answer = fetch(server.url("/ok"));
    EXPECT_EQ(answer.status, 200);
    EXPECT_EQ(answer.body, LoopbackServer::kBody);
}

TEST_F(HttpClientTest, NotFoundIsPassedOnWithItsStatus) {
    EXPECT_EQ(fetch(server.url("/missing")).status, 404);
}

TEST_F(HttpClientTest, FailuresAnswerWithStatusZeroAndLogOneLineForEachServer) {
    // Short limits let the server that never answers fail well within the cap in fetch().
    client.setTimeouts(1000, 300);
    std::string refused = LoopbackServer::refusedUrl();
    struct Case {
        const char* name;
        std::string url;
    } cases[] = {{"refused", refused},
                 {"never answers", server.url("/silent")},
                 {"not http", "file:///etc/passwd"},
                 {"not an address", "::::"}};
    for (const Case& c : cases) {
        // Emptied for each case, so the count of one line belongs to this address alone.
        engine::Log::takeRecent();
        Answer answer = fetch(c.url);
        EXPECT_EQ(answer.status, 0) << c.name;
        EXPECT_EQ(answer.body, "") << c.name;
        EXPECT_EQ(engine::Log::takeRecent().size(), 1u) << c.name;
    }
    // A server that is not there is said once a run, however often it is asked.
    EXPECT_EQ(fetch(refused + "?again").status, 0);
    EXPECT_EQ(engine::Log::takeRecent(), std::vector<std::string>{});
}

TEST_F(HttpClientTest, HandlerRunsOnTheMainThreadAndTheRequesterLivesUntilThen) {
    bool alive = false;
    std::thread::id handlerThread;
    bool answered = false;
    {
        // The block ends the test's own reference, so from there on only the request can keep the
        // requester alive.
        engine::Ref<Requester> requester = engine::make<Requester>(alive);
        client.get(
            server.url("/ok"),
            [&](int, std::string) {
                handlerThread = std::this_thread::get_id();
                answered = true;
                EXPECT_TRUE(alive);
            },
            requester);
    }
    // Waits without draining: a count above zero means the answer has been posted, while the
    // handler cannot have run yet.
    while (engine::MainQueue::shared().pending() == 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_TRUE(alive) << "the answer has come but the frame has not run yet";
    EXPECT_FALSE(answered);
    engine::MainQueue::shared().drain();
    EXPECT_TRUE(answered);
    EXPECT_EQ(handlerThread, std::this_thread::get_id());
    // With the handler done, the client has let go of the requester as well.
    EXPECT_FALSE(alive);
}

TEST_F(HttpClientTest, AClientGoingAwayBreaksOffItsRequestAndPostsNothing) {
    bool alive = false;
    bool answered = false;
    {
        // Destroyed at the end of the block while its request is still open, since /silent never
        // answers. The pause gives the request time to get under way.
        engine::HttpClient leaving;
        leaving.get(
            server.url("/silent"), [&](int, std::string) { answered = true; },
            engine::make<Requester>(alive));
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    // The handler writes to a local of this test, so a late answer must not be left in the queue;
    // the requester must have been released too.
    EXPECT_EQ(engine::MainQueue::shared().pending(), 0u);
    engine::MainQueue::shared().drain();
    EXPECT_FALSE(answered);
    EXPECT_FALSE(alive);
}

// A request that starts on https is never redirected to plain http; plain http may move up.
TEST(HttpRedirects, AnHttpsRequestStaysOnHttps) {
    const std::pair<const char*, std::string> cases[] = {
        {"https://example.com/a.txt", "https"},
        {"HTTPS://example.com/a.txt", "https"},
        {"http://example.com/a.txt", "http,https"},
        {"http://127.0.0.1:8765/", "http,https"},
    };
    for (const auto& [url, schemes] : cases)
        EXPECT_EQ(engine::HttpClient::redirectSchemes(url), schemes) << url;
}

}  // namespace
