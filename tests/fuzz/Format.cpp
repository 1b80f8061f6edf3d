/*
 * Uses the input both as the pattern and, where it parses, as a time, among extreme arguments.
 */
#include "engine/format/Format.h"

#include "Fuzzing.h"

using namespace Engine;

FUZZ_TARGET() {
    const DateTimeOffset time = DateTimeOffset::FromText(input).value_or(DateTimeOffset::MaxValue());
    Format(input, INT64_MIN, -0.995f, 1e-300, "text", time, TimeSpan(INT64_MIN));
}
