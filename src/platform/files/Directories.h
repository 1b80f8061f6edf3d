#pragma once

#include <filesystem>

/// Where one installation keeps its files. Until a host names a profile it is a temporary folder that ends with the
/// run, so nothing can touch a player's files by accident. Readable from any thread.
namespace Platform::Directories {

/// Names the folder that holds both directories, for this run. Call it before anything is read or written.
void UseProfile(const std::filesystem::path& folder);

/// The profile of the person at this computer: "tamsel" in the desktop's data folder.
std::filesystem::path UserProfile();

/// The application's persistent data directory. The game's cache reset empties it.
std::filesystem::path Data();

/// What a phone would keep for the application elsewhere, and a cache reset therefore spares: stored settings, the
/// publisher's login, the store's transactions.
std::filesystem::path System();

} // namespace Platform::Directories
