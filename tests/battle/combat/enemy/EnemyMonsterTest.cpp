#include "../CombatFixture.h"
#include "battle/combat/ai/EnemyAISequenceCtrl.h"
#include "battle/core/score/UnitScore.h"
#include "battle/presentation/enemy/EnemyDisplay.h"
#include "engine/assets/TextAsset.h"
#include "engine/scene/Template.h"
#include "masterdata/enums/CharacterTraits.h"
#include "support/ExpectedErrors.h"

#include <fmt/format.h>

#include <map>

namespace Tamsel::Battle::Combat::Testing {
namespace {

/// Enemy 5 has three forms on monsters 1, 2 and 3; enemy 6 one form with a rage row; enemy 7 a monster without a row.
constexpr const char* FormRows = R"(
EnemyMaster:
  columns: [EnemyId, ModeId, MonsterId, Element, Hp, Attack, DamageCut]
  rows: [[5, 1, 1, Red, 1000, 100, 10], [5, 2, 2, Blue, 2000, 200, 20], [5, 3, 3, Green, 3000, 300, 30],
         [6, 1, 1, None, 500, 50, 0], [7, 1, 9, None, 500, 50, 0]]
MonsterMaster:
  columns: [MonsterId, Name, SpineId]
  rows: [[1, First, 1], [2, Second, 2], [3, Third, 3]]
RaidBossSettingMaster: {EnemyId: 6, RageId: 1, BreakGain: 50}
)";

class EnemyMonsterTest : public CombatTest {
protected:
    void SetUp() override { Ready({{}}, FormRows); }
};

/// Hands out what it was given by path, when asked to finish; keeps count of what is held.
class StandInLoader final : public IBtlABResMgr {
public:
    using IBtlABResMgr::Load;
    // Queues the request without answering it. The path is kept in the holder's BundleName, where
    // Finish looks it up again, and the queue holds the holder weakly so that a pending request
    // does not keep it alive.
    void Load(const std::string& path, const ABResHolder& holder,
              Action<const std::shared_ptr<Asset>&> result) override {
        holder->BundleName = path;
        pending.emplace_back(holder, result);
        ++held;
    }
    // Leaves the queue as it is; whether a pending request is still answered depends on the holder
    // being alive.
    void Unload(const ABResHolder& holder) override {
        holder->ClearResource();
        --held;
    }
    void Dispose() override {}

    void Finish() {
        // The queue is swapped out before the loop because a result callback may start another
        // load. That load then lands in the new queue and waits for the next Finish, instead of
        // invalidating the iteration.
        for (auto& [weak, result] : std::exchange(pending, {})) {
            const ABResHolder holder = weak.lock();
            // The requester has let go of its holder, so nobody is left to receive the result.
            if (!holder) {
                continue;
            }
            const auto found = assets.find(holder->BundleName);
            const std::shared_ptr<Asset> asset = found == assets.end() ? nullptr : found->second;
            if (asset) {
                holder->SetAsset(asset);
            }
            // A path without an asset also counts as loaded and reports null. The flag is set
            // before the callback so that code called from it already sees this request as
            // finished.
            holder->Loaded = true;
            result(asset);
        }
    }

    std::map<std::string, std::shared_ptr<Asset>> assets;
    std::vector<std::pair<std::weak_ptr<ABResDataBase>, Action<const std::shared_ptr<Asset>&>>> pending;
    int held = 0;
};

TEST_F(EnemyMonsterTest, FormsFollowTheChainAndKeepTheirIdentity) {
    const std::shared_ptr<EnemyMonster> enemy = EnemyMonster::Create(5);
    EXPECT_EQ(enemy->UniqueID, 1);
    EXPECT_EQ(EnemyMonster::Create(6)->UniqueID, 2) << "ids are never reused";
    EXPECT_EQ(enemy->RemainLife(), 3);
    EXPECT_EQ(enemy->Name(), "First");
    // GoNextMode returns the row of the form that was left, here form 1, while the enemy itself is
    // already in form 2.
    EXPECT_EQ(enemy->GoNextMode()->ModeId, 1);
    EXPECT_EQ(enemy->RemainLife(), 2);
    EXPECT_EQ(enemy->Mode(), 2);
    EXPECT_EQ(enemy->Name(), "Second");
    EXPECT_EQ(enemy->BasicMHp(), 2000);
    EXPECT_EQ(enemy->UniqueID, 1);
    // From form 2 the first call reaches form 3 and the second runs off the end of the chain,
    // which clears Master.
    enemy->GoNextMode();
    enemy->GoNextMode();
    EXPECT_EQ(enemy->Master, nullptr);
    EXPECT_EQ(enemy->EnemyId(), -1);
    EXPECT_EQ(enemy->Element(), Tamsel::Element::None);
    EXPECT_EQ(enemy->Name(), "Third") << "the monster stays when no form follows";

    // A BreakGain of 50 is a percentage on top of the whole: 1 + 50 / 100 = 1.5. Enemy 5 has no
    // such row and gets the neutral factor 1.
    EXPECT_FLOAT_EQ(EnemyMonster::Create(6)->BlakeGain(), 1.5f);
    EXPECT_FLOAT_EQ(EnemyMonster::Create(5)->BlakeGain(), 1.0f);
    EXPECT_TRUE(EnemyMonster::Create(6)->EnableRageGauge());
}

TEST_F(EnemyMonsterTest, ASyncRecordPicksTheFormAndAnUnknownOneKeepsTheEntry) {
    const EnemySyncInfo third{.Mode = 3};
    const std::shared_ptr<EnemyMonster> synced = EnemyMonster::Create(5, &third);
    EXPECT_EQ(synced->Mode(), 3);
    EXPECT_EQ(synced->Name(), "Third");
    EXPECT_EQ(synced->BasicAtk(), 300);
    // Form 3 is the last of three, so no further form counts as a remaining life.
    EXPECT_EQ(synced->RemainLife(), 1);
    const EnemySyncInfo unknown{.Mode = 9};
    EXPECT_EQ(EnemyMonster::Create(5, &unknown)->Mode(), 1);
}

TEST_F(EnemyMonsterTest, AFormLoadsItsModelWithADisplayAndItsGraphAndANewFormLoadsAnew) {
    const auto loader = std::make_shared<StandInLoader>();
    manager->AssetBundleLoader = loader;
    // Monsters 1 and 2 get a model but just monster 1 gets a graph, which sets up the second
    // form's missing graph.
    for (const int id : {1, 2}) {
        auto model = std::make_shared<Template>();
        model->AddRoot(fmt::format("mons{}spine", id));
        loader->assets[fmt::format("Monster/Prefab/mons{}spine.prefab", id)] = model;
    }
    loader->assets["Monster/AI/mons1ai.script.txt"] = std::make_shared<TextAsset>(R"({"NodeID": 1, "Nodes": []})");

    const std::shared_ptr<EnemyMonster> enemy = EnemyMonster::Create(5);
    EXPECT_FALSE(enemy->Ready());
    EXPECT_FALSE(enemy->LoadFinished());
    loader->Finish();
    ASSERT_TRUE(enemy->Ready());
    EXPECT_EQ(enemy->Prefab->Owner().Name(), "mons1spine") << "a template without a display is given one";
    ASSERT_NE(enemy->AI, nullptr);
    const std::shared_ptr<EnemyAISequenceCtrl> first = enemy->AI;

    // The second form: its model arrives, its graph does not, and the old graph stays.
    enemy->GoNextMode();
    EnemyMonster::Create(enemy);
    EXPECT_FALSE(enemy->Ready()) << "not ready while the new model loads";
    // The model and the graph of the new form make two; had the first form's pair not been
    // unloaded, this would be 4.
    EXPECT_EQ(loader->held, 2) << "each load lets go of the one before";
    loader->Finish();
    ASSERT_TRUE(enemy->Ready());
    EXPECT_EQ(enemy->Prefab->Owner().Name(), "mons2spine");
    EXPECT_TRUE(enemy->LoadFinished());
    EXPECT_EQ(enemy->AI, first);

    EnemyMonster::UnloadRes(enemy);
    EXPECT_EQ(loader->held, 0);
    EXPECT_FALSE(enemy->LoadFinished()) << "nothing is held any more";
}

TEST_F(EnemyMonsterTest, AGraphThatDoesNotReadIsNamedAndLeavesTheEnemyWithoutSteps) {
    const auto loader = std::make_shared<StandInLoader>();
    manager->AssetBundleLoader = loader;
    loader->assets["Monster/AI/mons1ai.script.txt"] = std::make_shared<TextAsset>(R"({"NodeID": 1, "Nodes": [[[)");
    ::Testing::ExpectLoggedError("loading a graph (Monster/AI/mons1ai.script.txt)");
    const std::shared_ptr<EnemyMonster> enemy = EnemyMonster::Create(5);
    loader->Finish();
    EXPECT_TRUE(enemy->LoadFinished()) << "the wave does not wait for a graph that cannot be read";
    ASSERT_NE(enemy->AI, nullptr);
    EXPECT_FALSE(enemy->AI->Playing());
}

TEST_F(EnemyMonsterTest, MissingRowsAreNamed) {
    // Returns the exception's text, or an empty string if nothing was thrown, in which case the
    // searches below find nothing and fail.
    const auto message = [](int id) {
        try {
            EnemyMonster::Create(id);
        } catch (const std::out_of_range& error) {
            return std::string(error.what());
        }
        return std::string();
    };
    EXPECT_NE(message(42).find("[42]"), std::string::npos);
    // Enemy 7 does exist, so the id in the message is that of its missing monster 9.
    EXPECT_NE(message(7).find("[9]"), std::string::npos);
}

TEST_F(EnemyMonsterTest, TheGroupFindsOnlyItsOwnAndUnloadingDisposesTheGraph) {
    Wave({5, 6});
    EXPECT_EQ(manager->Enemys()->FindFromUniqueID(2), Enemy(1));
    EXPECT_EQ(manager->Enemys()->IndexOf(Enemy(1)), 1);
    // Keeps the enemy alive past Clear, so that the -1 below is about membership and not about a
    // null pointer.
    const std::shared_ptr<EnemyMonster> first = Enemy(0);
    manager->Enemys()->Clear();
    EXPECT_EQ(manager->Enemys()->FindFromUniqueID(1), nullptr);
    EXPECT_EQ(manager->Enemys()->IndexOf(first), -1);

    // Without a loader nothing arrives, and the enemy counts as loaded without a model.
    EXPECT_FALSE(first->Ready());
    EXPECT_TRUE(first->LoadFinished());
    first->AI = std::make_shared<EnemyAISequenceCtrl>(first);
    EnemyMonster::UnloadRes(first);
    EXPECT_NE(first->AI, nullptr) << "the references stay";
}

} // namespace
} // namespace Tamsel::Battle::Combat::Testing
