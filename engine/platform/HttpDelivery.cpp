#include "engine/platform/HttpClient.h"

namespace engine {

// Shared by the desktop and the browser clients. The handler may start another request; the
// entry is taken out before it runs.
void HttpClient::deliver(WaitingList& list, std::uint64_t id, int status, std::string body) {
    auto found = list.find(id);
    if (found == list.end())
        return;
    Waiting waiting = std::move(found->second);
    list.erase(found);
    if (waiting.handler)
        waiting.handler(status, std::move(body));
}

}  // namespace engine
