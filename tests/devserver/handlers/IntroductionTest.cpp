/*
 * Takes a new account through the introduction: a draw that may be repeated until one is accepted,
 * and then the choice of a name. A draw is only held by the server until Decide confirms it, and
 * only then does the character or its replacement reach the player. Status tells which steps are
 * still ahead, and the tests read it to see that a step closes on success and stays open after a
 * refusal.
 */
#include "api/records/GachaRecords.h"
#include "api/records/UserRecords.h"
#include "devserver/state/Player.h"
#include "engine/codec/Json.h"
#include "masterdata/dto/UserDtos.h"
#include "masterdata/enums/ItemCategory.h"
#include "support/ServerTest.h"

namespace Tamsel {
namespace {

using Testing::HttpOutcome;

// Draw and Decide share this as their default, because a decision has to name the same gacha, set
// and pattern as the draw that waits for it.
const GachaRequest FirstDraw{99, 1, 1};

class IntroductionTest : public Testing::ServerTest {
protected:
    IntroductionTest() {
        // Set before logging on, so that the account made there still has its introduction ahead.
        _server.SetSwitch("finished-accounts", "off");
        LogOn();
    }

    UserTutorialStatusDto Status() {
        return *Json::Read<UserTutorialStatusResponse>(Get("api/user/tutorialstatus").text).TutorialStatus;
    }
    HttpOutcome Draw(const GachaRequest& request = FirstDraw) {
        return Post("api/gacha/execute", Json::Write(request));
    }
    HttpOutcome Decide(const GachaRequest& request = FirstDraw) {
        return Post("api/gacha/retrydecision", Json::Write(request));
    }
    HttpOutcome Name(const std::string& name) {
        return Post("api/user/updatename", Json::Write(UserNameRequest{name}));
    }
    std::vector<UserPCDataResponse> Characters() {
        return Json::Read<UserCharacterResponse>(Get("api/user/charaandequip").text).PCs;
    }
};

TEST_F(IntroductionTest, RedrawsAreShownButOnlyTheAcceptedOneIsKept) {
    ASSERT_TRUE(Status().ShouldDrawGacha);
    const size_t before = Characters().size();
    GachaResponse last;
    for (int draw = 0; draw < 3; ++draw) {
        const HttpOutcome drawn = Draw();
        ASSERT_TRUE(drawn.succeeded) << drawn.text;
        last = Json::Read<GachaResponse>(drawn.text);
        ASSERT_EQ(last.Adds.size(), 1u);
        EXPECT_EQ(last.Adds.front().ItemID.Category(), ItemCategory::Character);
        EXPECT_EQ(Characters().size(), before) << "a draw that waits for the decision gives nothing yet";
    }
    // This refusal must leave the waiting draw alone, since the matching decision below still has
    // to succeed.
    EXPECT_FALSE(Decide({99, 1, 2}).succeeded) << "another pattern than the one drawn";

    const HttpOutcome decided = Decide();
    ASSERT_TRUE(decided.succeeded) << decided.text;
    const GachaResponse kept = Json::Read<GachaResponse>(decided.text);
    EXPECT_EQ(kept.Adds.front().ItemID, last.Adds.front().ItemID) << "the last draw is the one kept";
    EXPECT_FALSE(Status().ShouldDrawGacha);
    EXPECT_FALSE(Decide().succeeded) << "a decision keeps one draw, once";
    EXPECT_FALSE(Draw().succeeded) << "the tutorial's draw is over";
}

TEST_F(IntroductionTest, ADecidedDrawOfAnOwnedCharacterTellsWhatItBecame) {
    int souls = 0;
    _server.AsPlayer([&](Server::Call& call) {
        Server::Player player(call);
        // With both owned, the draw meets a character the player already has, whichever of the two
        // comes up.
        for (const int owned : {10005, 10006}) {
            player.Grant(ItemID::Character(owned), 1);
        }
        // Counted after the grants, so that anything they pay is already included and the sum at
        // the end holds only the decided draw.
        souls = player.Count(ItemID::Coin(CoinCategory::Soul));
    });
    ASSERT_TRUE(Draw().succeeded);
    const HttpOutcome decided = Decide();
    ASSERT_TRUE(decided.succeeded) << decided.text;
    const GachaResponse kept = Json::Read<GachaResponse>(decided.text);
    ASSERT_EQ(kept.PCDuplicates.size(), 1u);
    EXPECT_EQ(kept.PCDuplicates.front().CharaID, kept.Adds.front().ItemID.ID());
    ASSERT_TRUE(kept.PCDuplicates.front().Item);
    EXPECT_EQ(kept.PCDuplicates.front().Item->ItemID, ItemID::Coin(CoinCategory::Soul));
    // A duplicate is reported as souls and not also as a new character.
    EXPECT_TRUE(kept.PCAdd.empty());
    ASSERT_EQ(kept.Items.size(), 1u);
    EXPECT_EQ(kept.Items.front().Num, souls + kept.PCDuplicates.front().Item->Num) << "the new count of souls";
}

TEST_F(IntroductionTest, TheServerAloneDecidesWhatANameMayBe) {
    // Empty, blank in ASCII or in ideographic spaces, broken over lines, and too long: the last
    // one has 13 characters, one more than "Ada Lovelace" with 12, which is accepted below.
    for (const std::string refused : {"", "   ", "\u3000\u3000", "Two\nlines", "Thirteen char"}) {
        EXPECT_FALSE(Name(refused).succeeded) << "'" << refused << "'";
    }
    EXPECT_TRUE(Status().ShouldInputName);
    const HttpOutcome named = Name("Ada Lovelace");
    ASSERT_TRUE(named.succeeded) << named.text;
    EXPECT_EQ(Json::Read<std::string>(named.text), "Ada Lovelace");
    EXPECT_FALSE(Status().ShouldInputName);
    // Seven characters but 21 bytes in UTF-8, so a limit of 12 counted in bytes would refuse it.
    EXPECT_TRUE(Name("名前はヴェリス").succeeded) << "counted in characters";
}

} // namespace
} // namespace Tamsel
