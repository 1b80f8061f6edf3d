#pragma once

#include <string>

/// Keeps the application's key for sealing credentials. Main thread only.
namespace Platform::Keyring {

/// Lets this run use the desktop's keyring. Only the real client calls it: without this call, and wherever no keyring
/// answers, the key is a file that only its owner can read, outside the data directory.
void UseDesktopKeyring();

/// 32 random bytes, made at first use and the same from then on. Throws when they can be kept nowhere.
const std::string& ApplicationKey();

} // namespace Platform::Keyring
