#include "masterdata/loading/MasterFiles.h"

#include "engine/codec/Json.h"
#include "framework/settings/Deployment.h"
#include "framework/storage/LocalFileManager.h"

#include <fmt/core.h>

#include <filesystem>

namespace Tamsel::MasterFiles {
namespace {

// The JSON is stored as it is, since quoting it as a text would double the work of reading it. A checksum follows.
constexpr const char* GroupFormat = "checked JSON";
constexpr size_t ChecksumLength = 17;

std::string ChecksumOf(std::string_view json) {
    return fmt::format("\n{:016x}", std::hash<std::string_view>()(json));
}

std::string PathOf(std::string_view groupName) {
    return LocalFileManager::GetFilePath(DirectoryName::Masters, groupName);
}

} // namespace

int64_t ReadRevision() {
    return LocalFileManager::Load<int64_t>(DirectoryName::Masters, ClientMasterRevision, 0);
}

bool WriteRevision(int64_t revision) {
    return LocalFileManager::Save(DirectoryName::Masters, ClientMasterRevision, revision);
}

std::optional<std::string> ReadGroup(std::string_view groupName) {
    // A group is part of a record, which may expand only so far.
    const auto largest = static_cast<uintmax_t>(
        std::max<int64_t>(KestroFW::Deployment::Current().largestMasterRecord, Platform::SmallFile::DefaultLargest));
    std::optional<std::string> text =
        Platform::SmallFile::LoadText(PathOf(groupName), groupName, GroupFormat, largest, Engine::Json::Padding);
    if (!text || text->size() < ChecksumLength) {
        return std::nullopt;
    }
    const std::string checksum = text->substr(text->size() - ChecksumLength);
    text->resize(text->size() - ChecksumLength);
    if (checksum != ChecksumOf(*text)) {
        return std::nullopt;
    }
    return text;
}

bool WriteGroup(std::string_view groupName, std::string_view json) {
    try {
        Platform::SmallFile::SaveText(PathOf(groupName), groupName, GroupFormat, std::string(json) + ChecksumOf(json));
        return true;
    } catch (const std::exception& error) {
        LocalFileManager::LogFailedSave(groupName, error);
        return false;
    }
}

uintmax_t GroupFileSize(std::string_view groupName) {
    std::error_code error;
    const uintmax_t size = std::filesystem::file_size(PathOf(groupName), error);
    return error ? 0 : size;
}

} // namespace Tamsel::MasterFiles
