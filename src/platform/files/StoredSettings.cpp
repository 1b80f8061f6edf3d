/*
 * Keeps each setting as a small file of its own in the system directory, named after its key and
 * holding the value as text. The getters read it through Get, the setters write it through Set,
 * and both find it through FileOf. The type's name is stored too, so GetString after SetInt under
 * one key gives the fallback.
 */
#include "platform/files/StoredSettings.h"

#include "engine/core/Log.h"
#include "engine/format/Parse.h"
#include "platform/files/Directories.h"
#include "platform/files/Files.h"
#include "platform/files/SmallFile.h"

namespace Platform::StoredSettings {
namespace {

// A key such as "a/b" or ".." throws before a path is formed. Set does not catch this exception,
// so it reaches the caller of a setter too.
std::filesystem::path FileOf(std::string_view key) {
    if (!Files::IsPlainName(key)) {
        throw std::invalid_argument("the key of a stored setting must be usable as a file name");
    }
    return Directories::System() / "settings" / key;
}

template <class T> std::optional<std::string> Get(std::string_view key) {
    return SmallFile::LoadText(FileOf(key), key, Engine::TypeOf<T>().name);
}

template <class T> void Set(std::string_view key, const T& value) {
    try {
        SmallFile::SaveText(FileOf(key), key, Engine::TypeOf<T>().name, fmt::format("{}", value));
    } catch (const std::system_error& error) {
        Engine::Log::Warning("{}", error.what());
    }
}

} // namespace

int GetInt(std::string_view key, int fallback) {
    return Engine::TryParse<int>(Get<int>(key).value_or("")).value_or(fallback);
}

float GetFloat(std::string_view key, float fallback) {
    return Engine::TryParse<float>(Get<float>(key).value_or("")).value_or(fallback);
}

std::string GetString(std::string_view key, std::string_view fallback) {
    // A stored empty string is a value and comes back empty, not as the fallback.
    return Get<std::string>(key).value_or(std::string(fallback));
}

void SetInt(std::string_view key, int value) {
    Set(key, value);
}

void SetFloat(std::string_view key, float value) {
    Set(key, value);
}

void SetString(std::string_view key, std::string_view value) {
    // Converted so that the type's name written is the one GetString asks for.
    Set(key, std::string(value));
}

// Looks only for the file, so it can be true where a getter of another type falls back.
bool Has(std::string_view key) {
    return Files::Exists(FileOf(key));
}

void Delete(std::string_view key) {
    std::error_code ignored;
    std::filesystem::remove(FileOf(key), ignored);
}

} // namespace Platform::StoredSettings
