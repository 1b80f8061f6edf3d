/*
 * Listens to the log from creation and keeps the latest lines in a bounded queue, while each
 * frame's pointer input is watched for the taps that toggle the panel. Hear writes the queue and
 * Entries copies it under the same lock, so lines may arrive on another thread than the reader's.
 */
#include "devtools/debug/DebugConsole.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Screen.h"
#include "engine/render/ScreenCapture.h"
#include "engine/ui/canvas/CanvasGroup.h"

namespace Tamsel {
namespace {

constexpr float CornerSide = 40;
constexpr float LongestTapPause = 0.5f;
constexpr int TapsToOpen = 3;

} // namespace

DESCRIBE(DebugConsole) {
    FIELDS(_panel);
    METHODS(TogglePanel);
}

void DebugConsole::WhenCreated() {
    _listener.emplace([this](const Log::Entry& entry) { Hear(entry); });
}

void DebugConsole::Hear(const Log::Entry& entry) {
    const std::scoped_lock guard(_lock);
    // Only the newest line is compared: A, A, B, A is kept as A with count 2, then B, then A
    // again.
    if (!_entries.empty() && _entries.back().level == entry.level && _entries.back().message == entry.text) {
        ++_entries.back().count;
        return;
    }
    if (_entries.size() == MostEntries) {
        _entries.pop_front();
    }
    _entries.push_back({entry.level, entry.text});
}

void DebugConsole::SetPanelShown(bool shown) {
    // Made inactive, the panel would stop the routines of the sheet that asked for the picture.
    _panel->GetOrAddComponent<CanvasGroup>()->SetAlpha(shown ? 1 : 0);
}

Bitmap DebugConsole::CaptureScreen() {
    return ScreenCapture::Take();
}

std::vector<ConsoleEntry> DebugConsole::Entries() const {
    const std::scoped_lock guard(_lock);
    return {_entries.begin(), _entries.end()};
}

void DebugConsole::EachFrame() {
    _secondsSinceTap += Time::UnscaledDelta();
    if (!Input::PointerWentDown()) {
        return;
    }
    const Vec2 point = Input::PointerPosition();
    const bool isInCorner = point.x < CornerSide && point.y > Screen::Size().y - CornerSide;
    const bool isQuick = std::exchange(_secondsSinceTap, 0) < LongestTapPause;
    // A slow tap in the corner starts again at 1, and a tap elsewhere sets 0, so only an unbroken
    // quick run reaches 3.
    _taps = isInCorner ? 1 + (isQuick ? _taps : 0) : 0;
    if (_taps == TapsToOpen) {
        _taps = 0;
        TogglePanel();
    }
}

} // namespace Tamsel
