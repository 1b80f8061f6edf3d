#include "engine/assets/Archive.h"

#include "Fuzzing.h"

using namespace Engine;

// A bundle comes from the network, and its CRC from the same server: whatever arrives must be refused or read whole.
FUZZ_TARGET() {
    const auto archive = Archive::FromBytes(std::string(input));
    if (!archive) {
        return;
    }
    const std::string written = Archive::Write(archive->Entries());
    const auto again = Archive::FromBytes(written);
    if (!again || Archive::Write(again->Entries()) != written) {
        std::abort();
    }
}
