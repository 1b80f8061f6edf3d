/*
 * Spools bytes to a file that has no name, so closing its one descriptor gives the storage back.
 * Append writes at the descriptor's own offset and counts in `_size` what was taken; ReadAll
 * fetches that many bytes from offset zero. It uses pread, which leaves the write offset alone, so
 * more can be appended afterwards.
 */
#include "platform/files/SpoolFile.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Platform {

SpoolFile::SpoolFile(const std::filesystem::path& folder) : _folder(folder) {
    std::filesystem::create_directories(folder);
    _descriptor = open(folder.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, S_IRUSR | S_IWUSR);
    // These are the errors of a kernel or file system that lacks O_TMPFILE. Any other, such as a
    // missing permission, goes straight to Fail.
    if (_descriptor < 0 && (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL)) {
        // A file system without unnamed files: a named one, unlinked at once, comes to the same.
        std::string name = (folder / ".spool-XXXXXX").string();
        _descriptor = mkostemp(name.data(), O_CLOEXEC);
        if (_descriptor >= 0) {
            unlink(name.c_str());
        }
    }
    if (_descriptor < 0) {
        Fail("cannot make a spool file");
    }
}

SpoolFile::~SpoolFile() {
    close(_descriptor);
}

void SpoolFile::Append(std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(_descriptor, bytes.data(), bytes.size());
        if (written >= 0) {
            // write may take less than it is offered: when 4 of 10 bytes are taken, the last 6 go
            // round again.
            bytes.remove_prefix(static_cast<size_t>(written));
            _size += static_cast<uint64_t>(written);
        } else if (errno != EINTR) {
            Fail("cannot write");
        }
    }
}

std::string SpoolFile::ReadAll(size_t spare) const {
    std::string content;
    // Reserved before resizing, so that text and spare room come from one allocation.
    content.reserve(_size + spare);
    content.resize(_size);
    for (size_t done = 0; done < content.size();) {
        const ssize_t read = pread(_descriptor, content.data() + done, content.size() - done, static_cast<off_t>(done));
        if (read > 0) {
            done += static_cast<size_t>(read);
        } else if (read == 0) {
            // Reaching the end of a file sets no errno, so Fail is given a cause here.
            errno = EIO;
            Fail("cut short");
        } else if (errno != EINTR) {
            Fail("cannot read");
        }
    }
    return content;
}

void SpoolFile::Fail(const char* what) const {
    const int cause = errno;
    throw std::filesystem::filesystem_error(what, _folder, std::error_code(cause, std::generic_category()));
}

} // namespace Platform
