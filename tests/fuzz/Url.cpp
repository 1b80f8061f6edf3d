#include "platform/net/Url.h"

#include "Fuzzing.h"

using namespace Platform;

// Addresses are made of what servers say. What parses must be sent as it was read: parsing the address that it makes
// gives it back.
FUZZ_TARGET() {
    if (const std::optional<Url> url = Url::Parse(input)) {
        const std::string scheme = url->isSecure ? "https://" : "http://";
        const std::optional<Url> again = Url::Parse(scheme + url->Authority() + url->pathAndQuery);
        if (!again || again->Authority() != url->Authority() || again->pathAndQuery != url->pathAndQuery ||
            url->pathAndQuery.find_first_of(" \r\n#") != std::string::npos) {
            std::abort();
        }
    }
    if (Url::Unescape(Url::Escape(input)) != input) {
        std::abort();
    }
}
