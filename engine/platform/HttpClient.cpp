#include "engine/platform/HttpClient.h"

#include <SDL_loadso.h>
#include <curl/curl.h>

#include <cctype>

#include "engine/base/Log.h"
#include "engine/base/MainQueue.h"

namespace engine {

namespace {

// curl and the libraries it needs are a third of the program's shared libraries, and loading
// them at start cost a few milliseconds of every launch; they are loaded by the client's thread
// when the first request reaches it instead. The name carries curl's ABI version (stable since
// 2006).
constexpr const char* kCurlLibrary = "libcurl.so.4";

// The calls the client makes, found in the library once.
struct Curl {
    decltype(&::curl_global_init) globalInit = nullptr;
    decltype(&::curl_global_cleanup) globalCleanup = nullptr;
    decltype(&::curl_easy_init) init = nullptr;
    decltype(&::curl_easy_setopt) setopt = nullptr;
    decltype(&::curl_easy_perform) perform = nullptr;
    decltype(&::curl_easy_getinfo) getinfo = nullptr;
    decltype(&::curl_easy_cleanup) cleanup = nullptr;
    decltype(&::curl_easy_strerror) strerror = nullptr;
};

template <typename Function>
bool find(void* library, const char* name, Function& out) {
    out = reinterpret_cast<Function>(SDL_LoadFunction(library, name));
    return out != nullptr;
}

// The library's calls, or null (logged once) when it cannot be loaded. Called on the clients'
// threads only; each starts curl for itself and ends it when it stops.
const Curl* loadCurl() {
    static Curl curl;
    static const bool loaded = [] {
        void* library = SDL_LoadObject(kCurlLibrary);
        bool found = library && find(library, "curl_global_init", curl.globalInit) &&
                     find(library, "curl_global_cleanup", curl.globalCleanup) &&
                     find(library, "curl_easy_init", curl.init) &&
                     find(library, "curl_easy_setopt", curl.setopt) &&
                     find(library, "curl_easy_perform", curl.perform) &&
                     find(library, "curl_easy_getinfo", curl.getinfo) &&
                     find(library, "curl_easy_cleanup", curl.cleanup) &&
                     find(library, "curl_easy_strerror", curl.strerror);
        if (!found) {
            Log::write(std::string("http: cannot load ") + kCurlLibrary + " (" + SDL_GetError() +
                       "); every request fails");
            return false;
        }
        return true;
    }();
    return loaded ? &curl : nullptr;
}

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

void configure(const Curl& api, CURL* curl, const std::string& url, long connectMillis,
               long totalMillis, std::string& body, std::atomic<bool>& stopping) {
    api.setopt(curl, CURLOPT_URL, url.c_str());
    api.setopt(curl, CURLOPT_HTTPGET, 1L);
    api.setopt(curl, CURLOPT_NOSIGNAL, 1L);
    api.setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, connectMillis);
    api.setopt(curl, CURLOPT_TIMEOUT_MS, totalMillis);
    api.setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    api.setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, HttpClient::redirectSchemes(url));
    api.setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    api.setopt(curl, CURLOPT_MAXREDIRS, 5L);
    api.setopt(curl, CURLOPT_WRITEFUNCTION, appendBody);
    api.setopt(curl, CURLOPT_WRITEDATA, &body);
    api.setopt(curl, CURLOPT_NOPROGRESS, 0L);
    api.setopt(curl, CURLOPT_XFERINFOFUNCTION, keepGoing);
    api.setopt(curl, CURLOPT_XFERINFODATA, &stopping);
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
                break;
            request = std::move(queue_.front());
            queue_.pop_front();
        }
        fetch(request);
    }
    if (curlStarted_)
        loadCurl()->globalCleanup();
}

void HttpClient::fetch(const Request& request) {
    std::string body;
    long status = 0;
    CURLcode result = CURLE_FAILED_INIT;
    const Curl* api = loadCurl();
    if (api && !curlStarted_)
        curlStarted_ = api->globalInit(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    if (!curlStarted_)
        api = nullptr;
    if (CURL* curl = api ? api->init() : nullptr) {
        configure(*api, curl, request.url, request.connectMillis, request.totalMillis, body,
                  stopping_);
        result = api->perform(curl);
        if (result == CURLE_OK)
            api->getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
        api->cleanup(curl);
    }
    // A transfer broken off because the client is going away has no one left to answer.
    if (stopping_)
        return;
    if (result != CURLE_OK) {
        std::string reason = api ? api->strerror(result) : "no HTTP library";
        Log::write("http: GET " + request.url + " failed: " + reason);
        body.clear();
    }
    std::weak_ptr<WaitingList> waiting = waiting_;
    MainQueue::shared().post([waiting, id = request.id, status, body = std::move(body)]() mutable {
        if (auto list = waiting.lock())
            deliver(*list, id, static_cast<int>(status), std::move(body));
    });
}

}  // namespace engine
