/*
 * Checks the follow offer made after a quest to a player whose borrowed partner is not yet
 * followed. Ready decides from the result and the player's temporary data whether there is an
 * offer; Open then shows the window, asks for the profile and runs until the window is closed. The
 * network is scripted, so the tests can count the profile requests as well as look at the window.
 */
#include "battle/presentation/result/ResultData.h"
#include "battle/presentation/result/ResultFollowModule.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Text.h"
#include "support/PlayerTest.h"
#include "support/ScriptedNetwork.h"
#include "userdata/UserData.h"
#include "userdata/operations/Answers.h"

#include <gtest/gtest.h>

namespace Tamsel::Battle::Presentation {
namespace {

// The same code is written out in the path below, and answers are looked up by that path, so the
// two have to change together.
constexpr char Code[] = "100900001";
constexpr char ProfilePath[] = "api/user/getprofile?friendcode=100900001";

class ResultFollowTest : public Testing::PlayerTest {
protected:
    ResultFollowTest() {
        LoadPlayer();
        // Requests sent while the player was loaded are dropped, so counts begin with the module's
        // own.
        network->sent.clear();
        // Profile's close button is its sibling Close, which the tests press. Check starts
        // inactive, meaning unticked.
        module = Make<ResultFollowModule>(R"(
Follow:
  ResultFollowModule: {followWnd: Window}
  children:
    Window:
      ResultFollowWindow: {profileWindow: Profile, lastLoginTime: LastLogin, nextButton: Next, nextCheck: Next/Check}
      Animator: {In: wait 0.1, Out: wait 0.1}
      children:
        Profile: {use: Home/Profile, UserProfileWindow: {closeButton: ../Close}}
        LastLogin: {text: ""}
        Next: {button: true, children: {Check: {picture: Icons/Got, active: false}}}
        Close: {button: true}
)");
    }

    // A null support means that nobody was borrowed for the quest.
    static std::shared_ptr<const IResultDto> Result(std::shared_ptr<SupportUserDto> support) {
        auto response = std::make_shared<UserQuestEndResponse>();
        response->SupportUser = std::move(support);
        return std::make_shared<ResultResponseDto>(ResultSceneArgment{response, 0, false, nullptr});
    }

    // The defaults describe a player who qualifies for an offer, so a test changes just the
    // condition it is about.
    static std::shared_ptr<SupportUserDto> Mirabel(bool followed = false, std::string code = Code) {
        return std::make_shared<SupportUserDto>(
            SupportUserDto{900001, "Mirabel", 16, std::move(code), followed, "today"});
    }

    // Compares whole requests, so a profile asked for under another friend code would not count.
    int Asked() const { return static_cast<int>(std::ranges::count(network->sent, std::string("GET ") + ProfilePath)); }

    void Press(const std::string& name) { module->Owner().Find("Window/" + name)->GetComponent<Button>()->Click(); }

    Ref<ResultFollowModule> module;
};

TEST_F(ResultFollowTest, OnlyAnUnfollowedPlayerWithACodeIsOfferedAndAskedAboutWhileOffersAreWanted) {
    struct Case {
        const char* name;
        std::shared_ptr<SupportUserDto> support;
        bool wanted;
        bool offered;
    };
    // The first four cases break one condition each and the last meets them all, so a failure
    // points at a single rule.
    for (const Case& each :
         {Case{"nobody borrowed", nullptr, true, false}, Case{"followed already", Mirabel(true), true, false},
          Case{"no friend code", Mirabel(false, ""), true, false}, Case{"offers turned off", Mirabel(), false, false},
          Case{"offered", Mirabel(), true, true}}) {
        // Set before Ready, which reads it to decide on the offer.
        Player().TempData().DispResultFollowWindow = each.wanted;
        module->Ready(Result(each.support));
        EXPECT_EQ(module->Valid(), each.offered) << each.name;
        EXPECT_EQ(module->Owner().Find("Window")->ActiveSelf(), each.offered) << each.name;
        network->sent.clear();
        // Open is run even without an offer, to show that it then sends nothing.
        module->StartRoutine(module->Open());
        Step(2);
        EXPECT_EQ(Asked(), each.offered ? 1 : 0) << each.name << ": a profile is asked only for an offer";
    }
}

TEST_F(ResultFollowTest, TheOfferShowsTheProfileAndItsTickStopsLaterOffersUntilClosed) {
    // The answer has to be in place before Open asks for it.
    network->answers[ProfilePath] = R"({"playerName": "Mirabel", "playerId": 900001, "friendcode": "100900001"})";
    Player().TempData().DispResultFollowWindow = true;
    module->Ready(Result(Mirabel()));
    const RoutineHandle open = module->StartRoutine(module->Open());
    StepSeconds(0.5f);
    EXPECT_EQ(Asked(), 1);
    EXPECT_EQ(module->Owner().Find("Window/LastLogin")->GetComponent<Text>()->PlainText(), "today");

    // The tick and the flag are opposites: ticked means offers are no longer wanted. Three presses
    // go on, off and on again, so the window is closed while ticked.
    Press("Next");
    EXPECT_TRUE(module->Owner().Find("Window/Next/Check")->ActiveSelf());
    EXPECT_FALSE(Player().TempData().DispResultFollowWindow) << "ticked: no more offers";
    Press("Next");
    EXPECT_TRUE(Player().TempData().DispResultFollowWindow) << "unticked again";
    Press("Next");
    EXPECT_TRUE(open.IsRunning()) << "the part waits for the window to close";
    Press("Close");
    StepSeconds(0.5f);
    EXPECT_FALSE(open.IsRunning());
    EXPECT_FALSE(module->Owner().Find("Window")->ActiveSelf());

    // The same partner would qualify again, so the flag left by the tick is what turns this offer
    // down.
    module->Ready(Result(Mirabel()));
    EXPECT_FALSE(module->Valid()) << "the next result makes no offer";
}

} // namespace
} // namespace Tamsel::Battle::Presentation
