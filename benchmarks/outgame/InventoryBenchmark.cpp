/*
 * Times the opening of an equipment inventory, from constructing its model to reading the sorted
 * and filtered list. Master tables, login and the player's pieces are set up once, while a new
 * model is made in each iteration. Between openings the pieces are refreshed with the clock
 * stopped. The length of the list is checked each time, so a run that lists too few pieces is
 * reported as an error.
 */
#include "app/main/GameMainManager.h"
#include "engine/scene/Runtime.h"
#include "outgame/equipment/inventory/InventoryModel.h"
#include "support/Masters.h"
#include "support/ScriptedNetwork.h"
#include "userdata/models/PossessorCharacter.h"
#include "userdata/models/PossessorEquipment.h"
#include "userdata/operations/Answers.h"

#include <benchmark/benchmark.h>

namespace Tamsel {

namespace {

// Budget: 0.5 s, for opening an inventory of that many pieces of equipment: every tab's list made from the player's
// data, and the equipment sorted by combat power and filtered as the first frame shows it.
void OpenInventory(benchmark::State& state) {
    const int pieces = static_cast<int>(state.range(0));
    Runtime runtime;
    // This text is used as it stands and not passed through fmt::format, so its braces are single.
    Testing::UseMasters(R"(
EquipItemMaster: {repeat: 100, EquipItemId: $n, Role: Attacker}
EquipItemLimitLevelMaster: {repeat: 3, LimitBreak: $n, LimitLevel: =10*$n}
AbilityMaster: {repeat: 100, AbilityId: $n, Kind: Passive}
AbilityWorkMaster: {repeat: 100, AbilityId: $n, Level: 1, ActionId1: 1}
AbilityActMaster: {ActionId: 1, Caption: Raises own attack.})");
    const Ref<GameMainManager> main = Node::Create("Main")->AddComponent<GameMainManager>();
    main->SetNetworkManager(std::make_shared<Testing::ScriptedNetwork>());
    StartDetached(main->LoadUserStatus());
    UserData::UpdatePCsResponse owned;
    for (int id = 1; id <= pieces; ++id) {
        // Kinds repeat after 100 ids, so 500 pieces hold five of each kind, with levels from 1 to
        // 30. Piece 130 is of kind 31 with level 11, Hp 230 and Atk 180.
        owned.Equips.push_back(std::make_shared<UserEquipItem>(UserEquipItem{.UniqueID = id,
                                                                             .EquipID = 1 + id % 100,
                                                                             .Level = static_cast<uint8_t>(1 + id % 30),
                                                                             .LimitBreak = 1,
                                                                             .Hp = 100 + id % 400,
                                                                             .Atk = 50 + id % 200}));
    }
    owned.Apply(*main->UserData());
    // Done once, before the loop: the owned pieces are shared by all iterations, and just the
    // inventory model is new in each.
    PossessorEquipment::Instance().Reset();
    PossessorCharacter::Instance().Reset();
    for (auto _ : state) {
        Inventory::InventoryModel model;
        model.SetSortType(EquipmentSortType::CombatPower);
        // The masters give each kind the Attacker role, so the filter has to test the pieces but
        // should drop none. The check below depends on this; another role in the table would make
        // it fail.
        model.SetFilterTypes(std::vector{EquipmentFilterType::RoleAttacker});
        if (std::ssize(model.Equipment()->DisplayItemList()) != pieces) {
            state.SkipWithError("The inventory did not list every piece.");
        }
        state.PauseTiming();
        for (const auto& piece : PossessorEquipment::Instance().Equipments()) {
            piece->Refresh();
        }
        // The model goes out of scope after this line, so its destruction is part of the measured
        // time.
        state.ResumeTiming();
    }
}
BENCHMARK(OpenInventory)->Arg(500)->ArgName("pieces")->Unit(benchmark::kMillisecond);

} // namespace

} // namespace Tamsel
