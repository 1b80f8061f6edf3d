/*
 * Compares the MessagePack form of requests, responses and battle parameters with hex fixtures,
 * and reads those fixtures back. ExpectTheIndependentBytes covers both directions for one record,
 * and Start builds the battle parameters that the create and interrupt cases extend. The master
 * record is also read from a compressed form and from hand-written arrays that are shorter or
 * longer than the record.
 */
#include "api/realtime/IndependentBytes.h"
#include "api/realtime/BattleParams.h"
#include "api/realtime/Requests.h"
#include "engine/codec/MessagePack.h"
#include "engine/format/Strings.h"
#include "masterdata/enums/CharacterTraits.h"
#include "masterdata/enums/ItemCategory.h"
#include "masterdata/enums/MultiEnums.h"
#include "masterdata/enums/ResultCode.h"
#include "masterdata/loading/MasterItem.h"

#include <gtest/gtest.h>

namespace Tamsel {
namespace {

using namespace Engine;
using namespace Message;
using namespace Entities;
namespace Fixture = Testing::IndependentBytes;

// Turns two hex digits at a time into one byte, so "91c0" becomes 0x91 0xc0. An odd last digit is
// dropped, because the loop needs index + 1 inside the text, and a pair such as "zz" makes
// std::stoi throw.
std::string BytesOf(std::string_view hex) {
    std::string bytes;
    for (size_t index = 0; index + 1 < hex.size(); index += 2) {
        bytes += static_cast<char>(std::stoi(std::string(hex.substr(index, 2)), nullptr, 16));
    }
    return bytes;
}

/// Our bytes are the independent ones, and reading those gives a record that is written the same way again.
template <class T> void ExpectTheIndependentBytes(const T& record, std::string_view fixture) {
    EXPECT_EQ(Strings::ToHex(MessagePack::Write(record)), fixture);
    // Reading is judged by writing the record again, not by comparing fields: a value lost on the
    // way in shows up as changed bytes, unless it was the field's default.
    EXPECT_EQ(Strings::ToHex(MessagePack::Write(MessagePack::Read<T>(BytesOf(fixture)))), fixture);
}

Battle::MultiBattleStartParam Start() {
    Battle::MultiBattleStartParam start;
    start.SequenceId = 42;
    start.OwnerId = 1200;
    start.RequestId = "1200_0123456789abcdef0123456789abcdef";
    Battle::MPMemberInfo member{{std::make_shared<CharaInfo>(CharaInfo{10002, 1, 60, Rarity::SR}), 130, 12000, 3400,
                                 2100, 1500, 25, 150, 3, 40001}};
    // The 200 of the first pair is the Level that the create case reads back from its fixture.
    member.HasAbilitys = {{{300, 200}, {7, 1}}};
    start.Party = {{member}};
    start.CurrentQuest = std::make_shared<QuestInfo>(QuestInfo{1, 2, 3});
    start.TeamSkillId = 50;
    start.TeamSkillNeeds = 12;
    start.BattleSeconds = 1800;
    return start;
}

TEST(IndependentBytesTest, RequestsAndResponsesAreWrittenAsAnotherEncoderWritesThem) {
    ExpectTheIndependentBytes(CreateRequest{{"Rin0123456789abcdef0123456789abcdef"},
                                            1,
                                            2,
                                            3001,
                                            1,
                                            300,
                                            "リン",
                                            std::make_shared<CharaInfo>(CharaInfo{10001, 2, 80, Rarity::SSR})},
                              Fixture::CreateRequest);

    AttackResponse attack;
    // 5'000'000'000 needs a 64-bit integer and 70'000 a 32-bit one, 128 is the first value past
    // the single-byte positive form, and -5 still fits in one byte, so this record passes through
    // several integer widths.
    attack.SequenceId = 5'000'000'000;
    attack.OwnerId = -5;
    attack.RequestId = "7_abc";
    attack.Mode = 2;
    attack.Hp = 123'456'789'012;
    attack.StatusRatio = 0.75f;
    attack.Status = MultiBattleStatus::Break;
    attack.Damage = 70'000;
    attack.Addition = 128;
    ExpectTheIndependentBytes(attack, Fixture::AttackResponse);

    // -3'000'000'000 lies below the 32-bit minimum of -2'147'483'648 and takes the signed 64-bit
    // form.
    ExpectTheIndependentBytes(SyncResponse{{9, 40}, -2, -3'000'000'000, -1.5f, MultiBattleStatus::Rage},
                              Fixture::SyncResponse);
    // Up to 31 bytes, a text's length shares the type byte; this longer one needs a length byte of
    // its own.
    ExpectTheIndependentBytes(JoinResponse{{3, 41}, 88, "a name that is longer than thirty-one bytes", 10003, 200},
                              Fixture::JoinResponse);

    RankingResponse ranking{{7, 1200}};
    // The second player leaves out its name, character and last number, so the defaults of those
    // fields are encoded as well.
    ranking.Players = {
        {{1200, 1, 5400, 9'876'543'210, "リン", std::make_shared<CharaInfo>(CharaInfo{10001, 0, 80, Rarity::SSR}), 120},
         {34, 2, 0, -40'000}}};
    ExpectTheIndependentBytes(ranking, Fixture::RankingResponse);

    ExpectTheIndependentBytes(ErrorResponse{{}, "通信が切断されました", ResultCode::Error}, Fixture::ErrorResponse);
    // 300 does not fit in one length byte, so this text takes the form with a 16-bit length.
    ExpectTheIndependentBytes(ErrorResponse{{1, 2}, std::string(300, 'x'), ResultCode::BadRequest},
                              Fixture::LongErrorResponse);
}

TEST(IndependentBytesTest, TheBattleStartsFromTheBytesOfTheServersAnswers) {
    const Battle::MultiBattleStartParam start = Start();
    ExpectTheIndependentBytes(start, Fixture::StartParam);

    Battle::MultiBattleCreateParam create;
    // Assigning through the base copies the shared battle fields alone; what the derived type adds
    // is set separately below.
    static_cast<Battle::MultiBattleStartParam&>(create) = start;
    create.BattleId = 9'000'000'000;
    create.UsedItems = {{{5, 1, ItemCategory::ConsumptionItem}}};
    ExpectTheIndependentBytes(create, Fixture::CreateParam);

    Battle::MultiBattleInterraptParam interrupt;
    static_cast<Battle::MultiBattleStartParam&>(interrupt) = start;
    interrupt.RestOfMinute = 17;
    ExpectTheIndependentBytes(interrupt, Fixture::InterruptParam);

    // The server's own records of these messages have the same bytes.
    const auto created = MessagePack::Read<CreateResponse>(BytesOf(Fixture::CreateParam));
    EXPECT_EQ(Strings::ToHex(MessagePack::Write(created)), Fixture::CreateParam);
    // The next checks dereference the party, so the test has to stop here if it is absent or
    // empty.
    ASSERT_TRUE(created.Party && created.Party->size() == 1);
    EXPECT_EQ(created.Party->front().Limitlevel, 130);
    EXPECT_EQ(created.Party->front().HasAbilitys->front().Level, 200);
    EXPECT_EQ(created.UsedItems->front().ItemCategory, ItemCategory::ConsumptionItem);

    // A continue is read for its acknowledgement alone.
    const auto continued = MessagePack::Read<FixResponseBase>(BytesOf(Fixture::ContinueResponse));
    EXPECT_EQ(continued.OwnerId, 12);
    EXPECT_EQ(continued.RequestId, "c");
}

TEST(IndependentBytesTest, TheMasterRecordIsReadFromAnotherCompressor) {
    const std::string compressed = BytesOf(Fixture::CompressedMasterItem);
    // The fixture has two hex digits for each byte, so half its length is the uncompressed size,
    // which the compressed form must stay below.
    ASSERT_LT(compressed.size(), Fixture::MasterItem.size() / 2);
    const std::shared_ptr<const MasterItem> record = MasterItem::Decode(compressed);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->Revision, 8'589'934'593);
    ASSERT_EQ(record->MasterByType.size(), 3);
    // The entries are not sorted by name, or emptyMaster would come before panelMaster.
    EXPECT_EQ(record->MasterByType.begin()->first, "panelMaster");
    EXPECT_EQ(record->MasterByType.at("emptyMaster"), "[]");
    EXPECT_EQ(record->MasterByType.at("questMaster"), R"([{"QuestId":10011,"Stamina":10}])");

    // Uncompressed, the two encoders agree byte for byte.
    EXPECT_EQ(Strings::ToHex(MessagePack::Write(*record)), Fixture::MasterItem);
    // Two compressors may pack the same content differently, so only the decompressed bytes are
    // compared.
    EXPECT_EQ(MessagePack::Decompress(record->Encode()), BytesOf(Fixture::MasterItem));
}

TEST(IndependentBytesTest, TheMasterRecordReadsShortAndLongArraysAndNil) {
    using namespace std::string_literals;
    // 0x91 announces one element and 0xcf a big-endian 64-bit integer, here 2 * 2^32 + 1. The s
    // suffix keeps the zero bytes, at which a plain C string would end. The missing second element
    // leaves the map empty.
    const auto alone = MessagePack::Read<MasterItem>("\x91\xcf\0\0\0\x02\0\0\0\x01"s);
    EXPECT_EQ(alone.Revision, 8'589'934'593);
    EXPECT_TRUE(alone.MasterByType.empty());

    // Three elements: the revision 5, a map whose key "t" holds nil, and a surplus array of 1 and
    // "x". The nil reads as an empty text, and the surplus is skipped.
    const auto surplus = MessagePack::Read<MasterItem>("\x93\x05\x81\xa1t\xc0\x92\x01\xa1x"s);
    EXPECT_EQ(surplus.Revision, 5);
    EXPECT_EQ(surplus.MasterByType.at("t"), "");
    EXPECT_FALSE(MessagePack::Read<std::shared_ptr<MasterItem>>("\xc0"s));
    // The nine bytes of this extension are the signed 32-bit integer -16 and four more bytes.
    // Decode answers them with null, not with an exception.
    EXPECT_FALSE(MasterItem::Decode("\xc9\0\0\0\x09\x63\xd2\xff\xff\xff\xf0"
                                    "abcd"s));
}

} // namespace
} // namespace Tamsel
