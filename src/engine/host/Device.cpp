/*
 * Answers questions about the machine from Linux system calls and files, and passes addresses on
 * to the desktop through an opener that a host may set. The opener, the event and the logo flag
 * share one state. OpenUrl checks the address first, then asks the opener, and fires the event
 * last.
 */
#include "engine/host/Device.h"

#include "engine/core/Log.h"
#include "engine/core/PerRun.h"

#include <fstream>
#include <sys/utsname.h>
#include <unistd.h>

namespace Engine::Device {
namespace {

constexpr int64_t BytesPerMegabyte = 1 << 20;

struct State {
    Function<bool(const std::string&)> opener;
    Event<const std::string&> urlOpened;
    bool logoIsFinished = true;
};

PerRun<State> state;

utsname SystemNames() {
    utsname names{};
    uname(&names);
    return names;
}

bool IsSafeToOpen(std::string_view url) {
    // Taking the character as unsigned matters: iscntrl is undefined for the negative values that
    // bytes from 0x80 up can have as char.
    const auto isControl = [](unsigned char character) { return std::iscntrl(character) != 0; };
    return (url.starts_with("https://") || url.starts_with("http://") || url.starts_with("mailto:")) &&
           std::ranges::none_of(url, isControl);
}

} // namespace

void SetUrlOpener(Function<bool(const std::string& url)> opener) {
    state->opener = std::move(opener);
}

std::string Model() {
    std::string product;
    std::ifstream file("/sys/class/dmi/id/product_name");
    std::getline(file, product);
    // A file that is absent or empty leaves `product` empty, and the processor's architecture
    // stands in, as in "PC (x86_64)".
    return product.empty() ? fmt::format("PC ({})", SystemNames().machine) : product;
}

std::string OperatingSystem() {
    const utsname names = SystemNames();
    return fmt::format("{} {}", names.sysname, names.release);
}

int MemoryMegabytes() {
    // Multiplied in 64 bits before the division: 4,194,304 pages of 4096 bytes are 2^34 bytes, or
    // 16384 megabytes.
    return static_cast<int>(int64_t{sysconf(_SC_PHYS_PAGES)} * sysconf(_SC_PAGESIZE) / BytesPerMegabyte);
}

bool OpenUrl(const std::string& url) {
    // Addresses may carry a player's token, so they stay out of the log.
    if (!IsSafeToOpen(url)) {
        Log::Warning("An address that is neither a web page nor a mail was not opened");
        return false;
    }
    // Without an opener the address counts as opened, and the event still fires.
    if (state->opener && !state->opener(url)) {
        Log::Warning("The desktop could not open an address");
        return false;
    }
    state->urlOpened(url);
    return true;
}

Event<const std::string&>& UrlOpened() {
    return state->urlOpened;
}

bool IsStartUpLogoFinished() {
    return state->logoIsFinished;
}

void SetStartUpLogoFinished(bool finished) {
    state->logoIsFinished = finished;
}

} // namespace Engine::Device
