#include "engine/audio/CueSheet.h"

#include "Fuzzing.h"

#include <array>

using namespace Engine;

// A cached sheet may be damaged or replaced: it must be refused, or each of its cues play to its end.
FUZZ_TARGET() {
    const Testing::FuzzFile sheet(input, "sheet.acb");
    const Testing::FuzzFile bank(input, "bank.awb");
    const auto opened = CueSheet::Open(sheet.Path(), bank.Path());
    if (!opened) {
        return;
    }
    std::array<int16_t, 4096> samples{};
    for (const Cue& cue : opened->Cues()) {
        if (const auto stream = opened->OpenStream(cue)) {
            // A bounded number of reads: a looping cue never ends.
            for (int read = 0; read < 64 && stream->Read(samples) == samples.size(); ++read) {
            }
        }
    }
}
