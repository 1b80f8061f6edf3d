#include "engine/codec/Json.h"

#include "Fuzzing.h"
#include "engine/codec/SampleRecords.h"

using namespace Engine;
using Testing::Samples::Tree;

FUZZ_TARGET() {
    Testing::CheckRoundTrip(
        input, [](std::string_view text) { return Json::Read<JsonValue>(text); },
        [](const JsonValue& value) { return Json::Write(value); });

    // Keys that differ in case alone merge when they are written, so a second pass may rightly be shorter.
    for (const Json::Dialect dialect : {Json::Dialect::Shared, Json::Dialect::Plain}) {
        try {
            Json::Write(Json::Read<Tree>(input, dialect), dialect);
        } catch (const CodecError&) {
            continue;
        }
    }
}
