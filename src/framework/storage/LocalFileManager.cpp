/*
 * Builds the paths of the small local values and does the checking, deleting and error logging
 * that the header's templates and callers share.
 */
#include "framework/storage/LocalFileManager.h"

#include "engine/core/Log.h"
#include "platform/files/Directories.h"
#include "platform/files/Files.h"

namespace Tamsel::LocalFileManager {

std::string RootPath() {
    return Platform::Directories::Data() / "LocalFile";
}

// With no directory the slash goes too: "a" in "Masters" gives <root>/Masters/a, without one
// <root>/a.
std::string GetFilePath(std::string_view directoryName, std::string_view fileName) {
    return directoryName.empty() ? fmt::format("{}/{}", RootPath(), fileName)
                                 : fmt::format("{}/{}/{}", RootPath(), directoryName, fileName);
}

bool Exists(std::string_view directoryName, std::string_view fileName) {
    return Platform::Files::Exists(GetFilePath(directoryName, fileName));
}

void Delete(std::string_view directoryName, std::string_view fileName) {
    if (Exists(directoryName, fileName)) {
        // This overload throws if an existing file cannot be removed.
        std::filesystem::remove(GetFilePath(directoryName, fileName));
    }
}

void LogFailedSave(std::string_view fileName, const std::exception& error) {
    Engine::Log::Error("The local file {} cannot be saved: {}", fileName, error.what());
}

} // namespace Tamsel::LocalFileManager
