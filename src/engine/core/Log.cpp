/*
 * Holds the print level and the listeners of the process behind one lock. Write prints an entry
 * and passes it to the listeners while holding that lock, so all of them hear entries in the same
 * order.
 */
#include "engine/core/LogListener.h"

#include <array>
#include <cstdio>
#include <mutex>
#include <vector>

namespace Engine::Log {
namespace {

struct State {
    std::mutex lock;
    std::vector<const Listener*> listeners;
    Level printLevel = Level::Info;
};

State& TheState() {
    // Never destroyed: static destructors and late threads may still write.
    static State& state = *new State;
    return state;
}

// Indexed by the value of Level, so the order must match the enum.
constexpr std::array LevelNames = {"debug", "info", "warning", "error"};

} // namespace

void Write(Level level, std::string text) {
    const Entry entry{level, std::move(text)};
    State& state = TheState();
    // Held while listeners hear the entry: one that wrote to the log would block on its own lock,
    // and one being destroyed on another thread waits until the entry is done.
    const std::scoped_lock guard(state.lock);
    if (level >= state.printLevel) {
        std::fprintf(stderr, "[%s] %s\n", LevelNames[static_cast<size_t>(level)], entry.text.c_str());
    }
    for (const Listener* listener : state.listeners) {
        listener->Hear(entry);
    }
}

void SetPrintLevel(Level level) {
    const std::scoped_lock guard(TheState().lock);
    TheState().printLevel = level;
}

Listener::Listener(std::function<void(const Entry&)> hear) : _hear(std::move(hear)) {
    const std::scoped_lock guard(TheState().lock);
    TheState().listeners.push_back(this);
}

Listener::~Listener() {
    const std::scoped_lock guard(TheState().lock);
    std::erase(TheState().listeners, this);
}

void CurrentException(std::string_view place) {
    try {
        // Rethrows the exception being handled to learn its type; with none in flight this would
        // end the process.
        throw;
    } catch (const std::exception& error) {
        Error("{}: {}", place, error.what());
    } catch (...) {
        Error("{}: unknown exception", place);
    }
}

std::string PlaceOf(const std::source_location& location) {
    const std::string_view path = location.file_name();
    // Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole name is kept.
    return fmt::format("{}:{}", path.substr(path.rfind('/') + 1), location.line());
}

} // namespace Engine::Log
