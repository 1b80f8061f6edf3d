/*
 * Checks how battle assets are asked for, shared between holders and given back, and how their
 * names turn into paths. The introduction tests drive an IntroResourceManager by hand: a Load
 * leaves a request pending, an update or step settles it, and the test then reads the holder and
 * the loader's Requests and Loaded tables. One test does the same with ABResourceManager in the
 * main scene, where it watches the bundles that are unloaded. The name tests need no scene, and
 * the last one follows a BattleObjectId through Dispose.
 */
#include "battle/core/resources/BattleResources.h"
#include "battle/core/buff/BuffSetting.h"
#include "battle/core/events/BattleEventer.h"
#include "battle/core/manager/BattleManager.h"
#include "engine/assets/PackedFormat.h"
#include "engine/assets/TextAsset.h"
#include "framework/assets/PackedBundles.h"
#include "support/ContentTest.h"
#include "support/MainSceneTest.h"

namespace Tamsel::Battle {
namespace {

class IntroductionLoader : public Testing::ContentTest {
protected:
    using Holder = ABResData<TextAsset>;

    IntroductionLoader() : owner(Node::Create("Owner")->AddComponent<BattleManager>()), loader(Ref<Component>(owner)) {}

    // Must stay above loader: members are initialised in the order of their declaration, and
    // loader is built from owner.
    Ref<BattleManager> owner;
    IntroResourceManager loader;
};

TEST_F(IntroductionLoader, HoldersOfOnePendingNameShareItsLoad) {
    const auto first = std::make_shared<Holder>();
    const auto second = std::make_shared<Holder>();
    int answers = 0;
    // The callback adds 1 only for a text that is not null, so the total of 2 below means that
    // both holders got a real object.
    loader.Load<TextAsset>("BattleParam.txt", first,
                           [&](const std::shared_ptr<TextAsset>& text) { answers += !!text; });
    loader.Load<TextAsset>("BattleParam.txt", second,
                           [&](const std::shared_ptr<TextAsset>& text) { answers += !!text; });
    EXPECT_FALSE(first->IsLoaded());
    EXPECT_EQ(loader.Requests.size(), 1U);

    Step();
    EXPECT_TRUE(first->Ready());
    EXPECT_TRUE(second->Ready());
    EXPECT_EQ(answers, 2);
    // Two holders were served by one request and the counter stands at 1, so it cannot be read as
    // the number of holders.
    EXPECT_EQ(loader.Loaded.at("IntroductionBattle/BattleParam").Counter, 1);

    const auto third = std::make_shared<Holder>();
    loader.Load<TextAsset>("BattleParam.txt", third, [&](const std::shared_ptr<TextAsset>&) { ++answers; });
    EXPECT_TRUE(third->Ready()) << "a loaded name arrives in the same call";
    EXPECT_EQ(answers, 3);

    // Set back to 0 so that a callback run by the repeated request would show.
    answers = 0;
    loader.Load<TextAsset>("BattleParam.txt", third, [&](const std::shared_ptr<TextAsset>&) { ++answers; });
    EXPECT_EQ(answers, 0) << "asking again for the name held does nothing";
}

TEST_F(IntroductionLoader, ALoadServesItsOwnNameNotWhatItsHoldersAskForSince) {
    const auto holder = std::make_shared<Holder>();
    // Both requests are made before any update, so two loads are pending for one holder when the
    // first is settled. The holder must end with the name it asked for last.
    loader.Load<TextAsset>("NoSuchThing.txt", holder);
    loader.Load<TextAsset>("BattleParam.txt", holder);
    loader.Update();
    EXPECT_FALSE(loader.Loaded.contains("IntroductionBattle/NoSuchThing")) << "a missing resource records nothing";
    EXPECT_EQ(loader.Loaded.at("IntroductionBattle/BattleParam").Counter, 1);
    EXPECT_TRUE(holder->Ready());
    EXPECT_EQ(holder->BundleName, "IntroductionBattle/BattleParam");

    const auto missing = std::make_shared<Holder>();
    // Tells the two questions apart: IsLoaded turns true once an answer has come, even a null one,
    // while Ready also needs an object.
    loader.Load<TextAsset>("NoSuchThing.txt", missing);
    loader.Update();
    EXPECT_TRUE(missing->IsLoaded()) << "a missing resource arrives as null";
    EXPECT_FALSE(missing->Ready());
}

TEST_F(IntroductionLoader, UnloadingTheLastHolderDropsTheObject) {
    const auto holder = std::make_shared<Holder>();
    const auto later = std::make_shared<Holder>();
    loader.Load<TextAsset>("BattleParam.txt", holder);
    loader.Update();
    // The text is already loaded, so this holder has it before the next line and no update is
    // needed in between.
    loader.Load<TextAsset>("BattleParam.txt", later);
    loader.Unload(holder);
    EXPECT_TRUE(holder->BundleName.empty());
    EXPECT_FALSE(holder->Ready());
    EXPECT_TRUE(loader.Loaded.contains("IntroductionBattle/BattleParam")) << "the holder that came later still uses it";
    loader.Unload(later);
    EXPECT_TRUE(loader.Loaded.empty());
}

using BundleLoader = Testing::MainSceneTest;

TEST_F(BundleLoader, AHolderThatLetGoBeforeItsLoadCameNeitherGetsItNorGivesItBackTwice) {
    ABResourceManager loader;
    const auto holder = std::make_shared<ABResData<Asset>>();
    const auto other = std::make_shared<ABResData<Asset>>();
    // A starting value to compare with, because the scene may have unloaded bundles of its own
    // before the test begins.
    const size_t unloaded = bundles->unloaded.size();
    loader.Load<Asset>(BuffSetting::AssetPath, holder);
    // Lets go before any step, while the load is still pending; the second holder then asks for
    // the same path.
    loader.Unload(holder);
    loader.Load<Asset>(BuffSetting::AssetPath, other);
    StepUntil([&] { return other->IsLoaded(); });
    // Goes on for three steps after the delivery, so that a late second release of the bundle
    // would still be seen.
    Step(3);
    EXPECT_TRUE(other->Ready());
    EXPECT_FALSE(holder->Resource) << "a load it no longer waits for is not given to it";
    EXPECT_EQ(bundles->unloaded.size(), unloaded) << "the bundle stays while the other holder uses it";
}

TEST(BattleResources, TheIntroductionDropsOnlyTheLastExtension) {
    // Of "Slime.script.txt" only ".txt" goes, and the introduction's folder is put in front. A
    // name without an extension just gets the folder.
    EXPECT_EQ(IntroResourceManager::FullName("Enemy/Slime.script.txt"), "IntroductionBattle/Enemy/Slime.script");
    EXPECT_EQ(IntroResourceManager::FullName("Battle/Buffsetting"), "IntroductionBattle/Battle/Buffsetting");
}

// The cut starts at the first dot of the last path part and stops at a '#', so
// "Hero.model#arm.left" becomes "Hero#arm.left". A dot in a folder's name is left alone.
TEST(BattleResources, AShippedNameWithExtensionsLeftNamesThePathWithout) {
    for (const auto& [name, path] : std::vector<std::pair<std::string_view, std::string_view>>{
             {"IntroductionBattle/Battle/Event/Lesson.script", "IntroductionBattle/Battle/Event/Lesson"},
             {"Battle/Event/Lesson.script.txt", "Battle/Event/Lesson"},
             {"Hero.model#arm.left", "Hero#arm.left"},
             {"Some.folder/Hero", "Some.folder/Hero"},
             {"Battle/Buffsetting", "Battle/Buffsetting"}}) {
        EXPECT_EQ(Engine::PackedFormat::PathOf(name), path) << name;
    }
}

TEST_F(IntroductionLoader, AScriptOfTheIntroductionLoadsThoughItsNameKeepsAnExtension) {
    const auto holder = std::make_shared<Holder>();
    loader.Load<TextAsset>("Battle/Event/Opening.script.txt", holder);
    loader.Update();
    ASSERT_TRUE(holder->Ready()) << "the shipped introduction script is read under its path without extensions";
    // The holder keeps the name with ".script", though the text was found under the path without
    // it; a comparison by BundleName has to use the longer form.
    EXPECT_EQ(holder->BundleName, "IntroductionBattle/Battle/Event/Opening.script");
}

TEST_F(IntroductionLoader, TheIntroductionsScriptRunsAndAMissingOneLeavesAPlainBattle) {
    // Set before the first LoadEvent, since the controllers in the loop are given no loader of
    // their own.
    owner->AssetBundleLoader = std::make_shared<IntroResourceManager>(Ref<Component>(owner));
    for (const auto& [name, runs] : {std::pair{"Opening", true}, std::pair{"NoSuchScript", false}}) {
        BattleEventerCtrl ctrl;
        ctrl.LoadEvent(name);
        EXPECT_FALSE(ctrl.Loaded()) << name;
        Step(4);
        // Loaded must turn true for the missing script too, or a battle waiting for it would never
        // start. Enable is what tells the two cases apart.
        EXPECT_TRUE(ctrl.Loaded()) << name << ": the battle's start waits for this";
        EXPECT_EQ(ctrl.Enable(), runs) << name;
        ctrl.Dispose();
    }
}

TEST(BattleResources, AnObjectIdIsTakenOnceAndAfreshAfterDispose) {
    BattleObjectId id;
    EXPECT_FALSE(id.Enable());
    const int first = id.ObjectId();
    EXPECT_EQ(id.ObjectId(), first);
    id.Dispose();
    EXPECT_FALSE(id.Enable());
    // Asks for a greater id and not for first + 1, as other objects may take ids in between.
    EXPECT_GT(id.ObjectId(), first) << "ids keep rising";
}

} // namespace
} // namespace Tamsel::Battle
