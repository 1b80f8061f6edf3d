/*
 * Checks the models and menu behind a character's detail screen against small, known master tables
 * and a sample player. Plain value tests feed a model directly; the profile tests load their own
 * tables, and the rest build models from the player's records. Where a test needs another
 * situation, it edits the scripted network answers, loads the player again and then builds or
 * refreshes a model, in that order, because models keep what they read until they are refreshed.
 * Widget tests build a node tree from text and let frames pass before they read it.
 */
#include "engine/format/Format.h"
#include "engine/reflect/Enum.h"
#include "engine/ui/graphics/Text.h"
#include "masterdata/battle/TotalCombat.h"
#include "masterdata/dto/CharacterPartDtos.h"
#include "masterdata/enums/CharacterTraits.h"
#include "masterdata/enums/ItemCategory.h"
#include "masterdata/home/HomeRows.h"
#include "outgame/characters/detail/ability/SkillAbilities.h"
#include "outgame/characters/detail/parts/NeedsItem.h"
#include "outgame/characters/detail/parts/ProficiencyCaptions.h"
#include "outgame/characters/detail/proficiency/ProficiencyDetailModel.h"
#include "outgame/characters/detail/stance/StanceLimitBreak.h"
#include "outgame/characters/detail/view/CharacterDetailUIController.h"
#include "outgame/characters/detail/view/DetailToggles.h"
#include "outgame/characters/detail/view/SubMenu.h"
#include "support/EngineTest.h"
#include "support/Masters.h"
#include "support/PlayerTest.h"
#include "support/ScriptedNetwork.h"
#include "userdata/UserData.h"
#include "userdata/UserPossessions.h"
#include "userdata/models/CharacterDetailModels.h"
#include "userdata/models/PossessorCharacter.h"
#include "userdata/models/ProfileModel.h"
#include "userdata/models/StanceDetailModels.h"
#include "userdata/records/OwnedRecords.h"
#include "userdata/status/StatusUICharaParamPack.h"

#include <gtest/gtest.h>

namespace Tamsel::CharacterDetail {
namespace {

// Bit n stands for id n + 1, so 6 (bits 1 and 2) gives 2 and 3, and no bit gives no id. The last
// case sets the lowest and the highest bit together, which guards both ends of the 32-bit range:
// ids 1 and 32.
TEST(ProfileIdsTest, EachSetBitNamesItsIdInAscendingOrder) {
    const std::vector<std::pair<uint32_t, std::vector<int>>> cases = {
        {0, {}},
        {1, {1}},
        {6, {2, 3}},
        {0x80000001U, {1, 32}},
    };
    for (const auto& [flags, ids] : cases) {
        EXPECT_EQ(ProfileModel::GetIds(flags), ids) << flags;
    }
}

class ProfileModelTest : public Testing::EngineTest {
protected:
    ProfileModelTest() {
        // Feature 0x12 has bits 1 and 4 set, which are ids 2 and 5, while the feature table lists
        // 5, 3, 2 to tell table order from id order. The caption's doubled backslash survives the
        // raw string and is reduced to one by the quoted text, so the model receives a backslash
        // and an n, not a line break.
        Testing::UseMasters(R"(
PlayerCharacterProfileMaster:
  - {Id: 7, Sex: Female, Graduate: 2, Job: 1, Hairstyle: 1, Feature: 0x12, Personality: 0, Option: 0x01, CharacterVoice: Ada, Caption: "One\\nTwo"}
CharacterGraduateMaster: [{Id: 1, Name: First}, {Id: 2, Name: Second}]
CharacterJobMaster: {Id: 1, Name: Smith}
CharacterHairstyleMaster: {Id: 1, Name: Long}
CharacterFeatureMaster: [{Id: 5, Name: Five}, {Id: 3, Name: Three}, {Id: 2, Name: Two}]
CharacterOptionMaster: {Id: 1, Name: Early riser}
)");
    }
};

TEST_F(ProfileModelTest, NamesFollowTheIdsNotTheTableAndLineBreaksBecomeReal) {
    const ProfileModel profile(7);
    EXPECT_EQ(profile.Graduate, "Second");
    EXPECT_EQ(profile.Job, "Smith");
    // Three is in the table but its bit is clear, so it must not appear, and Two comes before Five
    // although the table has them the other way round.
    EXPECT_EQ(profile.FeatureNames, (std::vector<std::string>{"Two", "Five"}));
    EXPECT_TRUE(profile.PersonalityNames.empty());
    EXPECT_EQ(profile.OptionNames, std::vector<std::string>{"Early riser"});
    EXPECT_EQ(profile.Caption(), "One\nTwo");
    EXPECT_EQ(profile.VoiceActorName(), "Ada");
    EXPECT_EQ(profile.Sex(), Sex::Female);
}

TEST_F(ProfileModelTest, ACharacterWithoutAProfileShowsAnEmptyOne) {
    // The table has a row for 7 alone. Building the model for 8 must still work and leave the
    // texts and lists empty, so a screen can show it without a check of its own.
    const ProfileModel profile(8);
    EXPECT_TRUE(profile.Caption().empty());
    EXPECT_TRUE(profile.FeatureNames.empty());
}

TEST(VoiceCaptionTest, CharacterLevelConditionsAddTheirLevelsInOrder) {
    HomeVoiceMaster voice;
    voice.ConditionType1 = HomeVoiceUnlockCondition::CharacterLevel;
    voice.ConditionValue1 = "50";
    // A proficiency condition adds no text of its own, so the first caption carries just the level
    // 50 part. Once the second condition is changed to a character level, its part follows the
    // first one.
    voice.ConditionType2 = HomeVoiceUnlockCondition::ProficiencyLevel;
    voice.ConditionValue2 = "3";
    EXPECT_EQ(VoiceCaption(voice).Caption(), "ボイス解放(Lv50時)");
    voice.ConditionType2 = HomeVoiceUnlockCondition::CharacterLevel;
    voice.ConditionValue2 = "60";
    EXPECT_EQ(VoiceCaption(voice).Caption(), "ボイス解放(Lv50時)(Lv60時)");
}

/// The sample player: Rowan wears a sword with an ability and has his first stance set; Maren has neither.
class CharacterModelsTest : public Testing::PlayerTest {};

TEST_F(CharacterModelsTest, AnOwnCharacterAddsItsEquipmentAndItsStanceToItsOwnStats) {
    const CharacterDetailModel rowan(Rowan);
    EXPECT_TRUE(rowan.IsFavorite());
    EXPECT_FALSE(rowan.IsSupporter());
    ASSERT_TRUE(rowan.CurrentStance());
    const StatusModel expected =
        rowan.Equipment()->Status() + rowan.CurrentStance()->GetAdditionStatus(rowan.NakedStatus());
    EXPECT_EQ(rowan.AdditionStatus(), expected);
    EXPECT_GT(rowan.AdditionStatus().Atk, 0);
    ASSERT_EQ(rowan.StanceDetails().size(), 2u);
    EXPECT_TRUE(rowan.StanceDetails()[0]->IsUnlock());
    EXPECT_FALSE(rowan.StanceDetails()[1]->IsUnlock());
    EXPECT_FALSE(rowan.StanceDetails()[1]->UnlockConditionText().empty());
    ASSERT_TRUE(rowan.HasDresses());
    EXPECT_EQ(rowan.HasDresses()->size(), 1u);

    const CharacterDetailModel maren(Maren);
    EXPECT_EQ(maren.SubRole(), CharacterRole::None);
    EXPECT_EQ(maren.AdditionStatus(), StatusModel::zero);
    EXPECT_TRUE(maren.IsSupporter());
    // Without a dress record the model still hands out a list, an empty one, so callers can go
    // through it without telling the two cases apart.
    EXPECT_TRUE(maren.HasDresses()->empty()) << "no dress record, no costumes";
}

TEST_F(CharacterModelsTest, AnotherPlayersCharacterCountsOnlyWornEquipmentAndTheAbilitiesItHas) {
    SupportUserCharacterResponse response;
    response.Character = std::make_shared<UserCharacter>();
    response.Character->CharaID = Rowan;
    response.Character->Level = 12;
    response.Character->Rarity = Rarity::R;
    response.Character->Hp = 1000;
    response.Character->Atk = 300;
    response.Character->HasAbilitys.push_back(std::make_shared<HasAbilityInfo>(HasAbilityInfo{10001, 3}));
    // This piece is in the response but names no wearer. Its attack of 999 would stand out in the
    // additional stats if the model counted whatever equipment the response carries.
    auto lying = std::make_shared<UserEquipItem>();
    lying->EquipID = 20002;
    lying->Atk = 999;
    response.Equipments.push_back(lying);
    const SupportCharacterDetailModel friendly(response);
    EXPECT_FALSE(friendly.IsOwnCharacter());
    EXPECT_FALSE(friendly.IsEquipped()) << "a piece that nobody wears";
    EXPECT_EQ(friendly.AdditionStatus(), StatusModel::zero);
    EXPECT_EQ(friendly.SubRole(), CharacterRole::None);
    EXPECT_FALSE(friendly.Proficiency());
    const auto abilities = friendly.GetAllValidAbilities();
    // The response lists ability 10001 and nothing else. For another player's character that list
    // decides, whereas a character built from master data takes its abilities from its rarity.
    ASSERT_EQ(abilities.size(), 1u) << "the rarity's ability that it lacks counts for nothing";
    EXPECT_EQ(abilities.front()->AbilityId(), 10001);
    EXPECT_EQ(friendly.FullTotalStatus(),
              PossessionCharacter::TotalCombatCalculator().CalcTotalCombat(friendly.NakedStatus(), abilities));
}

// Rowan's stances come healer second in the tables; a record that sets more than one leads with it here.
TEST_F(CharacterModelsTest, AnotherPlayersStanceAndPowerFollowTheFirstSetStanceOfItsRecord) {
    SupportUserCharacterResponse response;
    response.Character = std::make_shared<UserCharacter>();
    response.Character->CharaID = Rowan;
    response.Character->Level = 12;
    response.Character->Hp = 1000;
    response.Character->Atk = 300;
    response.Character->Def = 200;
    response.Character->Heal = 100;
    // Both stances are marked as set and the healer's is put first, so the order of the record,
    // not that of the tables, has to decide which one counts.
    for (const int stance : {100012, 100011}) {
        response.Character->Stances.push_back(
            std::make_shared<StanceData>(StanceData{.StanceId = stance, .CurrentLevel = 1, .IsSet = true}));
    }
    const SupportCharacterDetailModel friendly(response);
    EXPECT_EQ(friendly.StanceId(), 100012);
    EXPECT_EQ(friendly.SubRole(), CharacterRole::Healer);
    const auto abilities = friendly.GetAllValidAbilities();
    ASSERT_FALSE(abilities.empty());
    // The stance's ability comes after the character's own, which is why the last entry is read.
    EXPECT_EQ(abilities.back()->AbilityId(), 20003) << "the healer's ability";
    // With a stance set, the power is calculated from naked and additional stats together. The
    // expected value uses the same calculator, so this checks what goes into it and not the
    // formula.
    EXPECT_EQ(friendly.FullTotalStatus(), PossessionCharacter::TotalCombatCalculator().CalcTotalCombat(
                                              friendly.NakedStatus() + friendly.AdditionStatus(), abilities));
}

TEST_F(CharacterModelsTest, TheCostumeChooserSeesTheDressOfARecordThatAnAnswerReplaced) {
    const auto rowan = std::make_shared<CharacterDetailModel>(Rowan);
    CostumeWindowModel costumes(rowan);
    EXPECT_EQ(costumes.CharaParam->DressId(), 0);
    // The answer to a stance change brings a whole character record, here with another dress as
    // well. That swaps the record under the chooser, which was built while the dress was still 0.
    Finish(Player().ChangeStance(Rowan, 1, [](bool) {}), "api/character/stancechange",
           R"({"pcData": {"charaID": 10001, "dressId": 1}})");
    // The character model is refreshed first because the chooser was built on it; the chooser then
    // has to pick up dress 1 from the new record and not from the one it started with.
    rowan->RefreshData();
    costumes.RefreshData();
    EXPECT_EQ(costumes.CharaParam->DressId(), 1);
}

TEST_F(CharacterModelsTest, CostumesComeInDressOrderAndARefreshFindsWhatCameMeanwhile) {
    // Swaps the dress array inside the scripted answer and loads the player again. The cut runs
    // from the key to the next closing bracket, so the entries passed in must not contain one. If
    // the key is absent, replace throws and the test stops there.
    const auto dressed = [this](const std::string& dresses) {
        std::string& answer = network->answers["api/user/charaandequip"];
        const size_t from = answer.find(R"("dresses": [)");
        answer.replace(from, answer.find(']', from) + 1 - from, R"("dresses": [)" + dresses + "]");
        LoadPlayer();
    };
    // The dresses arrive as 2 and then one without an id, with another character's between them.
    // The expected result 0, 2 shows that a missing id reads as 0, that the list is sorted by id,
    // and that character 10002's dress is left out.
    dressed(R"({"characterId": 10001, "dressId": 2}, {"characterId": 10002, "dressId": 1}, {"characterId": 10001})");
    CharacterDetailModel rowan(Rowan);
    const auto ids = [&] {
        std::vector<int> found;
        // The result is held in a local so that it lives as long as the loop that goes through it.
        const auto dresses = rowan.HasDresses();
        for (const auto& dress : *dresses) {
            found.push_back(dress->DressId);
        }
        return found;
    };
    EXPECT_EQ(ids(), (std::vector<int>{0, 2}));
    const int bonus = rowan.AdditionStatus().Hp;

    dressed(R"({"characterId": 10001, "dressId": 2}, {"characterId": 10001, "dressId": 1}, {"characterId": 10001})");
    // Must come after the reload, since it changes the sword in the current possessions. The 50
    // extra HP should reach the model with the same refresh that brings in dress 1.
    UserPossessions::Current()->HasEquips()[WornSword]->Hp += 50;
    EXPECT_EQ(ids(), (std::vector<int>{0, 2})) << "kept until the screen refreshes";
    rowan.RefreshData();
    EXPECT_EQ(ids(), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(rowan.AdditionStatus().Hp, bonus + 50);
}

TEST_F(CharacterModelsTest, AStanceShowsTheBonusOfItsLevelAndALockedOneThatOfItsFirst) {
    std::string& answer = network->answers["api/user/charaandequip"];
    // The level is part of the searched text so that just this stance's entry is changed. Should
    // the answer's wording differ, find fails and replace throws, so the test cannot run on with
    // the level still at 1.
    const std::string first = R"("stanceId": 100011, "currentLevel": 1)";
    answer.replace(answer.find(first), first.size(), R"("stanceId": 100011, "currentLevel": 2)");
    LoadPlayer();
    const CharacterDetailModel rowan(Rowan);
    const StatusModel second = rowan.StanceDetails()[0]->Status();
    EXPECT_EQ(std::pair(second.Hp, second.Atk), std::pair(4, 6)) << "the row of his stance's second level";
    // A locked stance has no level of its own yet, so it previews the bonus of its first row
    // instead of showing zeros.
    const StatusModel locked = rowan.StanceDetails()[1]->Status();
    EXPECT_EQ(std::pair(locked.Hp, locked.Heal), std::pair(4, 4)) << "the healer's first row";
}

TEST_F(CharacterModelsTest, NeededItemsShowBothCountsAndAShorterListKeepsTheFirstIcons) {
    const auto list = Make<Common::NeedsItemList>(R"(
List:
  NeedsItemList: {anchor: Row, itemIconPrefab: Spare/Item}
  children:
    Row: {}
    Spare: {children: {Item: {use: Characters/NeedsItem}}}
)");
    list->Init();
    // Reads the needed and the owned count of each child under the anchor, in order. An icon left
    // over from a longer list would turn up here as an extra pair.
    const auto shown = [&] {
        std::vector<std::pair<std::string, std::string>> counts;
        for (const Ref<Node>& icon : list->Anchor->Children()) {
            counts.emplace_back(icon->Find("Need")->GetComponent<Text>()->GetText(),
                                icon->Find("Owned/Have")->GetComponent<Text>()->GetText());
        }
        return counts;
    };
    // Each entry is item, owned count, needed count: 500 owned and 300 needed becomes "x300"
    // beside "500". Owning too few, as with 1 of 2 or 0 of 4, still shows the plain numbers.
    list->SetItems({{ItemID(ItemCategory::Coin, 2001), 500, 300},
                    {ItemID(ItemCategory::Coin, 2002), 1, 2},
                    {ItemID(ItemCategory::Coin, 2003), 0, 4}});
    Step();
    using Counts = std::vector<std::pair<std::string, std::string>>;
    EXPECT_EQ(shown(), (Counts{{"x300", "500"}, {"x2", "1"}, {"x4", "0"}}));
    list->SetItems({{ItemID(ItemCategory::Coin, 2001), 200, 300}});
    // A frame has to pass before the children are counted, so that the change of the list has
    // taken effect. Going from three entries to one must leave a single icon with the new owned
    // count of 200.
    Step();
    EXPECT_EQ(shown(), (Counts{{"x300", "200"}}));
    list->ClearItems();
}

TEST_F(CharacterModelsTest, ACharacterFromMasterDataAloneIsAtLevelOneWithNothingOn) {
    // Character 10005 is built from an id alone, with no record of the player's. Level, dress,
    // stance and equipment therefore take their starting values, and nothing may be added to the
    // stats.
    const MasterCharacterDetailModel isolde(10005);
    EXPECT_EQ(isolde.Level(), 1);
    EXPECT_EQ(isolde.DressId(), 0);
    EXPECT_FALSE(isolde.IsSetStance() || isolde.IsEquipped());
    EXPECT_EQ(isolde.AdditionStatus(), StatusModel::zero);
    EXPECT_EQ(isolde.MaxLevel(), 21) << "an SSR's cap";
    // Maren is an R: her abilities up to that rarity count, those of her rarity breaks do not.
    const MasterCharacterDetailModel maren(Maren);
    std::vector<int> abilities;
    for (const auto& ability : maren.GetAllValidAbilities()) {
        abilities.push_back(ability->AbilityId());
    }
    EXPECT_EQ(abilities, (std::vector<int>{10002, 20004}));
    EXPECT_EQ(maren.FullTotalStatus(), PossessionCharacter::TotalCombatCalculator().CalcTotalCombat(
                                           maren.NakedStatus(), maren.GetAllValidAbilities()));
}

TEST_F(CharacterModelsTest, ProficiencyListsEveryLevelAboveTheFirstWithVoicesBeforeRewards) {
    // A character without a proficiency record gives no list at all, which differs from a list
    // whose levels bring nothing, as the later checks on Maren show.
    const ProficiencyDetailModel none(nullptr);
    EXPECT_FALSE(none.Infos());
    const ProficiencyDetailModel rowan(PossessorCharacter::Instance().Find(Rowan));
    ASSERT_TRUE(rowan.Infos());
    // The first level is left out, so entry i describes level i + 2: entry 0 is level 2, and nine
    // entries end at level 10.
    ASSERT_EQ(rowan.Infos()->size(), 9u);
    const ProficiencyInfoModel& second = rowan.Infos()->at(0);
    EXPECT_EQ(second.Level(), 2);
    EXPECT_TRUE(second.IsGet) << "120 points reach level 2";
    EXPECT_FALSE(rowan.Infos()->at(1).IsGet);
    ASSERT_FALSE(second.Captions.empty());
    // A reward's caption has the form "name xcount", so the " x" identifies it. It is looked for
    // at the back because voices are placed before rewards.
    EXPECT_NE(second.Captions.back()->Caption().find(" x"), std::string::npos) << "his reward";
    const ProficiencyInfoModel& third = rowan.Infos()->at(1);
    ASSERT_FALSE(third.Captions.empty());
    // A voice unlocked by proficiency shows the bare text, because that condition adds no level in
    // brackets.
    EXPECT_EQ(third.Captions.front()->Caption(), "ボイス解放");
    // A level that brings nothing is still listed, with its grade and no lines.
    const ProficiencyDetailModel maren(PossessorCharacter::Instance().Find(Maren));
    ASSERT_TRUE(maren.Infos());
    ASSERT_EQ(maren.Infos()->size(), 9u);
    EXPECT_EQ(maren.Infos()->at(0).Level(), 2);
    EXPECT_TRUE(maren.Infos()->at(0).Captions.empty()) << "no story, effect, reward or voice at her second level";
    // Her third level gives a book and a voice: a level lists what it brings last first.
    const auto& book = maren.Infos()->at(1).Captions;
    ASSERT_EQ(book.size(), 2u);
    EXPECT_EQ(book.front()->Caption(), "ボイス解放");
    EXPECT_EQ(book.back()->Caption(), "Field Notes x1");
}

TEST_F(CharacterModelsTest, AnAbilityStepNeedsItsMaterialsAndCoinsOfTheNextLevel) {
    const auto rowan = PossessorCharacter::Instance().Find(Rowan);
    const auto& abilities = rowan->CharacterAbilities();
    // The first unlocked ability is the one that can be raised. The assertion below has to stay
    // ahead of the dereference, as the search returns the end when none is unlocked.
    const auto owned = std::ranges::find_if(abilities, [](const auto& ability) { return !ability->IsLocked(); });
    ASSERT_NE(owned, abilities.end());
    const SkillAbility::EnhanceConfirmModel step(*owned);
    EXPECT_EQ(step.Coin.NeedsCount, 500);
    EXPECT_EQ(step.Coin.HasCount, 500);
    // The coins suffice exactly, 500 held for 500 needed, so the material of which he holds 0 is
    // the one thing that makes the step impossible.
    ASSERT_EQ(step.NeedsItems.size(), 1u);
    EXPECT_EQ(step.NeedsItems[0].HasCount, 0);
    EXPECT_FALSE(step.IsEnoughItems()) << "no notes";
    EXPECT_FALSE(step.CanEnhance());
    EXPECT_FALSE(step.IsReachedMaxLevel());
}

TEST_F(CharacterModelsTest, AStanceStepTakesOwnSymbolsFirstAndOnlyTheRestCanBlockIt) {
    const CharacterDetailModel rowan(Rowan);
    // The cast gives null for a stance that is not of the unlocked type, so the assertion guards
    // the model built from it.
    const auto tank = std::dynamic_pointer_cast<UnlockedStanceDetailModel>(rowan.StanceDetails()[0]);
    ASSERT_TRUE(tank);
    const StanceLimitBreak::ConfirmModel step(tank);
    EXPECT_FALSE(step.LimitOver);
    // The cost is split: what the character's own symbols cannot cover is asked of the general
    // ones. He holds none of his own, so that share is 0 and the full 2 fall on the general item;
    // nothing is demanded of a symbol he lacks.
    EXPECT_EQ(step.DedicatedItem.NeedsCount, 0) << "he has none of his own";
    EXPECT_EQ(step.GenericItem.NeedsCount, 2);
    EXPECT_EQ(step.GenericItem.ItemId, (ItemID{ItemCategory::LimitBreakItem, 2})) << "symbols of an R";
    EXPECT_EQ(step.NeedsMoney, 200);
    EXPECT_FALSE(step.CanLimitBreak);
    EXPECT_EQ(step.GetNextStanceInfo().LimitBreakCount, 2);
}

TEST_F(CharacterModelsTest, AStepOpensToAPlayerHoldingExactlyWhatItTakes) {
    // Looks the ability up anew on each call. The second step model is built after the reload and
    // must see the records of that moment, not those behind the first one.
    const auto ability = [] {
        const auto& abilities = PossessorCharacter::Instance().Find(Rowan)->CharacterAbilities();
        return *std::ranges::find_if(abilities, [](const auto& owned) { return !owned->IsLocked(); });
    };
    const SkillAbility::EnhanceConfirmModel before(ability());
    ASSERT_EQ(before.NeedsItems.size(), 1u);
    // Writes one item entry as JSON. The doubled braces come out as single ones, while {0} to {2}
    // take the category name, the id and the count.
    const auto hold = [](const ItemID& item, int count) {
        return Format(R"({{"itemID": {{"category": "{0}", "id": {1}}}, "num": {2}}})", EnumName(item.Category()),
                      item.ID(), count);
    };
    // Replaces the complete item answer, so the player holds just these four entries. The
    // ability's counts are taken from the earlier step model; the stance's 2 symbols and 200 coins
    // match the cost checked in the test before. With held equal to needed throughout, a strict
    // greater-than comparison would fail here.
    network->answers["api/user/itemdata"] =
        "{\"items\": [" + hold(before.NeedsItems[0].ItemId, before.NeedsItems[0].NeedsCount) + ", " +
        hold({ItemCategory::Coin, 2001}, before.Coin.NeedsCount) + ", " + hold({ItemCategory::LimitBreakItem, 2}, 2) +
        ", " + hold({ItemCategory::Coin, 2002}, 200) + "]}";
    LoadPlayer();

    const SkillAbility::EnhanceConfirmModel step(ability());
    EXPECT_TRUE(step.IsEnoughItems());
    EXPECT_TRUE(step.CanEnhance());
    const CharacterDetailModel rowan(Rowan);
    const StanceLimitBreak::ConfirmModel stance(
        std::dynamic_pointer_cast<UnlockedStanceDetailModel>(rowan.StanceDetails()[0]));
    EXPECT_EQ(stance.GenericItem.HasCount, 2);
    EXPECT_TRUE(stance.CanLimitBreak);
}

TEST_F(CharacterModelsTest, TheSubMenuKeepsAMarkThatIsSetAndSendsTheOther) {
    const auto menu = Make<SubMenuUI>(R"(
Menu:
  SubMenuUI: {favoriteToggle: Favourite, supporterToggle: Supporter, scenarioButton: Story, voiceButton: Voice,
              illustButton: Picture, costumeButton: Costume}
  children:
    Favourite: {size: 80, image: Common/Round, HighlightToggle: {highlight: Lit}, children: {Lit: {size: 10}}}
    Supporter: {size: 80, image: Common/Round, HighlightToggle: {highlight: Lit}, children: {Lit: {size: 10}}}
    Story: {size: 80, button: true}
    Voice: {size: 80, button: true}
    Picture: {size: 80, button: true}
    Costume: {size: 80, button: true}
)");
    SubMenuUIController controller(std::make_shared<SubMenuModel>(PossessorCharacter::Instance().Find(Rowan)), menu);
    // Init leaves the menu hidden, and Show makes it visible. RefrectUI then brings the toggles in
    // line with the model, and the checks on them follow one frame later.
    controller.Init();
    EXPECT_FALSE(menu->Owner().ActiveSelf());
    controller.Show();
    controller.RefrectUI();
    Step();
    EXPECT_TRUE(menu->FavoriteToggle->IsOn());
    EXPECT_FALSE(menu->FavoriteToggle->IsChangeable) << "he is the favourite already";
    EXPECT_TRUE(menu->Owner().Find("Favourite/Lit")->ActiveSelf());
    EXPECT_FALSE(menu->SupporterToggle->IsOn());
    EXPECT_TRUE(menu->SupporterToggle->IsChangeable);

    // Tries to take the mark away from the character who already has it. A mark can be passed on
    // to another character but not simply removed, so no request may go out.
    menu->FavoriteToggle->SetOn(false, true);
    const auto sentTo = [&](std::string_view path) {
        return std::ranges::count_if(network->sent,
                                     [&](const std::string& line) { return line.find(path) != std::string::npos; });
    };
    EXPECT_EQ(sentTo("favorite"), 0) << "a refused tap sends nothing";
    // The answer has to be in place before the tap, because the request is served from this table.
    network->answers["api/character/support"] = R"({"supportCharacterId": 10001})";
    menu->SupporterToggle->SetOn(true, true);
    // Gives the request time to be answered and the menu time to react; the toggle locks once the
    // answer names him as the supporter.
    for (int frame = 0; frame < 20; ++frame) {
        Step();
    }
    EXPECT_EQ(sentTo("support"), 1);
    EXPECT_FALSE(menu->SupporterToggle->IsChangeable) << "now he is the supporter";
    controller.Hide();
    EXPECT_FALSE(menu->Owner().ActiveSelf());
}

} // namespace
} // namespace Tamsel::CharacterDetail
