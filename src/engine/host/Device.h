#pragma once

#include "engine/core/Event.h"

#include <string>

/// The machine that the game runs on. Without a window nothing here reaches outside the process.
namespace Engine::Device {

/// Given by a host with a window. It tells whether the address could be opened.
void SetUrlOpener(Function<bool(const std::string& url)> opener);

std::string Model();
std::string OperatingSystem();
int MemoryMegabytes();

/// Hands an http, https or mailto address to the desktop. Anything else is refused with a warning.
bool OpenUrl(const std::string& url);

/// Fires for each address that OpenUrl accepts and the desktop, where there is one, has taken.
Event<const std::string&>& UrlOpened();

/// The window has no logo of its own to show, so this is false only until its first picture is up.
bool IsStartUpLogoFinished();
void SetStartUpLogoFinished(bool finished);

} // namespace Engine::Device
