/*
 * Reads the input as a compressed tree, which may be refused, and as a plain bag, which must
 * survive rewriting whenever it is accepted.
 */
#include "engine/codec/MessagePack.h"

#include "Fuzzing.h"
#include "engine/codec/SampleRecords.h"

using namespace Engine;
using Testing::Samples::Tree;

FUZZ_TARGET() {
    try {
        MessagePack::ReadCompressed<Tree>(input);
    } catch (const CodecError&) {
        // Refusing is as good as reading.
    }
    Testing::CheckRoundTrip(input, &MessagePack::Read<Testing::Samples::Bag>,
                            [](const auto& bag) { return MessagePack::Write(bag); });
}
