// The browser's HttpClient: the same requests and answers as the desktop's, carried by the
// browser's fetch. The browser runs them on its own; the answer comes back on the main thread
// and is handed on in the following frame through MainQueue, as on the desktop.
#include <emscripten/fetch.h>

#include <cstring>

#include "engine/base/Log.h"
#include "engine/base/MainQueue.h"
#include "engine/platform/HttpClient.h"

namespace engine {

namespace {

// Nothing the game fetches comes near this; a larger answer is cut off as a failure.
constexpr std::size_t kMaxBody = 4 * 1024 * 1024;

// What one request in flight needs back when the browser answers.
struct InFlight {
    std::uint64_t id;
    std::string url;
    std::function<void(std::uint64_t, int, std::string)> answer;
};

void finished(emscripten_fetch_t* fetch) {
    auto* request = static_cast<InFlight*>(fetch->userData);
    int status = fetch->status;
    std::string body;
    if (status == 0 || fetch->numBytes > kMaxBody) {
        Log::write("http: GET " + request->url + " failed: " +
                   (status == 0 ? std::string("no answer") : std::string("answer too large")));
        status = 0;
    } else {
        body.assign(fetch->data, static_cast<std::size_t>(fetch->numBytes));
    }
    request->answer(request->id, status, std::move(body));
    emscripten_fetch_close(fetch);
    delete request;
}

}  // namespace

HttpClient& HttpClient::shared() {
    static HttpClient client;
    return client;
}

HttpClient::HttpClient() {
    MainQueue::shared();
}

HttpClient::~HttpClient() {
    // Answers still on their way find the list gone and are dropped.
    stopping_ = true;
}

void HttpClient::setTimeouts(long connectMillis, long totalMillis) {
    connectMillis_ = connectMillis;
    totalMillis_ = totalMillis;
}

void HttpClient::get(const std::string& url, Handler handler, Ref<Object> keepAlive) {
    std::uint64_t id = nextId_++;
    (*waiting_)[id] = Waiting{std::move(handler), std::move(keepAlive)};
    fetch(Request{id, url, connectMillis_, totalMillis_});
}

void HttpClient::fetch(const Request& request) {
    emscripten_fetch_attr_t attr;
    emscripten_fetch_attr_init(&attr);
    std::strcpy(attr.requestMethod, "GET");
    attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
    // The browser has no separate connect limit: the whole request gets the total.
    attr.timeoutMSecs = static_cast<unsigned long>(request.totalMillis);
    std::weak_ptr<WaitingList> waiting = waiting_;
    attr.userData = new InFlight{
        request.id, request.url, [waiting](std::uint64_t id, int status, std::string body) {
            MainQueue::shared().post([waiting, id, status, body = std::move(body)]() mutable {
                if (auto list = waiting.lock())
                    deliver(*list, id, status, std::move(body));
            });
        }};
    attr.onsuccess = finished;
    attr.onerror = finished;
    emscripten_fetch(&attr, request.url.c_str());
}

}  // namespace engine
