#pragma once

#include "pack/sound/CueDraft.h"

#include <set>

namespace Pack {

/// Renders cues, several at a time, and lays them out as a cue sheet and its wave bank.
class SheetBuilder {
public:
    /// How a wave came out, for whoever packs.
    struct Measure {
        std::string name;
        double loudness = 0;

        /// What its standard and level ask for.
        double aim = 0;
        double peakDecibels = 0;
        double seconds = 0;

        /// The share of its energy above 1.4 kHz.
        double treble = 0;
    };

    struct Files {
        std::string sheet;

        /// Empty when no cue is streamed.
        std::string waveBank;

        /// One for each wave, under the first of its names.
        std::vector<Measure> measures;
    };

    /// The names share one wave. Throws NotationError, also for a name that is taken.
    void Add(const std::vector<std::string>& names, const CueDraft& draft);
    Files Build() const;

    const std::set<std::string>& Names() const { return _names; }

private:
    struct Entry {
        std::vector<std::string> names;
        Engine::Cue cue;
        Score score;
    };

    std::vector<Entry> _entries;
    std::set<std::string> _names;
};

} // namespace Pack
