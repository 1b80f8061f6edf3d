#include "platform/files/Files.h"

#include "engine/core/Log.h"
#include "platform/files/AtomicFile.h"

#include <algorithm>
#include <fstream>

namespace Platform::Files {

namespace fs = std::filesystem;

std::optional<std::string> Read(const fs::path& path) {
    return Read(path, UINTMAX_MAX);
}

std::optional<std::string> Read(const fs::path& path, uintmax_t largest, size_t spare) {
    std::error_code error;
    const uintmax_t size = fs::file_size(path, error);
    if (error || size > largest) {
        return std::nullopt;
    }
    std::string content;
    content.reserve(size + spare);
    content.resize(size);
    if (!std::ifstream(path, std::ios::binary).read(content.data(), static_cast<std::streamsize>(size))) {
        return std::nullopt;
    }
    return content;
}

std::optional<std::string> ReadStored(const fs::path& path, uintmax_t largest, size_t spare) {
    std::error_code error;
    if (const uintmax_t size = fs::file_size(path, error); !error && size > largest) {
        Engine::Log::Warning("{} holds {} bytes, more than any such file, and is deleted.", path.filename().string(),
                             size);
        fs::remove(path, error);
        return std::nullopt;
    }
    return Read(path, largest, spare);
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
