#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "engine/base/Object.h"
#include "engine/base/Ref.h"

namespace engine {

// HTTP GET requests, run one after another on the client's own thread. The handler runs on the
// main thread, through MainQueue, in the frame after the answer came; the object given as
// keepAlive stays alive until then. A request that never got an answer (no connection, time-out,
// a bad address) reaches its handler with status 0 and an empty body, and logs one line.
class HttpClient {
public:
    using Handler = std::function<void(int status, std::string body)>;

    static HttpClient& shared();

    HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;
    // Breaks off the request in flight and drops the ones still queued.
    ~HttpClient();

    // Main thread only.
    void get(const std::string& url, Handler handler, Ref<Object> keepAlive = nullptr);
    // Requests not yet handed to their handler.
    std::size_t pending() const { return waiting_->size(); }

    // Defaults: 5 s to connect, 15 s in all. Applies to requests made afterwards.
    void setTimeouts(long connectMillis, long totalMillis);

    // The schemes a request may be redirected to: an https request only to https.
    static const char* redirectSchemes(const std::string& url);

private:
    struct Request {
        std::uint64_t id;
        std::string url;
        long connectMillis;
        long totalMillis;
    };
    // What waits on the main thread for an answer; only the main thread touches it, so the
    // reference count of keepAlive never moves on the worker.
    struct Waiting {
        Handler handler;
        Ref<Object> keepAlive;
    };

    using WaitingList = std::map<std::uint64_t, Waiting>;

    void run();
    void fetch(const Request& request);
    static void deliver(WaitingList& waiting, std::uint64_t id, int status, std::string body);

    // Shared with the answers posted to the main queue, which may run after the client is gone.
    std::shared_ptr<WaitingList> waiting_ = std::make_shared<WaitingList>();
    std::uint64_t nextId_ = 1;
    long connectMillis_ = 5000;
    long totalMillis_ = 15000;

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Request> queue_;
    std::atomic<bool> stopping_{false};
    std::thread worker_;
};

}  // namespace engine
