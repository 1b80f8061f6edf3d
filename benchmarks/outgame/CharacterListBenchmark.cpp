/*
 * Times the refresh of the character selector's list, sorted by combat power and filtered, for
 * growing numbers of owned characters. The setup goes from master tables to a scripted login, then
 * to generated player data, and last to the owned models that the selector reads. The timed loop
 * repeats just the refresh, with the characters' data refreshed beforehand, off the clock, in the
 * cold runs.
 */
#include "app/main/GameMainManager.h"
#include "engine/scene/Runtime.h"
#include "outgame/party/editor/CharacterSelector.h"
#include "support/Masters.h"
#include "support/ScriptedNetwork.h"
#include "userdata/models/PossessorCharacter.h"
#include "userdata/models/PossessorEquipment.h"
#include "userdata/operations/Answers.h"

#include <benchmark/benchmark.h>

namespace Tamsel {

namespace {

// Budget: within a frame of 33 ms for every owned character, for the party editor's carousel that sorts and filters
// all of them at each change of the setting. "cold" reads the characters' stats afresh, as the first sort after the
// player data has changed does.
void SortAndFilterCharacterList(benchmark::State& state) {
    const int characters = static_cast<int>(state.range(0));
    const bool cold = state.range(1) != 0;
    Runtime runtime;
    // The text goes through fmt::format to receive the number of characters, so literal braces are
    // doubled and the single pair after the first `repeat:` is the placeholder.
    Testing::UseMasters(fmt::format(R"(
PlayerCharacterMaster: {{repeat: {}, Id: $n, Element: Red, MainRole: Attacker}}
EquipItemMaster: {{repeat: 100, EquipItemId: $n}}
AbilityMaster: {{repeat: 100, AbilityId: $n, Kind: Passive}}
AbilityWorkMaster: {{repeat: 100, AbilityId: $n, Level: 1, ActionId1: 1}}
AbilityActMaster: {{ActionId: 1, Caption: Raises own attack.}})",
                                    characters));
    const Ref<GameMainManager> main = Node::Create("Main")->AddComponent<GameMainManager>();
    // Set before LoadUserStatus is started, so that the routine finds the scripted network already
    // in place.
    main->SetNetworkManager(std::make_shared<Testing::ScriptedNetwork>());
    StartDetached(main->LoadUserStatus());
    UserData::UpdatePCsResponse owned;
    for (int id = 1; id <= characters; ++id) {
        // The remainders spread the stats so that the sort has work to do, and keep the level
        // between 1 and 60, which fits a uint8_t. Character 125 gets level 6, Hp 625 and Atk 225.
        owned.PCs.push_back(std::make_shared<UserCharacter>(
            UserCharacter{.UniqueID = id,
                          .CharaID = id,
                          .Level = static_cast<uint8_t>(1 + id % 60),
                          .Rarity = static_cast<Rarity>(id % 5),
                          .EquipSlotNum = 1,
                          .Hp = 500 + id % 700,
                          .Atk = 100 + id % 300,
                          .EquipSlot = std::make_shared<EquipSlot>(EquipSlotDatas{{id}})}));
        // Character and piece name each other: the slot above holds the piece's UniqueID, and
        // EquipedCharaID here is the character's id. Change both together, or the two sides
        // disagree.
        owned.Equips.push_back(std::make_shared<UserEquipItem>(
            UserEquipItem{.UniqueID = id, .EquipID = 1 + id % 100, .EquipedCharaID = id}));
    }
    owned.Apply(*main->UserData());
    // Reset only after Apply, so that the owned models start from the data just applied.
    PossessorEquipment::Instance().Reset();
    PossessorCharacter::Instance().Reset();
    Party::CharacterSelectorModel model;
    const std::vector<Sort::CharacterFilterType> filters = {
        Sort::CharacterFilterType::Rarity4, Sort::CharacterFilterType::Rarity5, Sort::CharacterFilterType::ElementRed};
    model.SetSortType(Sort::CharacterSortType::CombatPower);
    model.SetFilterTypes(filters);
    for (auto _ : state) {
        // The refreshing itself happens with the clock stopped, so a cold run is charged for
        // reading the stats again inside RefreshList, not for RefreshData.
        if (cold) {
            state.PauseTiming();
            for (const auto& character : PossessorCharacter::Instance().Characters()) {
                character->RefreshData();
            }
            state.ResumeTiming();
        }
        model.RefreshList();
        benchmark::DoNotOptimize(model.ListAdapter->DisplayItemList().size());
    }
}
// The product of three sizes and two modes gives six runs.
BENCHMARK(SortAndFilterCharacterList)
    ->ArgsProduct({{125, 500, 2000}, {0, 1}})
    ->ArgNames({"characters", "cold"})
    ->Unit(benchmark::kMillisecond);

} // namespace

} // namespace Tamsel
