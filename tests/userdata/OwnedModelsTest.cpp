/*
 * Checks the models and lists that screens read for owned characters and equipment, on a player
 * loaded from scripted answers. Character and equipment models refer to each other, so equipping
 * must update both sides. Packs hold values for display, and StatusParamList keeps them, filtered
 * by a picker and ordered by a sorter when Adjust is called. A pack keeps its old values after a
 * load until the list reloads it.
 */
#include "masterdata/battle/TotalCombat.h"
#include "masterdata/character/CalcurateProficiency.h"
#include "outgame/characters/status/StatusParamList.h"
#include "support/PlayerTest.h"
#include "support/ScriptedNetwork.h"
#include "userdata/UserData.h"
#include "userdata/models/PossessorCharacter.h"
#include "userdata/models/PossessorEquipment.h"
#include "userdata/status/StatusUICharaParamPack.h"

using namespace Tamsel;

namespace {

using OwnedModelsTest = Testing::PlayerTest;
using CharacterPack = StatusUICharaParamPack;

/// Highest character id first.
struct ByIdDown : ISorter<CharacterPack> {
    // The order and direction are fixed answers and the setters do nothing; the list's order comes
    // from Sort alone.
    SortOrder Order() const override { return SortOrder::Acquisition; }
    void SetOrder(SortOrder) override {}
    bool Ascending() const override { return false; }
    void SetAscending(bool) override {}
    PackList<CharacterPack> Sort(PackList<CharacterPack> packs) const override {
        std::ranges::sort(packs, std::greater(), &CharacterPack::ID);
        return packs;
    }
};

// Leaves out the packs with the given ids, whatever their order.
struct Without : IPicker<CharacterPack> {
    explicit Without(std::vector<int> ids) : ids(std::move(ids)) {}
    PackList<CharacterPack> PickUp(PackList<CharacterPack> packs) const override {
        std::erase_if(packs, [&](const auto& pack) { return std::ranges::count(ids, pack->ID()) > 0; });
        return packs;
    }
    std::vector<int> ids;
};

TEST_F(OwnedModelsTest, StatsAddEquipmentAndTheStanceRoundedUp) {
    const auto rowan = PossessorCharacter::Instance().Find(Rowan);
    StatusModel base;
    base.Hp = 100;
    // The expected 16 is one above a plain 15 per cent of 100, so a change in the way stance
    // values are rounded shows up here.
    EXPECT_EQ(StatusModel(StanceStatusMaster{.Hp = 15}, base).Hp, 16);
    EXPECT_EQ(rowan->FullStatus().Hp, 1000 + 200 + 20);
    EXPECT_EQ(rowan->GetAllValidAbilities().size(), 3u);
    EXPECT_TRUE(rowan->CharacterAbilities().back()->IsLocked());
    EXPECT_EQ(rowan->CharacterAbilities().back()->Level(), 1) << "a locked ability reads its first level";
    EXPECT_FALSE(rowan->Stances().back()->IsUnlock());
    EXPECT_GT(rowan->FullTotalStatus(), rowan->StancedTotalStatus());
    // The abilities and stance that the models list count as the sheet that his power is reckoned from has them.
    EXPECT_EQ(rowan->StanceStatus(), rowan->CurrentStance()->AddStatus());
    EXPECT_EQ(rowan->FullTotalStatus(), PossessionCharacter::TotalCombatCalculator().CalcTotalCombat(
                                            rowan->FullStatus(), rowan->GetAllValidAbilities()));
    // Unlike the full power, this one leaves out worn equipment: it takes the character's own
    // stats plus the stance, and the abilities of those two.
    EXPECT_EQ(rowan->StancedTotalStatus(),
              PossessionCharacter::TotalCombatCalculator().CalcTotalCombat(rowan->NakedStatus() + rowan->StanceStatus(),
                                                                           rowan->GetCharacterAndStanceAbilities()));
}

TEST_F(OwnedModelsTest, EquippingTakesThePieceFromItsWearer) {
    const auto rowan = PossessorCharacter::Instance().Find(Rowan);
    const auto maren = PossessorCharacter::Instance().Find(Maren);
    const auto sword = PossessorEquipment::Instance().Find(WornSword);
    EXPECT_TRUE(sword->CanEquip(*rowan) && !sword->CanEquip(*maren));
    // Equip does not ask CanEquip, which has just said no for Maren, so a caller has to ask first.
    // The second call proves that equipping a piece already worn neither removes nor doubles it.
    maren->Equip(sword);
    maren->Equip(sword);
    EXPECT_FALSE(rowan->IsEquipped());
    // The stored record must be emptied along with the model; 0 marks a free slot.
    EXPECT_EQ((*rowan->Entity()->EquipSlot)[0], 0);
    EXPECT_EQ(maren->Equipment(), sword);
    // 150 of her own and 120 from the sword.
    EXPECT_EQ(maren->StatusParamPack()->Atk(), 150 + 120);

    rowan->Equip(sword);
    EXPECT_EQ(rowan->Equipment(), sword);
    EXPECT_FALSE(maren->IsEquipped());
}

TEST_F(OwnedModelsTest, ProficiencyFollowsItsCurve) {
    // The first level takes 100 points, so 120 leaves 20 of the 200 that the second level needs.
    const ProficiencyModel second(1, 120);
    EXPECT_EQ(std::tuple(second.Level(), second.Current(), second.Max()), std::tuple(2, 20, 200));
    EXPECT_FALSE(second.Acquired(ProficiencyCategory::CharSkillUp));
    EXPECT_TRUE(ProficiencyModel(1, 99999).Limit() &&
                ProficiencyModel(1, 99999).Acquired(ProficiencyCategory::CharSkillUp));
    // 200 points are 100 for the first level and then 100 of 200, half of the second, hence 2.5.
    // The way back must give 200 again.
    EXPECT_FLOAT_EQ(CalcurateProficiency::Value2Level(200), 2.5f);
    EXPECT_EQ(CalcurateProficiency::Level2Value(2.5f), 200);
}

TEST_F(OwnedModelsTest, PacksPreviewIncreasesAndRebindCleanly) {
    const auto pack = StatusUICharaParamPack::Create(Player().HasCharacters()[10003], false);
    EXPECT_EQ(pack->CurrentStance(), nullptr);
    // Binding the pack to another character must replace the stance that was null for the first.
    pack->Set(Player().HasCharacters()[Rowan], false);
    EXPECT_NE(pack->CurrentStance(), nullptr);

    const auto nodes = std::make_shared<IncreaseDirectStatus>();
    nodes->SetAtk(15);
    pack->AddInc(nodes);
    // 420 with the sword, plus the 15 previewed. The level is not part of the increase and stays
    // at 1.
    EXPECT_EQ(pack->Atk(), 435);
    EXPECT_EQ(pack->Level(), 1);
    EXPECT_GT(StatusUIEquipParamPack::Create(Player().HasEquips()[WornSword])->Combat(),
              StatusUIEquipParamPack::Create(Player().HasEquips()[SpareSword])->Combat());
}

TEST_F(OwnedModelsTest, AListShowsWhatItsPickerLeavesInItsSortersOrderPageByPage) {
    StatusParamList<CharacterPack> list;
    StatusParamListMaker::MakePCList(list);
    const auto pageOf = [&](int page) {
        std::vector<int> ids;
        // The callback is also given null for the unused places of a last page, recorded here as
        // 0.
        list.GetPageItems(page, 2, [&](const auto& pack) { ids.push_back(pack ? pack->ID() : 0); });
        return ids;
    };
    EXPECT_EQ(list.Total(), 4);
    EXPECT_EQ(list.GetPageNum(2), 0) << "nothing is shown before Adjust";
    EXPECT_TRUE(pageOf(0).empty());

    list.Adjust(std::make_shared<ByIdDown>(), std::make_shared<Without>(std::vector{10003}));
    // Leaving out 10003 keeps three of four packs: two fill the first page and the third shares
    // the second with an empty place.
    EXPECT_EQ(list.GetPageNum(2), 2);
    EXPECT_EQ(pageOf(0), (std::vector{10004, 10002}));
    EXPECT_EQ(pageOf(1), (std::vector{10001, 0}));
    EXPECT_EQ(list.FindFromID(10003)->ID(), 10003) << "also what is not shown";
    // The unique id and the character id are different keys, but both must lead to the same pack.
    EXPECT_EQ(list.Find(list.FindFromID(10001)->HaveID()), list.FindFromID(10001));

    list.Adjust(std::make_shared<ByIdDown>(), std::make_shared<Without>(std::vector{10001, 10002, 10003, 10004}));
    // The total counts the whole list, even when the picker leaves nothing to show.
    EXPECT_EQ(list.Total(), 4);
    EXPECT_EQ(list.GetPageNum(2), 0);
    StatusParamListMaker::MakePCList(list);
    EXPECT_EQ(list.GetPageNum(2), 0) << "a new list waits for its Adjust";
}

TEST_F(OwnedModelsTest, AReloadByUniqueIdRereadsThatPackAlone) {
    StatusParamList<CharacterPack> list;
    StatusParamListMaker::MakePCList(list);
    std::string& answer = network->answers["api/user/charaandequip"];
    // Raises two characters to level 9 in the scripted answer by changing the last digit of each
    // match. Both must change, or reloading one could not be told from reloading all.
    for (const char* before : {R"("charaID": 10002, "level": 1)", R"("charaID": 10003, "level": 1)"}) {
        answer.replace(answer.find(before), std::string_view(before).size(),
                       std::string(before).replace(std::string_view(before).size() - 1, 1, "9"));
    }
    LoadPlayer();
    // The argument is the unique id, which is 2 for character 10002.
    list.Reload(2);
    EXPECT_EQ(list.FindFromID(10002)->Level(), 9);
    EXPECT_EQ(list.FindFromID(10003)->Level(), 1) << "not reloaded yet";
    list.Reload();
    EXPECT_EQ(list.FindFromID(10003)->Level(), 9);
}

} // namespace
