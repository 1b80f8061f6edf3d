#pragma once

#include "engine/core/Log.h"

#include <functional>

namespace Engine::Log {

struct Entry {
    Level level;
    std::string text;
};

/// Hears every entry while it lives, on the thread that wrote the entry. It must not write to the log itself.
class Listener {
public:
    explicit Listener(std::function<void(const Entry&)> hear);
    ~Listener();
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;

    void Hear(const Entry& entry) const { _hear(entry); }

private:
    std::function<void(const Entry&)> _hear;
};

} // namespace Engine::Log
