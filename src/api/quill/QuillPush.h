#pragma once

#include <string>

/// Notifications that the device shows by itself, some time from now.
namespace Tamsel::QuillLocalPush {

void Set(int id, const std::string& message, int days, int hours, int minutes, int seconds);
void Cancel(int id);
void CancelAll();

} // namespace Tamsel::QuillLocalPush

/// Notifications that the publisher sends.
namespace Tamsel::QuillRemotePush {

void Init();

} // namespace Tamsel::QuillRemotePush
