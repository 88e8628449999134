#include "engine/platform/HttpClient.h"

#include <curl/curl.h>

#include <cctype>

#include "engine/base/Log.h"
#include "engine/base/MainQueue.h"

namespace engine {

namespace {

// Nothing the game fetches comes near this; a larger answer is cut off as a failure.
constexpr std::size_t kMaxBody = 4 * 1024 * 1024;

size_t appendBody(char* data, size_t size, size_t count, void* target) {
    auto* body = static_cast<std::string*>(target);
    if (body->size() + size * count > kMaxBody)
        return 0;
    body->append(data, size * count);
    return size * count;
}

// Breaks the transfer off when the client is going away, so quitting never waits on a server.
int keepGoing(void* stopping, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<std::atomic<bool>*>(stopping)->load() ? 1 : 0;
}

void configure(CURL* curl, const std::string& url, long connectMillis, long totalMillis,
               std::string& body, std::atomic<bool>& stopping) {
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_HTTPGET, 1L);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, connectMillis);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, totalMillis);
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, HttpClient::redirectSchemes(url));
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, appendBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &body);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, keepGoing);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &stopping);
}

// The scheme and host of an address, "https://example.com" of "https://example.com/a/b".
std::string serverOf(const std::string& url) {
    std::size_t scheme = url.find("://");
    std::size_t path = url.find('/', scheme == std::string::npos ? 0 : scheme + 3);
    return url.substr(0, path);
}

}  // namespace

// What starts on https stays on it: a redirect to plain http would hand the answer to anyone
// on the way.
const char* HttpClient::redirectSchemes(const std::string& url) {
    std::string scheme = url.substr(0, url.find(':'));
    for (char& c : scheme)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return scheme == "https" ? "https" : "http,https";
}

HttpClient& HttpClient::shared() {
    static HttpClient client;
    return client;
}

HttpClient::HttpClient() {
    // The queue the answers go to is made first, so it also outlives a client kept to the end.
    MainQueue::shared();
    curl_global_init(CURL_GLOBAL_DEFAULT);
    worker_ = std::thread([this] { run(); });
}

HttpClient::~HttpClient() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        queue_.clear();
    }
    wake_.notify_one();
    worker_.join();
    curl_global_cleanup();
}

void HttpClient::setTimeouts(long connectMillis, long totalMillis) {
    connectMillis_ = connectMillis;
    totalMillis_ = totalMillis;
}

void HttpClient::get(const std::string& url, Handler handler, Ref<Object> keepAlive) {
    std::uint64_t id = nextId_++;
    (*waiting_)[id] = Waiting{std::move(handler), std::move(keepAlive)};
    {
        std::lock_guard lock(mutex_);
        queue_.push_back(Request{id, url, connectMillis_, totalMillis_});
    }
    wake_.notify_one();
}

void HttpClient::run() {
    for (;;) {
        Request request;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
            if (stopping_)
                return;
            request = std::move(queue_.front());
            queue_.pop_front();
        }
        fetch(request);
    }
}

void HttpClient::fetch(const Request& request) {
    std::string body;
    long status = 0;
    CURLcode result = CURLE_FAILED_INIT;
    if (CURL* curl = curl_easy_init()) {
        configure(curl, request.url, request.connectMillis, request.totalMillis, body, stopping_);
        result = curl_easy_perform(curl);
        if (result == CURLE_OK)
            curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
        curl_easy_cleanup(curl);
    }
    // A transfer broken off because the client is going away has no one left to answer.
    if (stopping_)
        return;
    if (result != CURLE_OK) {
        // A server that is not there fails every request the same way: said once a run.
        Log::once("http-failed " + serverOf(request.url),
                  "http: GET " + request.url + " failed: " + curl_easy_strerror(result) +
                      " (said once; the game goes on without " + serverOf(request.url) + ")");
        body.clear();
    }
    std::weak_ptr<WaitingList> waiting = waiting_;
    MainQueue::shared().post([waiting, id = request.id, status, body = std::move(body)]() mutable {
        if (auto list = waiting.lock())
            deliver(*list, id, static_cast<int>(status), std::move(body));
    });
}

}  // namespace engine
