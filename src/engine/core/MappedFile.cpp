/*
 * Maps a whole file read-only on construction and unmaps it on destruction, and lets callers hand
 * pages back in between. A failure to open, measure or map leaves the span empty, which the
 * destructor and Release both take as nothing to do.
 */
#include "engine/core/MappedFile.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Engine {

MappedFile::MappedFile(const std::filesystem::path& file) {
    const int descriptor = open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) {
        return;
    }
    struct stat status{};
    if (fstat(descriptor, &status) == 0 && status.st_size > 0) {
        void* start = mmap(nullptr, status.st_size, PROT_READ, MAP_PRIVATE, descriptor, 0);
        if (start != MAP_FAILED) {
            _bytes = {static_cast<char*>(start), static_cast<size_t>(status.st_size)};
        }
    }
    // A mapping stays valid without its descriptor, so this closes it whether or not the mapping
    // succeeded.
    close(descriptor);
}

MappedFile::~MappedFile() {
    if (!_bytes.empty()) {
        munmap(_bytes.data(), _bytes.size());
    }
}

void MappedFile::Release(std::string_view part) const {
    static const auto PageSize = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto begin = reinterpret_cast<uintptr_t>(part.data());
    const uintptr_t end = begin + part.size();
    const auto mappedBegin = reinterpret_cast<uintptr_t>(_bytes.data());
    if (part.empty() || begin < mappedBegin || end > mappedBegin + _bytes.size()) {
        return;
    }
    // Rounds inward, so that bytes next to the part stay: with pages of 4096, offsets 100 to 9000
    // release only 4096 to 8192. A part that reaches the end of the file keeps its end, since the
    // rest of that last page holds no other file bytes.
    const uintptr_t first = (begin + PageSize - 1) / PageSize * PageSize;
    const uintptr_t last = end == mappedBegin + _bytes.size() ? end : end / PageSize * PageSize;
    if (last > first) {
        madvise(reinterpret_cast<void*>(first), last - first, MADV_DONTNEED);
    }
}

} // namespace Engine
