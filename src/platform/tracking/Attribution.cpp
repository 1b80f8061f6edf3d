/*
 * Keeps the app's configuration and its events, in call order, in one record; a second Start
 * replaces the configuration and leaves the events.
 */
#include "platform/tracking/Attribution.h"

#include "engine/core/PerRun.h"

namespace Platform::Attribution {
namespace {

Engine::PerRun<Record> record;

} // namespace

const Record& Recorded() {
    return *record;
}

void Start(Config config) {
    record->config = std::move(config);
}

void TrackEvent(Event event) {
    record->events.push_back(std::move(event));
}

} // namespace Platform::Attribution
