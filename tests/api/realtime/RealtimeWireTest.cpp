/*
 * Pins the bytes that the wire records are written as and how far reading bends: missing elements
 * take defaults, surplus ones are skipped, and values of the wrong form raise CodecError. It also
 * covers the frame that puts a command id before a payload, the difference between absent and
 * empty values, and the resolver that finds a formatter by type.
 */
#include "api/realtime/BattleParams.h"
#include "api/realtime/BattleResponseBase.h"
#include "api/realtime/GeneratedResolver.h"
#include "api/realtime/ISyncInfomation.h"
#include "api/realtime/MessageInvocation.h"
#include "api/realtime/Requests.h"
#include "engine/codec/MessagePack.h"
#include "engine/format/Strings.h"
#include "masterdata/enums/CharacterTraits.h"
#include "masterdata/enums/ItemCategory.h"
#include "masterdata/enums/MultiEnums.h"
#include "masterdata/enums/ResultCode.h"

#include <gtest/gtest.h>

namespace Tamsel {
namespace {

using namespace Engine;
using namespace Message;
using namespace std::string_view_literals;

/// A record that never travels.
struct SkillTreeRequestStandIn {
    int UniqueId = 0;
    RECORD(SkillTreeRequestStandIn, UniqueId);
};

template <class T> std::string HexOf(const T& record) {
    return Strings::ToHex(MessagePack::Write(record));
}

TEST(RealtimeWireTest, RecordsHaveTheirFixedBytes) {
    // 0x91 is an array of one element and 0xc0 is nil: a request id that was not set still takes
    // its place in the array.
    EXPECT_EQ(HexOf(PingRequest()), "91c0");
    // An enumeration travels as its number, so SSR is the final 03.
    EXPECT_EQ(HexOf(Entities::CharaInfo{1001, 0, 80, Rarity::SSR}), "94cd03e9005003");
    // 94 opens an array of four: a172 is the text "r", 01 is 1, cd012c is 300 in sixteen bits and
    // cc80 is 128 in eight. Each number takes the shortest form that holds it.
    EXPECT_EQ(HexOf(AttackRequest{{"r"}, 1, 300, 128}), "94a17201cd012ccc80");
    EXPECT_EQ(HexOf(CreateRequest()), "98c00000000000c0c0");
    EXPECT_EQ(HexOf(CreateResponse()), "9b0000c0c0c00000000000c0");
    // No field has the third position, and a nil fills it so that 7, 8 and true keep theirs.
    EXPECT_EQ(HexOf(Response::BattleResponseBase{{}, 7, 8, true}), "96c000c00708c3");
    // The ten characters take thirty bytes in UTF-8, and be is a0 plus 1e, the short text form
    // with a length of 30.
    EXPECT_EQ(HexOf(ErrorResponse{{}, "通信が切断されました", ResultCode::Error}),
              "940000be" + Strings::ToHex("通信が切断されました") + "01");
}

TEST(RealtimeWireTest, ADerivedPayloadReadsAsItsBase) {
    // The base's fields come first in the array, so reading the base takes the leading elements
    // and passes over the item list as surplus.
    const ContinueResponse full{{{5, 6}, "id"}, {{{1, 2, ItemCategory::Gem}}}};
    const auto acknowledgement = MessagePack::Read<FixResponseBase>(MessagePack::Write(full));
    EXPECT_EQ(acknowledgement.SequenceId, 5);
    EXPECT_EQ(acknowledgement.RequestId, "id");
}

TEST(RealtimeWireTest, AFrameIsALittleEndianCommandAndItsPayload) {
    // Attack is 6, and its low byte goes first, giving 0600 before the unchanged payload.
    EXPECT_EQ(Strings::ToHex(RequestMessageInvocation(NetWorkCommandId::Attack, "abc").Message), "0600616263");
    // 0x82 is the low byte and 0x01 the high one. Two bytes make a whole frame with an empty
    // payload, whereas the single byte below cannot hold a command id and throws.
    const ServerMessageInvocation unknown("\x82\x01");
    EXPECT_EQ(static_cast<int>(unknown.CommandId), 0x0182);
    EXPECT_EQ(unknown.Bytes, "");
    EXPECT_THROW(ServerMessageInvocation("x"), CodecError);
    EXPECT_EQ(Strings::ToHex(RequestMessageInvocation(static_cast<NetWorkCommandId>(0x0102), "").Message), "0201");
    // The explicit length keeps the zero byte, at which the string would otherwise end.
    const ServerMessageInvocation later(std::string("\x15\x00\x91\xc0", 4));
    EXPECT_EQ(static_cast<int>(later.CommandId), 21);
    EXPECT_EQ(later.Bytes, "\x91\xc0");
}

TEST(RealtimeWireTest, AbsentAndEmptyStayApart) {
    Battle::MultiBattleCreateParam create;
    // UsedItems is the last element, so an absent list makes nil the record's last byte.
    EXPECT_EQ(HexOf(create).substr(HexOf(create).size() - 2), "c0");
    EXPECT_FALSE(MessagePack::Read<Battle::MultiBattleCreateParam>(MessagePack::Write(create)).UsedItems);
    // emplace makes the list present but empty, which is a different state from absent and must
    // survive the round trip.
    create.UsedItems.emplace();
    EXPECT_TRUE(MessagePack::Read<Battle::MultiBattleCreateParam>(MessagePack::Write(create)).UsedItems);

    const auto empty = MessagePack::Read<CreateRequest>(MessagePack::Write(CreateRequest{{""}, 0, 0, 0, 0, 0, ""}));
    EXPECT_EQ(empty.RequestId, "");
    EXPECT_EQ(empty.Name, "");
    EXPECT_FALSE(MessagePack::Read<CreateRequest>(MessagePack::Write(CreateRequest())).Name);
}

TEST(RealtimeWireTest, ShortLongAndGappedArraysRead) {
    // A join of four elements, then one with a nested surplus after its last key.
    const auto shortJoin = MessagePack::Read<JoinResponse>("\x94\x01\x02\x03\xa1x");
    EXPECT_EQ(shortJoin.JoinUserId, 3);
    EXPECT_EQ(shortJoin.FavoriteCharaId, 0);
    EXPECT_EQ(shortJoin.FavoriteDressId, 0);
    // Seven elements for a record of six: ccc8 is 200, the last field, and after it comes an array
    // that holds a map and a 5.
    const auto longJoin = MessagePack::Read<JoinResponse>("\x97\x01\x02\x03\xc0\x04\xcc\xc8\x92\x81\xa1k\x90\x05");
    EXPECT_EQ(longJoin.FavoriteDressId, 200);

    // A surplus value may nest far deeper than any record; passing over it needs no recursion.
    const std::string deep = "\x97\x01\x02\x03\xc0\x04\x05" + std::string(100'000, '\x91') + "\xc0";
    EXPECT_EQ(MessagePack::Read<JoinResponse>(deep).FavoriteDressId, 5);

    // Whatever lies at the unused key is passed over.
    const auto battle = MessagePack::Read<Response::BattleResponseBase>("\x96\xa1r\x01\x92\x01\x02\x03\x04\xc3");
    EXPECT_EQ(battle.RequestId, "r");
    EXPECT_EQ(battle.TotalRound, 3);
    EXPECT_TRUE(battle.IsSerial);

    // A kind that the enumeration lacks travels unchanged.
    const auto notice = MessagePack::Read<NoticeResponse>("\x93\x00\x00\x2a"sv);
    EXPECT_EQ(HexOf(notice), "9300002a");
}

TEST(RealtimeWireTest, PayloadsOutsideTheirFormsAreRefused) {
    // In turn: a 64-bit float in the fifth place, 2'147'483'648 in the third, the 64-bit form of 1
    // in the third, three elements where six are announced, and a header for 65'535 elements with
    // nothing behind it.
    for (const std::string_view bytes :
         {"\x96\x00\x00\x00\x00\xcb\x3f\xf0\0\0\0\0\0\0\x00"sv, "\x96\x00\x00\xce\x80\0\0\0"sv,
          "\x96\x00\x00\xd3\0\0\0\0\0\0\0\x01"sv, "\x96\x00\x00\x00"sv, "\xdc\xff\xff"sv}) {
        EXPECT_THROW(MessagePack::Read<SyncResponse>(bytes), CodecError) << Strings::ToHex(bytes);
    }
}

TEST(RealtimeWireTest, AttackRecordsOfOneMemberAreEqual) {
    const Entities::PlayerAttackInfoBase first{1, {{100, 200}}, {}, 5};
    // The lists and the last number differ, yet the records are equal: the first number alone
    // decides.
    EXPECT_EQ(first, (Entities::PlayerAttackInfoBase{1, {{7}}, {{1}}, 0}));
    EXPECT_NE(first, (Entities::PlayerAttackInfoBase{2, {{100, 200}}, {}, 5}));
}

TEST(RealtimeWireTest, TheResolverKnowsEveryTypeOfTheWireAndNoOther) {
    // A type that joins or leaves the resolver changes this count.
    EXPECT_EQ(GeneratedResolver::Count(), 76);
    EXPECT_TRUE(GeneratedResolver::GetFormatter<Battle::MultiBattleInterraptParam>());
    EXPECT_TRUE(GeneratedResolver::GetFormatter<Rarity>());
    EXPECT_FALSE(GeneratedResolver::GetFormatter<std::string>());
    EXPECT_FALSE(GeneratedResolver::GetFormatter<SkillTreeRequestStandIn>());

    const Formatter& formatter = *GeneratedResolver::GetFormatter<Entities::CharaInfo>();
    std::string buffer = "ab";
    const Entities::CharaInfo chara{1001, 0, 80, Rarity::SSR};
    // Writing at offset 1 keeps the "a" and replaces the "b". The returned 7 is the number of
    // bytes written, not the end offset, which is 8.
    EXPECT_EQ(formatter.Serialize(buffer, 1, &chara), 7);
    EXPECT_EQ(Strings::ToHex(buffer), "6194cd03e9005003");
    Entities::CharaInfo read;
    EXPECT_EQ(formatter.Deserialize(buffer, 1, &read), 7);
    EXPECT_EQ(read.Level, 80);
    // The buffer holds eight bytes, so offset 9 lies beyond its end.
    EXPECT_THROW(formatter.Deserialize(buffer, 9, &read), CodecError);
}

} // namespace
} // namespace Tamsel
