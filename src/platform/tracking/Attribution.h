#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

/// A stand-in for the install-attribution service's SDK. It records what it is told, and sends nothing.
namespace Platform::Attribution {

enum class Environment { Sandbox, Production };
enum class LogLevel { Verbose, Suppress };

struct Config {
    std::string appToken;
    Environment environment{};
    LogLevel logLevel{};
};

struct Event {
    struct Revenue {
        double amount = 0;
        std::string currency;
    };

    std::string token;
    std::map<std::string, std::string> callbackParameters;
    std::optional<Revenue> revenue;
    std::string transactionId;
};

/// All that this run has told the SDK.
struct Record {
    std::optional<Config> config;
    std::vector<Event> events;
};

const Record& Recorded();

void Start(Config config);
void TrackEvent(Event event);

} // namespace Platform::Attribution
