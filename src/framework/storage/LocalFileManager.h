#pragma once

#include "platform/files/SmallFile.h"

namespace Tamsel {

/// The sub-folders of the local files.
namespace DirectoryName {
inline constexpr char Masters[] = "Masters";
inline constexpr char SortSettings[] = "SortSettings";
} // namespace DirectoryName

/// The game's small local values, one to a file. An empty directory name stands for the root. It brings in the JSON
/// codec, so include it from .cpp files.
namespace LocalFileManager {

std::string RootPath();
std::string GetFilePath(std::string_view directoryName, std::string_view fileName);
bool Exists(std::string_view directoryName, std::string_view fileName);
void Delete(std::string_view directoryName, std::string_view fileName);
void LogFailedSave(std::string_view fileName, const std::exception& error);

/// A failure is logged as an error and goes no further: the value is written again at its next change, and a full
/// disk is told to the player by the downloads that it stops. The result is for the few callers that must not go on
/// after one.
template <class T> bool Save(std::string_view directoryName, std::string_view fileName, const T& data) {
    try {
        Platform::SmallFile::Save(GetFilePath(directoryName, fileName), fileName, data);
        return true;
    } catch (const std::exception& error) {
        LogFailedSave(fileName, error);
        return false;
    }
}

/// `def` when the file is missing or damaged, or holds another type.
template <class T> T Load(std::string_view directoryName, std::string_view fileName, T def) {
    return Platform::SmallFile::Load<T>(GetFilePath(directoryName, fileName), fileName).value_or(std::move(def));
}

template <class T> bool Save(std::string_view fileName, const T& data) {
    return Save({}, fileName, data);
}

template <class T> T Load(std::string_view fileName, T def) {
    return Load({}, fileName, std::move(def));
}

inline bool Exists(std::string_view fileName) {
    return Exists({}, fileName);
}

inline void Delete(std::string_view fileName) {
    Delete({}, fileName);
}

} // namespace LocalFileManager

} // namespace Tamsel
