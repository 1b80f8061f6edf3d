/*
 * Times the rebuilding of the owned character and equipment models from player data that stays the
 * same. The masters, the scripted login and the data are prepared once, and each iteration then
 * resets both collections. In half of the runs it also reads the stats of all models, so the
 * difference between the two modes shows what those first reads cost.
 */
#include "app/main/GameMainManager.h"
#include "engine/scene/Runtime.h"
#include "support/Masters.h"
#include "support/ScriptedNetwork.h"
#include "userdata/models/PossessorCharacter.h"
#include "userdata/models/PossessorEquipment.h"
#include "userdata/operations/Answers.h"

#include <benchmark/benchmark.h>

namespace Tamsel {

namespace {

// With 500 characters this gives 2,000 pieces, of which 500 are worn.
constexpr int EquipmentPerCharacter = 4;

// Budget: under 30 ms for 500 characters, and in step with their number.
void RebuildOwnedModels(benchmark::State& state) {
    const int characters = static_cast<int>(state.range(0));
    Runtime runtime;
    Testing::UseMasters(fmt::format(R"(
PlayerCharacterMaster: {{repeat: {}, Id: $n}}
EquipItemMaster: {{repeat: 100, EquipItemId: $n}}
AbilityMaster: {{repeat: 100, AbilityId: $n, Kind: Passive}}
AbilityWorkMaster: {{repeat: 100, AbilityId: $n, Level: 1, ActionId1: 1}}
AbilityActMaster: {{ActionId: 1, Caption: Raises own attack.}})",
                                    characters));

    const Ref<GameMainManager> main = Node::Create("Main")->AddComponent<GameMainManager>();
    main->SetNetworkManager(std::make_shared<Testing::ScriptedNetwork>());
    StartDetached(main->LoadUserStatus());
    UserData::UpdatePCsResponse owned;
    // Every character wears the piece of its own number.
    for (int id = 1; id <= characters; ++id) {
        // The slot holds the UniqueID of a piece that the next loop makes, so that loop must reach
        // at least as many ids as there are characters.
        owned.PCs.push_back(std::make_shared<UserCharacter>(UserCharacter{
            .CharaID = id, .EquipSlotNum = 1, .EquipSlot = std::make_shared<EquipSlot>(EquipSlotDatas{{id}})}));
    }
    for (int id = 1; id <= characters * EquipmentPerCharacter; ++id) {
        // One number from 1 to 100 picks both the equipment and its ability, and each of those
        // tables repeats 100 rows. Piece 250 is of kind 51.
        const int kind = 1 + id % 100;
        // Mirrors the slots above: ids up to the number of characters name their wearer, and the
        // rest carry 0. Among 500 characters, piece 500 belongs to character 500 and piece 501 has
        // none.
        owned.Equips.push_back(
            std::make_shared<UserEquipItem>(UserEquipItem{.UniqueID = id,
                                                          .EquipID = kind,
                                                          .Ability = std::make_shared<HasAbilityInfo>(kind),
                                                          .EquipedCharaID = id <= characters ? id : 0}));
    }
    owned.Apply(*main->UserData());

    const bool readsStats = state.range(1) != 0;
    for (auto _ : state) {
        // The resets are inside the timed loop because they are the work being measured. They also
        // make the reads below first reads again in each iteration.
        PossessorEquipment::Instance().Reset();
        PossessorCharacter::Instance().Reset();
        if (readsStats) {
            // What a list of them shows: full stats and combat power, which the models work out on first read.
            int total = 0;
            for (const auto& character : PossessorCharacter::Instance().Characters()) {
                total += character->FullStatus().Atk + character->FullTotalStatus();
            }
            for (const auto& equipment : PossessorEquipment::Instance().Equipments()) {
                total += equipment->TotalStatus();
            }
            // Keeps the compiler from dropping the sum, and with it the reads it is made of.
            benchmark::DoNotOptimize(total);
        }
    }
}
// Three sizes, each with and without the reading of stats, make six runs. Comparing the sizes
// shows whether the time stays in step with the number of characters.
BENCHMARK(RebuildOwnedModels)
    ->ArgsProduct({{125, 500, 2000}, {0, 1}})
    ->ArgNames({"characters", "stats"})
    ->Unit(benchmark::kMillisecond);

} // namespace

} // namespace Tamsel
