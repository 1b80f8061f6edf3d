/*
 * Checks the MessagePack codec against msgpack-c, which serves as the independent encoder: what is
 * written must equal its bytes, and its bytes must read back as the same value. Further tests use
 * handmade bytes for what an encoder would not produce, such as needlessly wide integers, damaged
 * input and false sizes. The last ones cover the compressed envelope, an extension value that
 * holds the expanded size and then a compressed block.
 */
#include "engine/codec/MessagePack.h"

#include "engine/codec/SampleRecords.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <msgpack.hpp>

namespace Engine {
namespace {

using namespace Testing::Samples;
using namespace std::string_literals;

struct Gapped : Item {
    bool Late = false;
    DERIVED_RECORD(Gapped, Item, Late);

    // Item's fields take keys 0 to 2, so key 4 leaves position 3 without a field. It is written as
    // nil, and whatever stands there is skipped on reading.
    static void Refine(Describer<Gapped>& type) { type.Key("Late", 4); }
};

/// The bytes that an independent encoder makes of a value.
template <class T> std::string Packed(const T& value) {
    msgpack::sbuffer buffer;
    msgpack::pack(buffer, value);
    return {buffer.data(), buffer.size()};
}

// Reads the other encoder's bytes and not the codec's own, so that a mistake made alike in writing
// and reading cannot cancel out.
template <class T> void ExpectAgreement(const T& value) {
    EXPECT_EQ(MessagePack::Write(value), Packed(value));
    EXPECT_EQ(MessagePack::Read<T>(Packed(value)), value);
}

TEST(MessagePack, IntegersAndLengthsTakeTheShortestForm) {
    // Each power of two is tried with its neighbours, on both sides of zero: bit 7 gives 127, 128,
    // -128 and -129, where the form changes. Bit 63 would overflow the shift, so the extremes
    // follow separately.
    for (int bit = 0; bit < 63; ++bit) {
        const int64_t edge = int64_t{1} << bit;
        ExpectAgreement(std::vector{edge - 1, edge, -edge, -edge - 1});
    }
    ExpectAgreement(INT64_MIN);
    ExpectAgreement(UINT64_MAX);
    // These lie on both sides of the limits for short arrays (15), short strings (31), and
    // one-byte and two-byte lengths.
    for (const int length : {0, 15, 16, 31, 32, 255, 256, 65535, 65536}) {
        ExpectAgreement(std::string(length, 'x'));
        ExpectAgreement(std::vector<int>(length));
    }
}

TEST(MessagePack, ARecordIsAnArrayOfItsFields) {
    const msgpack::type::nil_t nil;
    // Fields go by position without names, absent ones as nil and enums as numbers. std::map sorts
    // "Quest" before "apple" because capitals come first in byte order, which happens to match the
    // insertion order in the bag.
    const std::string expected = Packed(std::tuple(
        9007199254740993, 200, 0.5f, true, nil, std::tuple(std::tuple(1, "剣\"\\\n\x01"s, 2), std::tuple(2, ""s, 9)),
        std::map<std::string, int>{{"Quest", -300}, {"apple", 2}}, std::map<int, std::string>{{-4, "x"}}));
    EXPECT_EQ(MessagePack::Write(FullBag()), expected);
    EXPECT_EQ(MessagePack::Write(MessagePack::Read<Bag>(expected)), expected);
    EXPECT_EQ(MessagePack::Write(Gapped()), Packed(std::tuple(7, nil, -1, nil, false)));
    EXPECT_EQ(MessagePack::Read<std::optional<Item>>(Packed(nil)), std::nullopt);
}

struct Letter {
    Nullable<std::string> Subject;
    Nullable<std::vector<int>> Pages;
    RECORD(Letter, Subject, Pages);
};

TEST(MessagePack, ANullableTextOrListIsNilUntilItHoldsSomething) {
    const msgpack::type::nil_t nil;
    EXPECT_EQ(MessagePack::Write(Letter()), Packed(std::tuple(nil, nil)));
    const Letter given{.Subject = "", .Pages = std::vector<int>()};
    EXPECT_EQ(MessagePack::Write(given), Packed(std::tuple(""s, std::vector<int>())));
    for (const std::string& bytes : {Packed(std::tuple(nil, std::vector<int>())), Packed(std::tuple(""s, nil))}) {
        EXPECT_EQ(MessagePack::Write(MessagePack::Read<Letter>(bytes)), bytes);
    }
}

TEST(MessagePack, GapsAndSurplusAreSkippedAndMissingFieldsKeepTheirDefaults) {
    // A nested map, a long run of bytes and an extension: skipping has to work out the length of
    // each to find the next field.
    const auto clutter = std::tuple(std::map<std::string, std::vector<double>>{{"a", {1.5}}}, std::vector<char>(300),
                                    msgpack::type::ext(5, "abcd", 4));
    const std::string bytes = Packed(std::tuple(1, "n"s, 0, clutter, true, clutter));
    Gapped gapped;
    // The result is the number of bytes that the value took, so the text appended behind it is
    // neither read nor an error.
    EXPECT_EQ(MessagePack::ReadInto(bytes + "more", TypeOf<Gapped>(), &gapped), bytes.size());
    EXPECT_TRUE(gapped.Late);
    EXPECT_EQ(MessagePack::Read<Item>(Packed(std::tuple(3))), Item{3});
}

TEST(MessagePack, ReadingIsStrictAboutForms) {
    // A wider form than needed is accepted as long as it is no wider than the target. The 64-bit
    // form of 1 is refused for an int32 further down, although the value would fit.
    EXPECT_EQ(MessagePack::Read<int32_t>("\xd2\0\0\0\1"s), 1);
    EXPECT_EQ(MessagePack::Read<float>(Packed(-3)), -3.0f);
    EXPECT_THROW(MessagePack::Read<int32_t>("\xd3\0\0\0\0\0\0\0\1"s), CodecError);
    EXPECT_THROW(MessagePack::Read<int32_t>(Packed(2147483648)), CodecError);
    EXPECT_THROW(MessagePack::Read<int32_t>("\xc0"), CodecError);
    EXPECT_THROW(MessagePack::Read<int64_t>(Packed(UINT64_MAX)), CodecError);
    EXPECT_THROW(MessagePack::Read<int16_t>(Packed(32768)), CodecError);
    EXPECT_THROW(MessagePack::Read<uint8_t>("\xd0\1"), CodecError);
    // A double is refused for a float, while the integer above is converted.
    EXPECT_THROW(MessagePack::Read<float>(Packed(0.1)), CodecError);
    EXPECT_THROW(MessagePack::Read<bool>(Packed(1)), CodecError);
}

TEST(MessagePack, DamagedBytesAreErrorsThatSayWhere) {
    const std::string whole = MessagePack::Write(FullBag());
    // No proper prefix of a record may pass for a whole one, wherever the cut falls.
    for (size_t length = 0; length < whole.size(); ++length) {
        EXPECT_THROW(MessagePack::Read<Bag>(whole.substr(0, length)), CodecError) << length;
    }
    // The header claims 4294967295 elements and none follow, so the count cannot be relied on
    // before the elements are there.
    EXPECT_THROW(MessagePack::Read<std::vector<Item>>("\xdd\xff\xff\xff\xff"), CodecError);
    // Each byte opens an array of one element, which leads through Children ever deeper into the
    // tree.
    EXPECT_THROW(MessagePack::Read<Tree>(std::string(100'000, '\x91')), CodecError);
    // The bytes are a list of two, an empty Item, then an Item with Id 1 and the integer 5 where
    // its Name belongs. Counted from 0, that integer is byte 4.
    EXPECT_THAT([] { MessagePack::Read<std::vector<Item>>("\x92\x90\x92\x01\x05"); },
                testing::ThrowsMessage<CodecError>("[1].Name: form 0x05 or its value does not fit text (at byte 4)"));
}

TEST(MessagePack, TheEnvelopeWrapsRecordsOfSixtyFourBytesOrMore) {
    // A string of this length takes two bytes of header, so 61 letters make 63 bytes and stay
    // bare, while 62 make 64 and are wrapped.
    const std::string small(61, 'a');
    EXPECT_EQ(MessagePack::WriteCompressed(small), Packed(small));
    EXPECT_EQ(MessagePack::ReadCompressed<std::string>(Packed(small)), small);

    const std::string large(62, 'a');
    const std::string bytes = MessagePack::WriteCompressed(large);
    const msgpack::object_handle envelope = msgpack::unpack(bytes.data(), bytes.size());
    EXPECT_EQ(bytes.front(), '\xc9');
    EXPECT_EQ(envelope->via.ext.type(), 99);
    // The extension's header is six bytes: its form, four bytes of length and the type. The
    // expanded size follows as a 32-bit integer, here 0x40 for 64.
    EXPECT_EQ(envelope->via.ext.size, bytes.size() - 6);
    EXPECT_EQ(bytes.substr(6, 5), "\xd2\0\0\0\x40"s);
    EXPECT_EQ(MessagePack::ReadCompressed<std::string>(bytes), large);
}

TEST(MessagePack, TheBlockRunsToTheEndButMustHoldItsStatedSize) {
    // Three literals, 56 repeats of the last, and five literals.
    const std::string block = "\x3f\xd9\x3e"
                              "a\x01\0\x25\x50"
                              "aaaaa"s;
    // The envelope states a length of 1, which is ignored: the block is taken to reach the end of
    // the bytes.
    const std::string wrongLength = "\xc9\0\0\0\x01\x63\xd2"s;
    EXPECT_EQ(MessagePack::ReadCompressed<std::string>(wrongLength + "\0\0\0\x40"s + block), std::string(62, 'a'));
    // The block expands to 3 + 56 + 5 = 64 bytes. Stated sizes of 65, the largest int32 and -1
    // must all be refused.
    for (const std::string& size : {"\0\0\0\x41"s, "\x7f\xff\xff\xff"s, "\xff\xff\xff\xff"s}) {
        EXPECT_THROW(MessagePack::Decompress(wrongLength + size + block), CodecError);
    }
    // A caller may allow less than what the block would expand to.
    EXPECT_EQ(MessagePack::Decompress(wrongLength + "\0\0\0\x40"s + block, 64).size(), 64U);
    EXPECT_THROW(MessagePack::Decompress(wrongLength + "\0\0\0\x40"s + block, 63), CodecError);
}

} // namespace
} // namespace Engine
