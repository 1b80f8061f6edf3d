/*
 * Keeps each group of tables on the device as JSON text that vouches for itself. WriteGroup
 * appends a hash of the JSON, and Folder::ReadGroup recomputes it over what it reads and gives
 * nothing on a mismatch, so callers treat a damaged file just as they treat a missing one. Folder
 * holds the directory's path for repeated reads, while the free functions that read or measure a
 * group build one for each call.
 */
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
// One newline and the sixteen hexadecimal digits that ChecksumOf pads to; the two must change
// together, as ReadGroup cuts this many characters off the end.
constexpr size_t ChecksumLength = 17;

std::string ChecksumOf(std::string_view json) {
    return fmt::format("\n{:016x}", std::hash<std::string_view>()(json));
}

} // namespace

int64_t ReadRevision() {
    return LocalFileManager::Load<int64_t>(DirectoryName::Masters, ClientMasterRevision, 0);
}

bool WriteRevision(int64_t revision) {
    return LocalFileManager::Save(DirectoryName::Masters, ClientMasterRevision, revision);
}

Folder::Folder() : _path(LocalFileManager::GetFilePath(DirectoryName::Masters, "")) {}

// Joins without a separator, so _path has to end with one for the result to match the path under
// which WriteGroup saves.
std::string Folder::PathOf(std::string_view groupName) const {
    std::string path;
    path.reserve(_path.size() + groupName.size());
    return path.append(_path).append(groupName);
}

std::optional<std::string_view> Folder::ReadGroup(std::string_view groupName, Platform::Files::Buffer& buffer) const {
    // A group is part of a record, which may expand only so far.
    const auto largest = static_cast<uintmax_t>(
        std::max<int64_t>(KestroFW::Deployment::Current().largestMasterRecord, Platform::SmallFile::DefaultLargest));
    const std::optional<std::string_view> text = Platform::SmallFile::LoadText(
        PathOf(groupName), groupName, GroupFormat, largest, Engine::Json::Padding, buffer);
    // A text shorter than the checksum would make the subtraction below wrap around. A text of 19
    // characters leaves 2, enough for "{}".
    if (!text || text->size() < ChecksumLength) {
        return std::nullopt;
    }
    const std::string_view json = text->substr(0, text->size() - ChecksumLength);
    if (text->substr(json.size()) != ChecksumOf(json)) {
        return std::nullopt;
    }
    return json;
}

uintmax_t Folder::GroupFileSize(std::string_view groupName) const {
    std::error_code error;
    const uintmax_t size = std::filesystem::file_size(PathOf(groupName), error);
    return error ? 0 : size;
}

// The view points into the local buffer, so the JSON is copied out before that buffer goes.
std::optional<std::string> ReadGroup(std::string_view groupName) {
    Platform::Files::Buffer buffer;
    const std::optional<std::string_view> json = Folder().ReadGroup(groupName, buffer);
    if (!json) {
        return std::nullopt;
    }
    std::string text;
    // ParseGroup takes capacity beyond the size as room that the parser may read, hence the
    // reserve before the append.
    text.reserve(json->size() + Engine::Json::Padding);
    return text.append(*json);
}

uintmax_t GroupFileSize(std::string_view groupName) {
    return Folder().GroupFileSize(groupName);
}

bool WriteGroup(std::string_view groupName, std::string_view json) {
    try {
        Platform::SmallFile::SaveText(LocalFileManager::GetFilePath(DirectoryName::Masters, groupName), groupName,
                                      GroupFormat, std::string(json) + ChecksumOf(json));
        return true;
    } catch (const std::exception& error) {
        LocalFileManager::LogFailedSave(groupName, error);
        return false;
    }
}

} // namespace Tamsel::MasterFiles
