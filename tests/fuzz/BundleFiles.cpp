#include "engine/assets/Archive.h"

#include "Fuzzing.h"

using namespace Engine;

// The bundle cache keeps each downloaded bundle as a file of its own, which the next start maps into memory and checks
// against its list's CRC. Such a file may be cut short, emptied or replaced: it must be refused, or read whole, and
// never read past its end. A file with another CRC is refused unread.
FUZZ_TARGET() {
    const Testing::FuzzFile file(input, "bundle");
    const uint32_t crc = Archive::Crc(input);
    if (Archive::Open(file.Path(), crc + 1)) {
        std::abort();
    }
    const auto archive = Archive::Open(file.Path(), crc);
    const auto read = Archive::FromBytes(std::string(input));
    if (!archive != !read) {
        std::abort();
    }
    if (archive && Archive::Write(archive->Entries()) != Archive::Write(read->Entries())) {
        std::abort();
    }
}
