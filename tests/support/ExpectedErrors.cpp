/*
 * Gathers the errors that were logged and those that a test announced. SettleLoggedErrors compares
 * both lists, returns a complaint for each text without a counterpart and empties them for the
 * next round.
 */
#include "support/ExpectedErrors.h"
#include "engine/core/LogListener.h"

#include <algorithm>
#include <mutex>

namespace Testing {
namespace {

std::mutex lock;
std::vector<std::string> expected;
std::vector<std::string> logged;

bool Contains(const std::string& error, const std::string& text) {
    return error.find(text) != error.npos;
}

} // namespace

void ExpectLoggedError(std::string text) {
    const std::scoped_lock guard(lock);
    expected.push_back(std::move(text));
}

void NoteLogEntry(const Engine::Log::Entry& entry) {
    if (entry.level == Engine::Log::Level::Error) {
        const std::scoped_lock guard(lock);
        logged.push_back(entry.text);
    }
}

std::vector<std::string> SettleLoggedErrors() {
    const std::scoped_lock guard(lock);
    std::vector<std::string> complaints;
    for (const std::string& error : logged) {
        // Matching is by substring and not one to one: a single expected text covers every error
        // that contains it. Order does not matter either, so an error may be announced after it
        // was logged.
        if (std::ranges::none_of(expected, [&](const std::string& text) { return Contains(error, text); })) {
            complaints.push_back("unexpected logged error: " + error);
        }
    }
    for (const std::string& text : expected) {
        if (std::ranges::none_of(logged, [&](const std::string& error) { return Contains(error, text); })) {
            complaints.push_back("expected error was not logged: " + text);
        }
    }
    expected.clear();
    logged.clear();
    return complaints;
}

} // namespace Testing
