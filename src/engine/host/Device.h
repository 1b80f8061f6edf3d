#pragma once

#include "engine/core/Event.h"

#include <string>
#include <string_view>

/// The machine that the game runs on. Without a window nothing here reaches outside the process.
namespace Engine::Device {

/// What a host with a window provides.
struct Services {
    Function<bool(const std::string& url)> openUrl;
    Function<std::string()> readClipboard;
    Action<const std::string&> writeClipboard;
};

void SetServices(Services services);

std::string Model();
std::string OperatingSystem();
int MemoryMegabytes();

/// Hands an http, https or mailto address to the desktop. Anything else is refused with a warning.
bool OpenUrl(const std::string& url);

/// Fires for each address that OpenUrl accepts.
Event<const std::string&>& UrlOpened();

std::string Clipboard();
void SetClipboard(std::string text);

/// False while the host still shows its start-up logo.
bool IsStartUpLogoFinished();
void SetStartUpLogoFinished(bool finished);

} // namespace Engine::Device
