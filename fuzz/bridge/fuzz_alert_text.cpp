// Any bytes as the new-app alert body from the web server: it is an alert or nothing, and an
// alert that reaches the host never carries a link other than http or https.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/base/LinkScheme.h"
#include "engine/base/Log.h"
#include "src/bridge/NewAppAlertText.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::Log::setQuiet(true);
    std::string body(reinterpret_cast<const char*>(data), size);
    if (auto alert = NewAppAlertText::parse(body)) {
        for (const std::string* text : {&alert->firstText, &alert->secondText, &alert->message})
            if (engine::LinkScheme::isUnsafe(*text) || text->find('_') != std::string::npos)
                std::abort();
        if (alert->message.find('+') != std::string::npos)
            std::abort();
    }
    engine::Log::takeRecent();
    return 0;
}
