/*
 * Fixes the JSON form of the API records: how field names are lowered, that enumerations are
 * written by name and absent values as null, and how much loose input is still accepted on
 * reading. Where HasSubstr is used, only a fragment of the text is compared, so a record's other
 * fields may change without disturbing the check.
 */
#include "api/records/CharacterRecords.h"
#include "api/records/EquipmentRecords.h"
#include "api/records/GachaRecords.h"
#include "api/records/GiftRecords.h"
#include "api/records/QuestRecords.h"
#include "api/records/ShopRecords.h"
#include "api/records/UserRecords.h"
#include "engine/codec/Json.h"
#include "masterdata/enums/CharacterTraits.h"
#include "masterdata/enums/ItemCategory.h"
#include "masterdata/enums/PanelEnums.h"
#include "masterdata/enums/QuestEnums.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Tamsel {
namespace {

using namespace Engine;
using testing::HasSubstr;

TEST(WireRecordsTest, NamesAreLoweredUpToTheLastCapitalOfARun) {
    // Only the capitals at the start of a name change. In a run of several the last one stays, so
    // PCs becomes pCs, while the single capital of Prodacts is lowered to give prodacts. Renaming
    // a field therefore changes the JSON too.
    const struct {
        std::string json;
        const char* name;
    } cases[] = {
        {Json::Write(UserCharacterResponse()), R"("pCs":)"},
        {Json::Write(PCRarityBreakResponse()), R"("pcData":)"},
        {Json::Write(EquipChangeResponse()), R"("pcEquips":)"},
        {Json::Write(GachaResponse()), R"("pcDuplicates":)"},
        {Json::Write(QuestEndResponse()), R"("pcAdd":)"},
        {Json::Write(UserPCDataResponse()), R"("uniqueID":)"},
        {Json::Write(MemberCharacterResponseBase()), R"("mHp":)"},
        {Json::Write(ShopResponse()), R"("prodacts":)"},
        {Json::Write(PCSkillTreeResponse()), R"("opendNodeIDs":)"},
    };
    for (const auto& [json, name] : cases) {
        EXPECT_THAT(json, HasSubstr(name));
    }
}

TEST(WireRecordsTest, WritingNamesEnumerationsAndWritesNothingAsNull) {
    QuestEndRequest end;
    end.Status = ProgressStatus::Cleared;
    const std::string json = Json::Write(end);
    EXPECT_THAT(json, HasSubstr(R"("status":"Cleared")"));
    EXPECT_THAT(json, HasSubstr(R"("battleRecord":null)"));
    // A request without fields is an empty object, not null.
    EXPECT_EQ(Json::Write(QuestContinuityRequest()), "{}");
}

TEST(WireRecordsTest, ATextOrListThatHoldsNothingIsNullAndStaysApartFromAnEmptyOne) {
    EXPECT_THAT(Json::Write(UserCharacterResponse()), HasSubstr(R"("pCs":null)"));
    EXPECT_THAT(Json::Write(MemberCharacterResponseBase()), HasSubstr(R"("ownerUserName":null)"));
    EXPECT_THAT(Json::Write(UserStatusResponse()), HasSubstr(R"("name":null,"friendcode":null,"userComment":null)"));

    // Both lists hold nothing, but [] gives one that is not null, and each is written back as it
    // came.
    const auto empty = Json::Read<UserCharacterResponse>(R"({"pCs": [], "equips": null})");
    EXPECT_FALSE(empty.PCs.IsNull());
    EXPECT_TRUE(empty.Equips.IsNull());
    EXPECT_THAT(Json::Write(empty), HasSubstr(R"("pCs":[],"equips":null)"));
    const auto member = Json::Read<MemberCharacterResponseBase>(R"({"ownerUserName": ""})");
    EXPECT_THAT(Json::Write(member), HasSubstr(R"("ownerUserName":"")"));
}

TEST(WireRecordsTest, ReadingForgivesCaseNumbersAndStrangers) {
    // Names match whatever their case, and the unknown x is skipped together with its array.
    const auto status = Json::Read<UserStatusResponse>(R"({"UserExp": 12, "FREEGEM": 3, "name": "Rin", "x": [1]})");
    EXPECT_EQ(status.UserExp, 12);
    EXPECT_EQ(status.FreeGem, 3);
    EXPECT_EQ(status.Name, "Rin");

    // Enumerations are written by name but can be read from their number as well: 2 is SR.
    const auto character = Json::Read<UserPCDataResponse>(
        R"({"rarity": 2, "updateMissionResponses": [{"missionId": 4, "userCount": 1}]})");
    EXPECT_EQ(character.Rarity, Rarity::SR);
    ASSERT_EQ(character.UpdateMissionResponses.size(), 1);
    EXPECT_EQ(character.UpdateMissionResponses[0].MissionId, 4);

    const auto shop = Json::Read<ShopResponse>(R"({"shopId": 1, "prodacts": [{"tabId": 2, "productId": 30}]})");
    ASSERT_EQ(shop.Prodacts.size(), 1);
    EXPECT_EQ(shop.Prodacts[0].ProductId, 30);

    const auto gift = Json::Read<GiftOpenResponse>(
        R"({"openItems": [{"itemID": {"category": 2, "id": 9}, "num": 5}], "dresses": [{"characterId": 7, "dressId": 1}]})");
    // Here at() does the work of a size check, since it throws on an empty list and so fails the
    // test.
    EXPECT_EQ(gift.OpenItems.at(0).ItemID, HttpItemID(ItemCategory::Coin, 9));
    EXPECT_EQ(gift.Dresses.at(0).CharacterId, 7);
}

} // namespace
} // namespace Tamsel
