#pragma once

#include <string>
#include <string_view>

/// Small values by name that outlive the run and the game's cache reset. A value of another type reads as missing,
/// and a write that fails is logged.
namespace Platform::StoredSettings {

int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);

bool Has(std::string_view key);
void Delete(std::string_view key);

} // namespace Platform::StoredSettings
