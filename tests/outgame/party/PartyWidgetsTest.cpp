/*
 * Builds small widget trees from text descriptions, fills them with quest or machina data and
 * checks what their nodes then show. Several tests fill the same widget again with poorer data, or
 * with null, so that a text, mark or row left over from the earlier fill is caught. Quests come
 * from one helper with chosen numbers of goals and rewards, while the machina tests mostly use the
 * first machina that the sample player owns. Where rows or tags are counted after a refill, a step
 * is run first, because the children of the earlier fill need not be gone at once.
 */
#include "battle/combat/efficacy/BattleEfficacyTagSettings.h"
#include "engine/assets/Resources.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/graphics/Text.h"
#include "masterdata/enums/ItemCategory.h"
#include "masterdata/enums/MissionEnums.h"
#include "outgame/map/model/QuestData.h"
#include "outgame/party/details/QuestDetailCtrl.h"
#include "outgame/party/machina/GroupMachinaWindows.h"
#include "outgame/party/machina/MachinaUI.h"
#include "outgame/party/slots/PCListUIPartBase.h"
#include "outgame/party/slots/PartyUIPager.h"
#include "support/PlayerTest.h"
#include "ui/details/GroupMachinaBonusNode.h"
#include "ui/icons/items/UIItemIcon.h"
#include "userdata/UserData.h"
#include "userdata/records/OwnedRecords.h"
#include "util/extensions/ComponentEx.h"

namespace Tamsel::TeamBuild {
namespace {

using Testing::PlayerTest;

// The complete flag is independent of the goals' states: the first goal is met and the others are
// not, whatever is passed. QuestWith(3, 3, true) therefore gives a quest that counts as complete
// with two goals still at None.
std::shared_ptr<Map::QuestData> QuestWith(int missions, int rewards, bool complete) {
    QuestDto dto{10, 1001, 100101};
    dto.QuestMissionDto = std::make_shared<QuestMissionDto>();
    dto.QuestMissionDto->IsComplete = complete;
    for (int i = 0; i < missions; ++i) {
        dto.QuestMissionDto->QuestMissionResults.push_back(
            {i + 1, i == 0 ? MissionStatus::Clear : MissionStatus::None, fmt::format("Goal {}", i + 1)});
    }
    // Rewards are counted apart from goals, so QuestWith(2, 1, false) leaves the second goal
    // without one.
    for (int i = 0; i < rewards; ++i) {
        QuestRewardDto reward;
        reward.ItemCategory = ItemCategory::Gem;
        reward.ItemId = 1002;
        // The counts differ, 12, 13, 14 and so on, so a row that takes another row's reward shows
        // the wrong number.
        reward.Count = 12 + i;
        dto.QuestMissionDto->QuestRewardDto.push_back(reward);
    }
    return std::make_shared<Map::QuestData>(dto);
}

// Three goal rows and a fourth for meeting all goals share one layout. Their marks start inactive
// and their texts empty, so whatever a test sees there was put there by SetQuest.
class MissionRowsTest : public PlayerTest {
protected:
    MissionRowsTest() {
        missions = Make<MissionDetailCtrl>(R"(
Missions:
  MissionDetailCtrl:
    complete: {marker: All/Mark, text: All/Text, icon: {icon: All/Icon}, num: All/Count}
    missions: [{marker: M1/Mark, text: M1/Text, icon: {icon: M1/Icon}, num: M1/Count},
               {marker: M2/Mark, text: M2/Text, icon: {icon: M2/Icon}, num: M2/Count},
               {marker: M3/Mark, text: M3/Text, icon: {icon: M3/Icon}, num: M3/Count}]
  children:
    $id: {repeat: [{id: M1}, {id: M2}, {id: M3}, {id: All}], children: {Mark: {active: false}, Text: {text: ""}, Icon: {image: ~}, Count: {text: ""}}}
)");
    }
    const MissionDetailCtrl::MissionCtrl& Row(int i) const { return missions->Missions().at(i); }

    Ref<MissionDetailCtrl> missions;
};

TEST_F(MissionRowsTest, RowsFollowTheQuestShownAndARowWithoutARewardShowsNone) {
    // Goal 2 is at None, so its mark must stay off although the quest as a whole is flagged
    // complete. The third reward is 12 + 2, hence "x14" in the third row.
    missions->SetQuest(QuestWith(3, 3, true));
    EXPECT_EQ(Row(0)._text->GetText(), "Goal 1");
    EXPECT_TRUE(Row(0)._marker->ActiveSelf());
    EXPECT_FALSE(Row(1)._marker->ActiveSelf());
    EXPECT_EQ(Row(2)._num->GetText(), "x14");
    EXPECT_EQ(Row(1)._icon.ItemID(), ItemID::Gem(GemCategory::Free));

    // The same rows now get two goals and one reward. Row 1 showed "x13" before and must lose both
    // count and icon, and row 2 must lose "Goal 3".
    missions->SetQuest(QuestWith(2, 1, false));
    EXPECT_EQ(Row(0)._num->GetText(), "x12");
    EXPECT_EQ(Row(1)._text->GetText(), "Goal 2");
    EXPECT_EQ(Row(1)._num->GetText(), "") << "not the count of the quest before";
    EXPECT_FALSE(Row(1)._icon.ItemID().has_value());
    EXPECT_EQ(Row(2)._text->GetText(), "") << "past the quest's goals";

    // A null quest must empty the rows, not leave the last quest standing.
    missions->SetQuest(nullptr);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Row(i)._text->GetText(), "");
        EXPECT_FALSE(Row(i)._marker->ActiveSelf());
    }
}

TEST_F(MissionRowsTest, TheRewardForAllIsMarkedOnlyOnceTheQuestsGoalsAreAllMet) {
    const auto done = QuestWith(3, 3, true);
    ASSERT_TRUE(done->MissionCompleteRewardDto()) << "the quest has a reward for meeting every goal";
    // The two quests differ in nothing but the complete flag, so the mark of the row for all goals
    // has to follow that flag and not the states of the single goals.
    missions->SetQuest(done);
    EXPECT_TRUE(missions->Complete()._marker->ActiveSelf());
    missions->SetQuest(QuestWith(3, 3, false));
    EXPECT_FALSE(missions->Complete()._marker->ActiveSelf());
}

TEST_F(MissionRowsTest, TheDetailShowsTheQuestsElementAndAPowerOnlyWhenItAsksForOne) {
    const Ref<QuestDetailCtrl> detail = Make<QuestDetailCtrl>(R"(
Detail:
  QuestDetailCtrl:
    attributeCtrl: {red: Red, blue: Blue, green: Green, yellow: Yellow}
    enoughCombat: {textObject: Power}
  children:
    $id: {repeat: [{id: Red}, {id: Blue}, {id: Green}, {id: Yellow}], image: ~, active: false}
    Power: {text: ""}
)");
    // Looks the node up by name under the detail and reports its own active flag at the moment of
    // the call, so it can be asked again after each SetQuest.
    const auto shown = [&](std::string_view name) {
        return TransformEx::DeepFind(Ref<Node>(&detail->Owner()), name)->ActiveSelf();
    };
    detail->SetQuest(QuestWith(0, 0, false)); // the first battle: green, and a power of 2000
    EXPECT_TRUE(shown("Green"));
    EXPECT_FALSE(shown("Red") || shown("Blue") || shown("Yellow"));
    EXPECT_TRUE(shown("Power"));
    EXPECT_EQ(TransformEx::DeepFind(Ref<Node>(&detail->Owner()), "Power")->GetComponent<Text>()->GetText(), "2000");

    // These ids have no quest row, and the quest carries none of the mission data that QuestWith
    // attaches. Both the element and the power turned on by the quest before have to go off again.
    detail->SetQuest(std::make_shared<Map::QuestData>(QuestDto{99, 9901, 990101}));
    EXPECT_FALSE(shown("Power")) << "no quest row, no power";
    EXPECT_FALSE(shown("Green"));
    // The power is hidden already, so this mainly checks that null is accepted and turns nothing
    // back on.
    detail->SetQuest(nullptr);
    EXPECT_FALSE(shown("Power"));
}

class MachinaWindowsTest : public PlayerTest {};

TEST_F(MachinaWindowsTest, BonusesAboveTheLevelAreGreyAndTheLevelsOwnMayStandOut) {
    // The inactive Row is the template that the list names as its prefab. It stays in the tree,
    // and the count of four expected below leaves it out.
    const Ref<Party::GroupMachinaBonusList> bonuses = Make<Party::GroupMachinaBonusList>(R"(
Bonuses:
  GroupMachinaBonusList: {list: {prefab: Row, folder: .}}
  children:
    Row: {active: false, GroupMachinaBonusNode: {level: Level, bonus: Bonus}, children: {Level: {text: ""}, Bonus: {text: ""}}}
)");
    // Pairs the level's text with the bonus's colour. This leans on the order of the children in
    // Row: Level is the first text found and Bonus the second.
    const auto rows = [&] {
        std::vector<std::pair<std::string, Color>> shown;
        for (const Ref<Party::GroupMachinaBonusNode>& row :
             bonuses->Owner().GetComponentsInChildren<Party::GroupMachinaBonusNode>()) {
            const auto texts = row->Owner().GetComponentsInChildren<Text>();
            shown.emplace_back(texts.at(0)->GetText(), texts.at(1)->GetColor());
        }
        return shown;
    };
    // With level 2 and focus on, Lv.1 gets the active colour, Lv.2 the focus colour, and the third
    // and fourth rows the disabled one.
    bonuses->Init(1, 2, true);
    const auto focused = rows();
    ASSERT_EQ(focused.size(), 4u);
    EXPECT_EQ(focused[0], std::pair(std::string("Lv.1"), bonuses->ActiveColor()));
    EXPECT_EQ(focused[1], std::pair(std::string("Lv.2"), bonuses->FocusColor()));
    EXPECT_EQ(focused[2].second, bonuses->DisableColor());
    EXPECT_EQ(focused[3], std::pair(std::string("Lv.4"), bonuses->DisableColor()));
    // Without focus the level's own row falls back to the active colour. Rows kept from the first
    // Init would make the count eight instead of four.
    bonuses->Init(1, 2, false);
    Step();
    EXPECT_EQ(rows().at(1).second, bonuses->ActiveColor());
    EXPECT_EQ(rows().size(), 4u) << "the rows of the last Init are gone";
}

TEST_F(MachinaWindowsTest, ACardTappedTwiceLosesItsFocusAndTheEquipButtonThenChoosesNone) {
    const Ref<Party::GroupMachinaList> list = Make<Party::GroupMachinaList>(R"(
List:
  GroupMachinaList: {list: {prefab: Card, folder: .}, equipBtn: Equip}
  children:
    Card: {active: false, button: true, GroupMachinaUINode: {machinaName: Name, focusScreen: Focus, noData: None}, children: {Name: {text: ""}, Focus: {active: false}, None: {active: false}}}
    Equip: {button: true}
)");
    list->Init(nullptr);
    EXPECT_FALSE(list->EquipEnabled());
    const std::shared_ptr<UserGroupMachina> owned = Player().HasMachinas().GetDatas().at(0);
    std::vector<std::shared_ptr<UserGroupMachina>> chosen;
    // Collecting the choices in a vector tells a call with null apart from no call at all, which a
    // single pointer could not.
    list->OnSelected = [&](std::shared_ptr<UserGroupMachina> machina) { chosen.push_back(machina); };
    list->OnSelectedCallBack(owned);
    EXPECT_EQ(list->SelectedPlate(), owned);
    EXPECT_TRUE(list->EquipEnabled());
    // The same machina a second time takes the selection back instead of confirming it.
    list->OnSelectedCallBack(owned);
    EXPECT_EQ(list->SelectedPlate(), nullptr);
    StepSeconds(1.1f); // a button ignores a tap within a second of the last
    TransformEx::DeepFind(Ref<Node>(&list->Owner()), "Equip")->GetComponent<Button>()->Click();
    ASSERT_EQ(chosen.size(), 1u);
    EXPECT_EQ(chosen[0], nullptr) << "nothing focused, nothing chosen";
    // The template's Name is empty, so "Sprocket" has to come from a card that Init drew for the
    // owned machina.
    const auto names = list->Owner().GetComponentsInChildren<Text>();
    EXPECT_EQ(names.at(0)->GetText(), "Sprocket");
}

TEST_F(MachinaWindowsTest, TheDetailOfOneMachinaEndsWithItsBackButtonAndTheListsDetailGoesBack) {
    const Ref<Node> copy = Instantiate(Resources::Load<Node>("Party/MachinaWindow"));
    const Ref<Party::GroupMachinaContents> contents = copy->GetComponent<Party::GroupMachinaContents>();
    const std::shared_ptr<UserGroupMachina> owned = Player().HasMachinas().GetDatas().at(0);
    std::vector<bool> ends;
    const auto record = [&ends](bool chosen) { ends.push_back(chosen); };

    // Given a machina, Open goes straight to its detail; given null, as further down, it starts
    // with the list. It runs as a routine, so a step comes before the windows are checked.
    contents->StartRoutine(contents->Open(owned, nullptr, record));
    Step();
    EXPECT_TRUE(contents->Detail()->Owner().ActiveSelf());
    EXPECT_FALSE(contents->List()->Owner().ActiveSelf());
    contents->Detail()->OnBackClickCallBack();
    Step(2);
    EXPECT_EQ(ends, std::vector<bool>{false}) << "nothing chosen, and no request";

    contents->StartRoutine(contents->Open(nullptr, nullptr, record));
    Step();
    EXPECT_TRUE(contents->List()->Owner().ActiveSelf());
    // A detail reached from the list returns there on back. The second Open is then still running,
    // which is why ends keeps the single result of the first.
    contents->List()->OnShowDetailCallBack(owned);
    EXPECT_TRUE(contents->Detail()->Owner().ActiveSelf());
    contents->Detail()->OnBackClickCallBack();
    Step(2);
    EXPECT_TRUE(contents->List()->Owner().ActiveSelf()) << "back to the list, which goes on";
    EXPECT_EQ(ends.size(), 1u);
    EXPECT_FALSE(contents->Close());
    EXPECT_EQ(contents->List()->SelectedPlate(), nullptr);
}

TEST_F(MachinaWindowsTest, ACardDrawnAgainKeepsNoTagsOfTheMachinaBefore) {
    const Ref<Party::GroupMachinaUINode> card = Make<Party::GroupMachinaUINode>(R"(
Card:
  GroupMachinaUINode: {machinaName: Name, skillTagAnchor: Tags}
  children:
    Name: {text: ""}
    Tags: {row: 4}
)");
    const auto tags = Resources::Load<Battle::Combat::BattleEfficacyTagSettings>("Home/EfficacyTags");
    ASSERT_TRUE(tags);
    const Ref<Node> anchor = TransformEx::DeepFind(Ref<Node>(&card->Owner()), "Tags");
    card->Init(Player().HasMachinas().GetDatas().at(0), tags);
    Step();
    // The first draw sets the number to compare with, so the test doesn't depend on how many tags
    // the skill has. A redraw that added to the old tags would double it.
    const int sprocket = anchor->ChildCount();
    EXPECT_GT(sprocket, 0) << "Sprocket's skill has tags";
    card->Init(Player().HasMachinas().GetDatas().at(0), tags);
    Step();
    EXPECT_EQ(anchor->ChildCount(), sprocket) << "drawn again, not added to";
    card->Init(nullptr, tags);
    Step();
    EXPECT_EQ(anchor->ChildCount(), 0) << "no machina, no skill, no tags";
}

TEST_F(MachinaWindowsTest, TheSlotShowsTheExperienceWithinTheLevelAndAFullGaugeAtTheLast) {
    const Ref<Party::MachinaUI> slot = Make<Party::MachinaUI>(R"(
Slot:
  MachinaUI:
    machinaIcon: Icon
    machinaButton: Icon
    nameText: Name
    levelValueText: Lv
    needsPanelCountText: Needs
    currentExpValueText: Current
    slashText: Slash
    nextExpValueText: Next
    expGauge: Gauge
    noData: None
    noDataButton: None
  children:
    Icon: {use: Icons/Item, button: true}
    $id: {repeat: [{id: Name}, {id: Lv}, {id: Needs}, {id: Current}, {id: Slash}, {id: Next}], text: ""}
    Gauge: {Slider: {interactable: false}}
    None: {button: true, active: false}
)");
    const auto text = [&](std::string_view name) {
        return TransformEx::DeepFind(Ref<Node>(&slot->Owner()), name)->GetComponent<Text>()->GetText();
    };
    // Draws the same slot from a new model holding the given total experience, so what one call
    // leaves behind is there for the next.
    const auto refrect = [&](int exp) {
        Party::MachinaUIRefrector::Refrect(
            *slot, std::make_shared<Party::MachinaModel>(std::make_shared<UserGroupMachina>(UserGroupMachina{1, exp})),
            nullptr);
    };
    // The slot shows progress within the level: 450 - 200 = 250 gained out of 600 - 200 = 400,
    // which fills the gauge to 0.625.
    refrect(450); // level 2 runs from 200 to 600
    EXPECT_EQ(text("Name"), "Sprocket");
    EXPECT_EQ(text("Lv"), "2");
    EXPECT_EQ(text("Current"), "250");
    EXPECT_EQ(text("Next"), "400");
    EXPECT_EQ(text("Needs"), "40") << "the panels that its level needs";
    EXPECT_TRUE(slot->SlashText->Owner().ActiveSelf());
    EXPECT_FLOAT_EQ(slot->ExpGauge->Value(), 250.0f / 400.0f);

    // Past the last level there is no next amount to count towards, so both numbers and the slash
    // vanish and the gauge is full.
    refrect(99999);
    EXPECT_EQ(text("Lv"), "10");
    EXPECT_EQ(text("Current"), "");
    EXPECT_EQ(text("Next"), "");
    EXPECT_FALSE(slot->SlashText->Owner().ActiveSelf());
    EXPECT_FLOAT_EQ(slot->ExpGauge->Value(), 1.0f);

    // Without a model the slot switches to its empty look and hides the icon, but the name text is
    // not cleared.
    Party::MachinaUIRefrector::Refrect(*slot, nullptr, nullptr);
    EXPECT_TRUE(slot->NoData->ActiveSelf());
    EXPECT_FALSE(slot->MachinaIcon->Owner().ActiveSelf());
    EXPECT_EQ(text("Name"), "Sprocket") << "the rest keeps what it showed";
}

TEST(PageWithinTest, ATurnPastEitherEndWrapsOnlyWhenThePagesLoop) {
    struct Case {
        int page, count;
        bool loop;
        int expected;
    };
    // With five pages, -1 becomes 4 when looping and 0 when not, and 5 becomes 0 or 4. A count of
    // zero has to give 0 in both modes; a plain remainder by the count would be undefined there.
    for (const Case& c : {Case{2, 5, false, 2}, Case{-1, 5, true, 4}, Case{-1, 5, false, 0}, Case{5, 5, true, 0},
                          Case{5, 5, false, 4}, Case{-1, 0, true, 0}, Case{3, 0, false, 0}}) {
        EXPECT_EQ(Party::PCListUIPartBase::PageWithin(c.page, c.count, c.loop), c.expected)
            << c.page << " of " << c.count << (c.loop ? ", looping" : "");
    }
}

using PartyPagerTest = PlayerTest;

TEST_F(PartyPagerTest, ItShowsOneMarkForEachOfThePlayersParties) {
    // Reuses the shared pager layout, but takes its UIPager component off so that PartyUIPager
    // drives the marks. Nothing is called on the pager: a step is enough for it to draw them.
    const Ref<Party::PartyUIPager> pager = Make<Party::PartyUIPager>(R"(
Pager: {use: Paging/Pager, PartyUIPager: {mark: Mark, pointer: Pointer}, UIPager: remove}
)");
    Step();
    const std::vector<Ref<Node>> marks = pager->Owner().Children();
    const auto shown = std::ranges::count_if(
        marks, [](const Ref<Node>& mark) { return mark->Name().starts_with("Mark") && mark->ActiveSelf(); });
    EXPECT_EQ(shown, 2) << "the player has two parties";
}

} // namespace
} // namespace Tamsel::TeamBuild
