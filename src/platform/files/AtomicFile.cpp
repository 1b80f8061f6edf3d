/*
 * Bytes go to a temporary file beside the target, and a rename then puts it in the target's place.
 * The constructor opens it, Append adds to it, and Commit comes once and last. `_descriptor` and
 * `_temporary` tell the destructor what is left to close and unlink.
 */
#include "platform/files/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <utility>

namespace Platform {

AtomicFile::AtomicFile(std::filesystem::path path, Readers readers) : _path(std::move(path)) {
    if (_path.has_parent_path()) {
        std::filesystem::create_directories(_path.parent_path());
    }
    // In the target's own folder, since rename cannot cross file systems.
    _temporary = _path.parent_path() / ".partial-XXXXXX";
    _descriptor = mkostemp(_temporary.data(), O_CLOEXEC);
    if (_descriptor < 0) {
        Fail();
    }
    // mkostemp creates the file for its owner alone, so only Anyone needs wider rights.
    if (readers == Readers::Anyone) {
        fchmod(_descriptor, S_IRUSR | S_IWUSR | S_IRGRP | S_IROTH);
    }
}

AtomicFile::~AtomicFile() {
    if (_descriptor >= 0) {
        close(_descriptor);
    }
    if (!_temporary.empty()) {
        unlink(_temporary.c_str());
    }
}

void AtomicFile::Append(std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(_descriptor, bytes.data(), bytes.size());
        if (written >= 0) {
            bytes.remove_prefix(written);
        } else if (errno != EINTR) {
            Fail();
        }
    }
}

void AtomicFile::Commit() {
    // The descriptor is given up before close reports, so a failure here leaves the destructor
    // only the unlink.
    if (close(std::exchange(_descriptor, -1)) != 0 || rename(_temporary.c_str(), _path.c_str()) != 0) {
        Fail();
    }
    _temporary.clear();
}

void AtomicFile::Fail() const {
    // Saved first, since building the exception may change errno.
    const int cause = errno;
    throw std::filesystem::filesystem_error("cannot write", _path, std::error_code(cause, std::generic_category()));
}

} // namespace Platform
