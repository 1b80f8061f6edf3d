/*
 * Builds result responses by hand and checks what the result screens read from them. The first two
 * tests wrap a response in MultiResultDto and look at the drops and the player's party; the last
 * hands responses to MultiResultData and looks at its level-up flags. Parts of a response may be
 * absent, so the tests check the answer for absent parts as well as for filled ones.
 */
#include "multiplayer/result/MultiResultDto.h"
#include "masterdata/enums/MultiEnums.h"
#include "multiplayer/result/MultiResultData.h"

#include <gtest/gtest.h>

namespace Tamsel::Multi::Result {
namespace {

// A present box holds an item, and that sets it apart from a default-made MultiItemBoxDto. Special
// stays 0 unless given, which reads as not special.
MultiItemBoxDto Box(MultiItemBoxType type, int count, int16_t special = 0) {
    return {.Special = special, .BoxType = type, .Item = std::make_shared<MultiItemDto>(MultiItemDto{count, ItemID()})};
}

TEST(MultiResultDtoTest, DropsKeepTheOrderOfThePresentBoxesAndMarkTheSpecialOnes) {
    auto response = std::make_shared<UserMultiResultResponse>();
    // The middle box has no item and must be skipped, so the gold box at index 2 of the response
    // comes out as drop 1.
    response->ItemBoxes = {Box(MultiItemBoxType::Bronze, 300), MultiItemBoxDto{}, Box(MultiItemBoxType::Gold, 10, 2)};
    const MultiResultDto dto(response);
    const auto drops = dto.DropDtos();
    ASSERT_EQ(drops.size(), 2u);
    EXPECT_EQ(drops[0]->Num(), 300);
    EXPECT_FALSE(drops[0]->Special());
    EXPECT_EQ(drops[1]->ChestId(), static_cast<int>(MultiItemBoxType::Gold));
    EXPECT_TRUE(drops[1]->Special());
    EXPECT_EQ(dto.MachinaDto(), nullptr) << "no machina experience gives none";
    EXPECT_EQ(dto.UserExpDto(), nullptr);
}

TEST(MultiResultDtoTest, ThePartyIsThePlayersOwnAndNoneWithoutHim) {
    auto response = std::make_shared<UserMultiResultResponse>();
    MultiMemberDto other;
    other.UserId = 7;
    other.Party = std::vector<MultiCharacterDto>{{10001, 0, 5, {}}};
    response->Members = {other};
    // PartyDto still gives an object when the player is not among the members; its list is empty
    // rather than the pointer null.
    EXPECT_TRUE(MultiResultDto(response).PartyDto()->Party.empty());

    MultiMemberDto own;
    // No player is loaded in this test, and id 0 is the one that counts as his own.
    own.UserId = 0;
    own.Party = std::vector<MultiCharacterDto>{{10002, 1, 3, {}}, {10003, 0, 4, {}}};
    // The other member stands first, so the party has to be found by user id and not by position.
    response->Members = {other, own};
    const auto party = MultiResultDto(response).PartyDto()->Party;
    ASSERT_EQ(party.size(), 2u);
    EXPECT_EQ(party[0].CharacterId, 10002);
    EXPECT_EQ(party[0].DressId, 1);
    EXPECT_EQ(party[1].Level, 4);
}

TEST(MultiResultDataTest, ALevelUpIsARiseOfTheRatiosWholePart) {
    MultiResultData data;
    // Without a response the flag is false, so it may be asked for before one is set.
    EXPECT_FALSE(data.GetLevelUpFlg());
    auto response = std::make_shared<UserMultiResultResponse>();
    // From 3.1 to 3.9 the whole part stays 3, which is no level-up however far the gauge moved.
    response->UserExp = std::make_shared<MultiExpDto>(MultiExpDto{.AfterRatio = 3.9f, .BeforeRatio = 3.1f});
    data.SetMultiResultResponse(response);
    EXPECT_FALSE(data.GetUserLevelUpFlg());
    EXPECT_FALSE(data.GetMemberLevelUpFlg()) << "no proficiency, no member level-up";

    // The copy shares its pointers with the first response, so UserExp is replaced by a new object
    // and not changed in place.
    auto risen = std::make_shared<UserMultiResultResponse>(*response);
    risen->UserExp = std::make_shared<MultiExpDto>(MultiExpDto{.AfterRatio = 4.1f, .BeforeRatio = 3.8f});
    risen->Proficiency = std::make_shared<MultiProficiencyDto>();
    // Reaching 2.0 exactly counts as a rise from 1.9.
    risen->Proficiency->Party[10001] = MultiExpDto{.AfterRatio = 2.0f, .BeforeRatio = 1.9f};
    data.SetMultiResultResponse(risen);
    EXPECT_TRUE(data.GetUserLevelUpFlg());
    EXPECT_TRUE(data.GetMemberLevelUpFlg());
    EXPECT_TRUE(data.GetLevelUpFlg());
}

} // namespace
} // namespace Tamsel::Multi::Result
