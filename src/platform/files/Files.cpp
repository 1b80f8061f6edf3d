#include "platform/files/Files.h"

#include "engine/core/Log.h"
#include "platform/files/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace Platform::Files {

namespace fs = std::filesystem;

std::optional<std::string> Read(const fs::path& path) {
    return Read(path, UINTMAX_MAX);
}

char* Buffer::Make(size_t size, size_t spare) {
    if (size + spare > _capacity) {
        // Not value-initialised: the bytes are read over at once.
        _bytes.reset(new char[size + spare]);
        _capacity = size + spare;
    }
    _size = size;
    return _bytes.get();
}

namespace {

/// What became of reading a file whole.
enum class Outcome { Read, Unreadable, TooLarge };

/// Reads the file through one descriptor, so that the name is looked up once and the size is that of the file read.
/// `place` is given the size and answers where the bytes go. A FIFO or a device is not waited for: it is opened
/// without blocking and, being no regular file, left unread. `size` is the file's, read or not.
Outcome ReadWhole(const fs::path& path, uintmax_t largest, uintmax_t& size, const auto& place) {
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (descriptor < 0) {
        return Outcome::Unreadable;
    }
    Outcome outcome = Outcome::Unreadable;
    struct stat status{};
    if (::fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode)) {
        size = static_cast<uintmax_t>(status.st_size);
        outcome = size > largest ? Outcome::TooLarge : Outcome::Read;
    }
    if (outcome == Outcome::Read) {
        char* bytes = place(static_cast<size_t>(size));
        for (size_t done = 0; done < size;) {
            const ssize_t got = ::read(descriptor, bytes + done, size - done);
            if (got < 0 && errno == EINTR) {
                continue;
            }
            if (got <= 0) {
                // Cut short while it was read.
                outcome = Outcome::Unreadable;
                break;
            }
            done += static_cast<size_t>(got);
        }
    }
    ::close(descriptor);
    return outcome;
}

/// A stored file larger than any of its kind is damaged.
void DeleteTooLarge(const fs::path& path, uintmax_t size) {
    Engine::Log::Warning("{} holds {} bytes, more than any such file, and is deleted.", path.filename().string(), size);
    std::error_code error;
    fs::remove(path, error);
}

std::optional<std::string> ReadText(const fs::path& path, uintmax_t largest, size_t spare, bool isStored) {
    std::optional<std::string> content;
    uintmax_t size = 0;
    const Outcome outcome = ReadWhole(path, largest, size, [&](size_t length) {
        content.emplace().reserve(length + spare);
        content->resize(length);
        return content->data();
    });
    if (outcome == Outcome::TooLarge && isStored) {
        DeleteTooLarge(path, size);
    }
    return outcome == Outcome::Read ? std::move(content) : std::nullopt;
}

} // namespace

std::optional<std::string> Read(const fs::path& path, uintmax_t largest, size_t spare) {
    return ReadText(path, largest, spare, false);
}

std::optional<std::string> ReadStored(const fs::path& path, uintmax_t largest, size_t spare) {
    return ReadText(path, largest, spare, true);
}

std::optional<std::string_view> ReadStored(const fs::path& path, uintmax_t largest, size_t spare, Buffer& buffer) {
    uintmax_t size = 0;
    const Outcome outcome = ReadWhole(path, largest, size, [&](size_t length) { return buffer.Make(length, spare); });
    if (outcome == Outcome::TooLarge) {
        DeleteTooLarge(path, size);
    }
    return outcome == Outcome::Read ? std::optional(buffer.View()) : std::nullopt;
}

void Write(const fs::path& path, std::string_view content) {
    AtomicFile file(path);
    file.Append(content);
    file.Commit();
}

void WritePrivate(const fs::path& path, std::string_view content) {
    AtomicFile file(path, AtomicFile::Readers::Owner);
    file.Append(content);
    file.Commit();
}

bool TryWrite(const fs::path& path, std::string_view content) {
    try {
        Write(path, content);
        return true;
    } catch (const std::system_error& error) {
        Engine::Log::Warning("{}", error.what());
        return false;
    }
}

bool Exists(const fs::path& path) {
    std::error_code error;
    return fs::is_regular_file(path, error);
}

std::vector<fs::path> List(const fs::path& folder) {
    std::vector<fs::path> files;
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
        if (entry.is_regular_file(error)) {
            files.push_back(entry.path());
        }
    }
    std::ranges::sort(files);
    return files;
}

bool IsPlainName(std::string_view name) {
    const auto isForbidden = [](unsigned char letter) { return letter == '/' || letter == '\\' || letter < ' '; };
    return !name.empty() && name != "." && name != ".." && std::ranges::none_of(name, isForbidden);
}

bool IsSafeRelativePath(std::string_view path) {
    for (size_t slash = path.find('/'); slash != path.npos; slash = path.find('/')) {
        if (!IsPlainName(path.substr(0, slash))) {
            return false;
        }
        path.remove_prefix(slash + 1);
    }
    return IsPlainName(path);
}

} // namespace Platform::Files
