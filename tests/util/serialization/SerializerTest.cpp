/*
 * Checks which type decides the result: one given at run time for JSON, the declared one for
 * MessagePack.
 */
#include "engine/codec/SampleRecords.h"
#include "util/serialization/JsonDotNetSerializer.h"
#include "util/serialization/MsgPackSerializer.h"

#include <gtest/gtest.h>

namespace Tamsel {
namespace {

using Testing::Samples::Item;

TEST(JsonDotNetSerializer, ReadsATypeKnownOnlyAtRunTime) {
    using Rows = std::vector<Item>;
    // The key matches in spite of its case, and the fields that are absent keep their defaults.
    const auto rows = JsonDotNetSerializer::Deserialize(R"([{"ID": 4}])", TypeOf<Rows>());
    EXPECT_EQ(JsonDotNetSerializer::Serialize(*std::static_pointer_cast<Rows>(rows)),
              R"([{"id":4,"name":null,"panelType":"None"}])");
    // A null document gives a null pointer, not an empty list.
    EXPECT_EQ(JsonDotNetSerializer::Deserialize("null", TypeOf<Rows>()), nullptr);
}

TEST(MsgPackSerializer, TheDeclaredTypeChoosesTheForm) {
    struct Priced : Item {
        int Price = 5;
    };
    const MsgPackSerializer serializer;
    // Declared as Item, so Price is left out.
    const std::string bytes = serializer.Serialize<Item>(Priced());
    EXPECT_EQ(bytes, "\x93\x07\xc0\xff");
    EXPECT_EQ(serializer.Deserialize<Item>(bytes), Item());
}

} // namespace
} // namespace Tamsel
