/*
 * Exercises the models behind the party editor and its automatic organising, mostly without a
 * scene. The party models read the player's records and resolve ids to owned characters and
 * equipment, so tests change a record and refresh the model to see the effect. The organising
 * tests build a request from a filter, compare its members and equipment, then send it over the
 * scripted network and check the party afterwards. The last test drives the organising window
 * through its controller.
 */
#include "api/records/PartyRecords.h"
#include "engine/ui/controls/Button.h"
#include "masterdata/enums/CharacterTraits.h"
#include "outgame/party/editor/AutoOrganize.h"
#include "outgame/party/editor/CharacterSelector.h"
#include "outgame/party/editor/PartyModels.h"
#include "outgame/party/machina/MachinaUI.h"
#include <map>

#include "support/PlayerTest.h"
#include "support/ScriptedNetwork.h"
#include "userdata/UserData.h"
#include "userdata/models/PossessorCharacter.h"
#include "userdata/models/PossessorEquipment.h"
#include "userdata/records/OwnedRecords.h"

namespace Tamsel::Party {
namespace {

using Testing::PlayerTest;
using enum Sort::CharacterFilterType;

constexpr int Fenna = 10003;
constexpr int Pip = 10004;

// An empty slot is written as 0, the same value that a party record uses for no member.
std::vector<int> Ids(const std::vector<CharacterPtr>& characters) {
    std::vector<int> ids;
    for (const CharacterPtr& character : characters) {
        ids.push_back(character ? character->CharacterId() : 0);
    }
    return ids;
}

class PartyEditorTest : public PlayerTest {
protected:
    static CharacterPtr Owned(int id) { return PossessorCharacter::Instance().Find(id); }
};

// The party list

TEST_F(PartyEditorTest, ASlotWithoutAnOwnedCharacterIsEmptyAndCountsNothing) {
    PartyModel second(1);
    EXPECT_EQ(second.PartyNumber(), 2);
    EXPECT_EQ(Ids({second.Characters().begin(), second.Characters().end()}), (std::vector<int>{Maren, 0, 0, 0}));
    EXPECT_EQ(second.TotalStatus(), Owned(Maren)->FullTotalStatus());

    // A character that the player no longer owns is as empty as no character.
    second.Party()->SetMember(2, 10999);
    // Refreshing resolves the ids of the record again; 10999 finds no owned character, so the slot
    // becomes null and adds nothing to the total.
    second.RefreshData();
    EXPECT_EQ(second.Characters()[2], nullptr);
    EXPECT_EQ(second.TotalStatus(), Owned(Maren)->FullTotalStatus());
}

// Id 2 names a machina that the player lacks, id 0 names none, and both must give null. Going back
// to 1 in between makes the last check start from a filled slot, so it can't pass on a leftover
// null.
TEST_F(PartyEditorTest, AMachinaThatIsNoLongerOwnedLeavesTheSlotEmpty) {
    PartyModel first(0);
    ASSERT_TRUE(first.Machina);
    EXPECT_EQ(first.Machina->MachinaId(), 1);
    first.Party()->MachinaId = 2;
    first.RefreshMachinaData();
    EXPECT_EQ(first.Machina, nullptr) << "not the machina read before";
    first.Party()->MachinaId = 1;
    first.RefreshData();
    ASSERT_TRUE(first.Machina);
    first.Party()->MachinaId = 0;
    first.RefreshData();
    EXPECT_EQ(first.Machina, nullptr);
}

// With two parties the previous and the next are the same one, so from index 0 both give 1.
// PrevParty and NextParty only look; the Select calls move the page and write the player's
// selected party.
TEST_F(PartyEditorTest, PagingWrapsAroundAndKeepsThePageAsTheSelectedParty) {
    PartyListModel list;
    ASSERT_EQ(list.Parties.size(), 2u);
    EXPECT_EQ(list.CurrentParty()->PartyIndex, 0);
    EXPECT_TRUE(list.CurrentParty()->IsPrimary);
    EXPECT_EQ(list.PrevParty()->PartyIndex, 1);
    EXPECT_EQ(list.NextParty()->PartyIndex, 1);
    list.SelectNextParty();
    EXPECT_EQ(list.CurrentParty()->PartyIndex, 1);
    EXPECT_EQ(Player().SelectedParty(), 1);
    list.SelectNextParty();
    EXPECT_EQ(list.CurrentParty()->PartyIndex, 0);
    list.SelectPrevParty();
    EXPECT_EQ(Player().SelectedParty(), 1);
    EXPECT_TRUE(network->sent.empty()) << "paging sends nothing";

    // A list opened on another selected party opens on it.
    EXPECT_EQ(PartyListModel().CurrentParty()->PartyIndex, 1);
}

TEST_F(PartyEditorTest, SettingAMemberWritesThePlayersRecordInPlaceAndSendsNothing) {
    PartyModel first(0);
    // Slot 3 held Pip. Maren now stands in slots 1 and 3, as the model itself does not refuse a
    // duplicate.
    first.SetMember(3, Owned(Maren));
    EXPECT_EQ(Player().PartyList()[0]->Members, (std::vector<int>{Rowan, Maren, Fenna, Maren}));
    EXPECT_EQ(first.Characters()[3], Owned(Maren));
    EXPECT_TRUE(network->sent.empty());
}

// The carousel's order and filters

TEST_F(PartyEditorTest, FiltersPassACharacterThatEveryChosenGroupKeeps) {
    struct Case {
        std::optional<std::vector<Sort::CharacterFilterType>> filters;
        std::vector<int> kept;
    };
    // Choices within a group widen the result and groups narrow each other: Rarity2 with
    // ElementBlue leaves only Maren, while Rarity1 with Rarity2 passes everyone on rarity and the
    // two roles then keep Fenna and Pip. No list, an empty list and ElementAll filter nothing.
    const std::vector<Case> cases = {
        {std::nullopt, {Rowan, Maren, Fenna, Pip}},
        {std::vector<Sort::CharacterFilterType>{}, {Rowan, Maren, Fenna, Pip}},
        {{{ElementAll}}, {Rowan, Maren, Fenna, Pip}},
        {{{ElementRed}}, {Rowan}},
        {{{ElementRed, ElementBlue}}, {Rowan, Maren}},
        {{{Rarity1}}, {Pip}},
        {{{Rarity2}}, {Rowan, Maren, Fenna}},
        {{{Rarity2, ElementBlue}}, {Maren}},
        {{{Rarity1, Rarity2, RoleHealer, RoleSupporter}}, {Fenna, Pip}},
        {{{Rarity5}}, {}},
        {{{Rarity5, ElementRed}}, {}},
    };
    for (const Case& test : cases) {
        std::vector<int> kept;
        for (const int id : {Rowan, Maren, Fenna, Pip}) {
            if (CharacterDetailModelEx::IsValid(*Owned(id), test.filters)) {
                kept.push_back(id);
            }
        }
        // In the failure message 99 stands for the case without a filter list, to tell it from the
        // empty list.
        EXPECT_EQ(kept, test.kept) << (test.filters ? test.filters->size() : 99) << " filters";
    }
}

TEST_F(PartyEditorTest, TheCarouselSortsByItsKeyWithTheAcquisitionBreakingTiesInTheSameDirection) {
    CharacterSelectorModel model;
    model.SetSortType(CharacterSortType::Level);
    model.SetOrderAscending(false);
    EXPECT_EQ(Ids(model.ListAdapter->DisplayItemList()), (std::vector<int>{Pip, Fenna, Maren, Rowan}))
        << "all at level 1: the later acquisition first";
    model.SetOrderAscending(true);
    model.RefreshList();
    EXPECT_EQ(Ids(model.ListAdapter->DisplayItemList()), (std::vector<int>{Rowan, Maren, Fenna, Pip}));

    model.SetSortType(CharacterSortType::Hp);
    model.SetOrderAscending(false);
    model.RefreshList();
    EXPECT_EQ(Ids(model.ListAdapter->DisplayItemList()), (std::vector<int>{Maren, Rowan, Fenna, Pip}))
        << "the Emberbrand's HP counts for Rowan";

    // Nobody has Rarity5, so the displayed list is empty. The model then has no current character
    // and finds no index for Rowan, although he is still owned.
    model.SetFilterTypes(std::vector<Sort::CharacterFilterType>{Rarity5});
    model.RefreshList();
    EXPECT_TRUE(model.ListAdapter->DisplayItemList().empty());
    EXPECT_EQ(model.CurrentCharacter(), nullptr);
    EXPECT_EQ(model.GetIndex(Rowan), -1);
    EXPECT_EQ(model.HasCount(), 4) << "the filter hides, it does not disown";
}

// Automatic organising

class AutoOrganizeTest : public PartyEditorTest {
protected:
    // Computes the expected ranking apart from the organiser. The sort is stable, so characters of
    // equal strength keep the order in which Characters lists them.
    static std::vector<int> Strongest() {
        std::vector<CharacterPtr> all = PossessorCharacter::Instance().Characters();
        std::ranges::stable_sort(all, std::greater<>(), &PossessionCharacter::StancedTotalStatus);
        return Ids(all);
    }
};

// A filter that matches someone puts the matches first: red gives Rowan, then the others by
// strength. When everyone or nobody matches, there is nothing to prefer and the plain ranking
// stays.
TEST_F(AutoOrganizeTest, TheElementComesFirstAndTheStrongestOthersFillTheRest) {
    const AutoOrganizeModel model(std::make_shared<PartyModel>(1));
    const AutoOrganizeRequest red = model.BuildRequest(ElementRed);
    ASSERT_TRUE(red.Party);
    EXPECT_EQ(red.Party->PartyId, 1);
    std::vector<int> expected = {Rowan};
    for (const int id : Strongest()) {
        if (id != Rowan) {
            expected.push_back(id);
        }
    }
    EXPECT_EQ(red.Party->CharacterIds, expected);
    EXPECT_EQ(model.BuildRequest(ElementAll).Party->CharacterIds, Strongest());
    EXPECT_EQ(model.BuildRequest(RoleHealer).Party->CharacterIds, Strongest()) << "a role filter matches nobody";
}

// EquipmentUniqueIds runs parallel to CharacterIds, with 0 for a member who gets nothing. The
// Changed lists leave those members out, so here they hold one entry each.
TEST_F(AutoOrganizeTest, EachPieceGoesToTheFirstMemberWhoCanWearItAndItsWearerIsNamed) {
    const AutoOrganizeRequest request = AutoOrganizeModel(std::make_shared<PartyModel>(0)).BuildRequest(ElementRed);
    const std::vector<int>& members = request.Party->CharacterIds;
    const std::vector<int64_t>& pieces = request.Party->EquipmentUniqueIds;
    ASSERT_EQ(pieces.size(), members.size());
    // Both swords are for attackers: Rowan takes the stronger, the one he wears; nobody else can wear either.
    EXPECT_EQ(members.front(), Rowan);
    EXPECT_EQ(pieces.front(), WornSword);
    for (size_t index = 1; index < pieces.size(); ++index) {
        const bool attacker = Owned(members[index])->MainRole() == CharacterRole::Attacker;
        EXPECT_EQ(pieces[index] != 0, attacker) << members[index];
    }
    EXPECT_EQ(request.ChangedCharacterIds, (std::vector<int>{Rowan})) << "each once, and not those who get nothing";
    EXPECT_EQ(request.ChangedEquipmentUniqueIds, (std::vector<int64_t>{WornSword}));
}

// Adds Isolde, a second attacker, in front of Pip's entry. The insertion has to precede
// LoadPlayer, and the ASSERT after it confirms that the edited answer was read.
TEST_F(AutoOrganizeTest, APieceGoesToOneMemberOnlyAndTheNextWhoCanWearItTakesAnother) {
    constexpr int Isolde = 10005;
    std::string& owned = network->answers["api/user/charaandequip"];
    const std::string isolde =
        R"({"uniqueID": 5, "charaID": 10005, "level": 1, "rarity": "SSR", "hp": 1150, "atk": 360},
            )";
    owned.insert(owned.find(R"({"uniqueID": 4,)"), isolde);
    LoadPlayer();
    ASSERT_TRUE(Owned(Isolde));

    const AutoOrganizeRequest request = AutoOrganizeModel(std::make_shared<PartyModel>(0)).BuildRequest(ElementAll);
    const std::vector<int>& members = request.Party->CharacterIds;
    const std::vector<int64_t>& pieces = request.Party->EquipmentUniqueIds;
    ASSERT_EQ(pieces.size(), members.size());
    // A map by character lets the checks below follow whichever attacker ranks higher: if Isolde
    // leads the party she is expected to take WornSword and Rowan SpareSword, otherwise the
    // reverse.
    std::map<int, int64_t> worn;
    for (size_t index = 0; index < members.size(); ++index) {
        worn[members[index]] = pieces[index];
    }
    // Two attackers and two swords: the stronger sword goes to the first of them, the spare to the other.
    EXPECT_EQ(worn[members.front() == Isolde ? Isolde : Rowan], WornSword);
    EXPECT_EQ(worn[members.front() == Isolde ? Rowan : Isolde], SpareSword);
}

TEST_F(AutoOrganizeTest, TheAnswerSetsTheMembersAndTheirEquipmentAndAFailureChangesNothing) {
    const auto party = std::make_shared<PartyModel>(1);
    AutoOrganizeModel model(party);
    {
        // A request that is not answered yet, as one that waits for its retry, applies nothing.
        RoutineHandle waiting = StartDetached(model.Organize(ElementBlue));
        Step(10);
        EXPECT_TRUE(waiting.IsRunning());
        EXPECT_FALSE(model.Organized());
        EXPECT_EQ(Player().PartyList()[1]->Members, (std::vector<int>{Maren, 0, 0, 0}));
        waiting.Stop();
    }

    network->answers["api/party/autoorganize"] = "{}";
    // Drops what the first attempt recorded, so the count of one below covers the second attempt
    // alone.
    network->sent.clear();
    Finish(model.Organize(ElementBlue));
    EXPECT_TRUE(model.Organized());
    ASSERT_EQ(network->sent.size(), 1u);
    // Only the front of the list is matched: blue puts Maren first, and the order after her
    // depends on strength.
    EXPECT_NE(network->sent[0].find(R"("characterIds":[10002)"), std::string::npos) << network->sent[0];
    const std::vector<int>& members = Player().PartyList()[1]->Members;
    EXPECT_EQ(members.front(), Maren);
    EXPECT_EQ(party->Characters()[0], Owned(Maren));
    EXPECT_EQ(Owned(Rowan)->Equipment()->Entity()->UniqueID, WornSword) << "the one who can wear it keeps it";
}

// The opening fade lasts a full second, so the click comes while it plays. The early Close(false)
// is refused; had it run the callback, closed would hold false and the check of its value would
// fail.
TEST_F(AutoOrganizeTest, AnAnswerThatComesWhileTheWindowOpensStillClosesItAsOrganised) {
    const Ref<AutoOrganizeUI> view = Make<AutoOrganizeUI>(R"(
Organize:
  active: false
  AutoOrganizeUI: {toggleGroup: Elements, closeButton: Close, organizeButton: Organize, animator: .}
  AnimatorCtrl:
  Animator: {Open: fade-in 1, Close: fade-out 0.2}
  children:
    Elements:
      CharacterFilterTypeToggleGroup:
      children:
        All: {image: ~, CharacterFilterTypeToggle: {filterType: ElementAll, image: ., onSprite: Common/PlateViolet, offSprite: Common/PlateNight}}
        Red: {image: ~, CharacterFilterTypeToggle: {filterType: ElementRed, image: ., onSprite: Common/PlateViolet, offSprite: Common/PlateNight}}
    Close: {button: true}
    Organize: {button: true}
)");
    network->answers["api/party/autoorganize"] = "{}";
    AutoOrganizeUIController controller(std::make_shared<AutoOrganizeModel>(std::make_shared<PartyModel>(1)), view);
    controller.Init();
    std::optional<bool> closed;
    controller.Open([&closed](bool organised) { closed = organised; });
    EXPECT_FALSE(controller.Close(false)) << "refused while it opens";
    view->OrganizeButton->Click();
    StepUntil([&] { return closed.has_value(); });
    EXPECT_TRUE(*closed);
    EXPECT_FALSE(view->Owner().ActiveSelf());
    controller.Dispose();
}

} // namespace
} // namespace Tamsel::Party
