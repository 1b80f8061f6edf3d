/*
 * Feeds models to the views that display them and reads the result back from the node tree, by
 * child path, or from the view's own fields. The reflectors are static calls that write one model
 * into one view, while the mission line and the party totals take their data through their own
 * methods. Several tests feed the same view repeatedly, so they also check that nothing of the
 * earlier state stays visible.
 */
#include "ui/models/Reflectors.h"
#include "devtools/gallery/GallerySamples.h"
#include "engine/ui/graphics/Image.h"
#include "masterdata/MasterManager.h"
#include "masterdata/battle/IStatusPackage.h"
#include "masterdata/character/PCMasterItem.h"
#include "masterdata/dto/QuestDtos.h"
#include "masterdata/enums/CharacterTraits.h"
#include "masterdata/enums/MissionEnums.h"
#include "support/Masters.h"
#include "support/WindowTest.h"
#include "ui/details/UIMissionDetail.h"
#include "ui/icons/Marks.h"
#include "ui/icons/UIUtilIconSetting.h"
#include "ui/models/ModelViews.h"
#include "ui/status/UIPartyTotalCombat.h"
#include "userdata/models/StanceModel.h"
#include "userdata/models/StatusModel.h"

namespace Tamsel {
namespace {

using testing::ElementsAre;

class ModelViews : public Testing::WindowTest {
protected:
    // The path must lead to a node with a Text, as neither lookup is checked. PlainText is
    // compared here, whereas the bonus test uses GetText to see the colour tags.
    static std::string TextOf(const Ref<Node>& root, std::string_view path) {
        return root->Find(path)->GetComponent<Text>()->PlainText();
    }
    // Asks for activity in the hierarchy, so a node under a hidden parent counts as hidden even if
    // it is active itself.
    static bool IsShown(const Ref<Node>& root, std::string_view path) { return root->Find(path)->ActiveInHierarchy(); }
};

TEST_F(ModelViews, AStanceShowsItsLockOrItsBreaksDotByDot) {
    const auto view = Make<StanceInfoUI>("Stance: {use: Status/StanceInfo}");
    const Ref<Node> root = view->Owner();
    StanceInfoModel stance;
    stance.SubRoleName = "Healer";
    stance.IsDisplayLock = true;
    StanceInfoUIRefrector::Refrect(*view, stance);
    EXPECT_TRUE(IsShown(root, "Locked"));
    EXPECT_FALSE(IsShown(root, "Breaks"));

    // The same view is filled again, so the lock of the first pass has to be taken away and not
    // merely left unset.
    stance.IsDisplayLock = false;
    stance.IsDisplayLimitBreak = true;
    stance.LimitBreakCount = 2;
    stance.MaxLimitBreakCount = 3;
    StanceInfoUIRefrector::Refrect(*view, stance);
    EXPECT_FALSE(IsShown(root, "Locked"));
    EXPECT_EQ(TextOf(root, "Breaks/Count/Now") + "/" + TextOf(root, "Breaks/Count/Top"), "2/3");
    std::vector<bool> reached;
    // Each dot is compared with the sprite for a reached break: 2 of 3 gives true, true, false.
    for (const Ref<Image>& dot : view->DotImages) {
        reached.push_back(dot->GetSprite() == IconSettings().GetLimitBreakSprite(true));
    }
    EXPECT_THAT(reached, ElementsAre(true, true, false));
}

TEST_F(ModelViews, ARarityStandingAloneShowsItsMarkAndRoundAnIconItsFrame) {
    const auto image = Make<Image>("Rarity: {image: ~, scale: 0.5}");
    for (const Rarity rarity : {Rarity::N, Rarity::R, Rarity::SR, Rarity::SSR, Rarity::UR}) {
        const auto mark = IconSettings().GetRareMark(rarity);
        ASSERT_NE(mark, nullptr) << EnumToString(rarity);
        // Mark and frame must differ for each rarity, or the check on the image below could not
        // tell which of the two was set.
        EXPECT_NE(mark, IconSettings().GetRareSprite(rarity)) << EnumToString(rarity);
        RarityUIRefrector::Refrect(*image, rarity);
        EXPECT_EQ(image->GetSprite(), mark) << EnumToString(rarity);
    }
    // The layout's scale of 0.5 has to survive the changes of sprite.
    EXPECT_EQ(image->Owner().LocalScale().x, 0.5f);
}

TEST_F(ModelViews, BonusesAreSharesWithTheirSignAndColour) {
    const auto view = Make<StatusUI>("Bonuses: Status/Bonuses");
    StatusModel bonuses;
    // Hp is left unset and shows as a dash. A gain gets a plus sign and yellow, a loss its minus
    // sign and red: 15 becomes +15% and -5 becomes -5%.
    bonuses.Atk = 15;
    bonuses.Def = -5;
    StatusUIRefrector::Refrect(*view, &bonuses);
    EXPECT_EQ(view->HpValueText->GetText(), "-");
    EXPECT_EQ(view->AtkValueText->GetText(), "<color=#ffff00>+15%</color>");
    EXPECT_EQ(view->DefValueText->GetText(), "<color=#ff0000>-5%</color>");
    // A null model is allowed and puts the dash back over the earlier +15%.
    StatusUIRefrector::Refrect(*view, nullptr);
    EXPECT_EQ(view->AtkValueText->GetText(), "-");
}

TEST_F(ModelViews, AQuestGoalIsMarkedOnceMetAndLitWhenJustMet) {
    const auto line = Make<UIMissionDetail>("Goal: {use: Status/Mission}");
    const Ref<Node> root = line->Owner();
    // FirestClear lights both the mark and the glow, Clear only the mark. Complete shows neither,
    // just like None, so it must not be taken for a met goal here.
    for (const auto& [status, marked, lit] : {std::tuple(MissionStatus::FirestClear, true, true),
                                              {MissionStatus::Clear, true, false},
                                              {MissionStatus::None, false, false},
                                              {MissionStatus::Complete, false, false}}) {
        const QuestMissionResult goal{.Status = status, .Message = "Clear the quest"};
        line->SetMissionDto(&goal);
        EXPECT_EQ(IsShown(root, "Mark"), marked) << EnumToString(status);
        EXPECT_EQ(IsShown(root, "Glow"), lit) << EnumToString(status);
        EXPECT_EQ(TextOf(root, "Caption"), "Clear the quest");
    }
    // Without a goal the whole line is switched off, not just its caption.
    line->SetMissionDto(nullptr);
    EXPECT_FALSE(root->ActiveSelf());
}

TEST_F(ModelViews, APartyComparesAChangeOfMemberButNotOneWhoIsThereAlready) {
    // The masters must be in place before the characters are read from MasterManager.
    Testing::UsePackedMasters();
    const auto& characters = MasterManager::Current().PCItem->PlayerCharacterMaster;
    const auto party = std::make_shared<UIPartyTotalCombat::Members>();
    party->push_back(SampleCharacter(*characters[0]));
    party->push_back(SampleCharacter(*characters[1]));
    // A null member is an empty place and adds nothing, so the first total is the Hp of two
    // characters.
    party->push_back(nullptr);
    const auto totals = Make<UIPartyTotalCombat>("Totals: {use: Status/PartyTotal}");
    totals->Init(party);
    const Ref<Node> root = totals->Owner();
    EXPECT_EQ(TextOf(root, "Hp/Value"), std::to_string(characters[0]->Hp + characters[1]->Hp));

    // Filling the empty place opens the comparison, whose new value is the Hp of all three.
    totals->SetItem(2, SampleCharacter(*characters[2]));
    EXPECT_TRUE(IsShown(root, "Hp/Compared"));
    EXPECT_EQ(TextOf(root, "Hp/Compared/New"),
              std::to_string(characters[0]->Hp + characters[1]->Hp + characters[2]->Hp));

    // The first member again, in the third place: the party stays as it is and the comparison ends.
    totals->SetItem(2, (*party)[0]);
    EXPECT_FALSE(IsShown(root, "Hp/Compared"));
    // The test's own vector shows the change, so the totals work on the shared list: place 2 was
    // null at Init, got the third character from the first SetItem, and keeps it after the refused
    // one.
    EXPECT_EQ((*party)[2]->CharacterId(), characters[2]->Id);
}

} // namespace
} // namespace Tamsel
