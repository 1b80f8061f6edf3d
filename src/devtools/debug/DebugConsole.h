#pragma once

#include "Prelude.h"
#include "engine/core/LogListener.h"
#include "engine/render/Bitmap.h"

#include <deque>
#include <mutex>

namespace Tamsel {

/// One line of the log, and how often in a row it was written.
struct ConsoleEntry {
    Log::Level level{};
    std::string message;
    int count = 1;
};

/// What the console hands over for one problem report: its lines, and the screen as it was when the report was asked
/// for, which is dropped once the report has been sent.
struct BugReport {
    std::vector<ConsoleEntry> entries;
    Bitmap screenshot;
};

/// The panel of the development tools, which three quick taps on the upper left corner open and close. It also keeps
/// the latest lines of the log for the problem reporter.
class DebugConsole final : public Component {
    DESCRIBED(DebugConsole, Component);

public:
    static constexpr size_t MostEntries = 1000;

    /// Oldest first.
    std::vector<ConsoleEntry> Entries() const;
    void TogglePanel() { _panel->SetActive(!_panel->ActiveSelf()); }

    /// Keeps the open panel out of the picture while the screen is captured, and lets what runs on it go on.
    void SetPanelShown(bool shown);

    /// The screen as it is drawn now; empty where nothing can draw it.
    static Bitmap CaptureScreen();

private:
    void WhenCreated() override;
    void EachFrame() override;
    void Hear(const Log::Entry& entry);

    Ref<Node> _panel;

    int _taps = 0;
    float _secondsSinceTap = 0;
    mutable std::mutex _lock;
    std::deque<ConsoleEntry> _entries;
    std::optional<Log::Listener> _listener;
};

} // namespace Tamsel
