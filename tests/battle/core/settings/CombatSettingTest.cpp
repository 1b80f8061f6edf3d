/*
 * Checks the tables that turn a link's length into a percentage, and the attack, heal, critical
 * and element formulas of the combat settings. A table is filled either straight from bytes or
 * through a loader that stands in for the battle's own and answers at once. CombatSetting then
 * multiplies the percentage of the table it was given by its own ratios.
 */
#include "battle/core/settings/CombatSetting.h"

#include "battle/core/manager/BattleManager.h"
#include "masterdata/enums/CharacterTraits.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>

#include <string>

namespace Tamsel::Battle {
namespace {

// Takes ints so that values such as 0xff can be listed without a cast, and appends them one by one
// so that zero bytes are kept; a string built from a plain literal would end at the first zero.
std::string Bytes(std::initializer_list<int> values) {
    std::string bytes;
    for (const int value : values) {
        bytes.push_back(static_cast<char>(value));
    }
    return bytes;
}

// Two bytes make an entry, the low one first: 0x2c, 0x01 is 0x012c = 300, and 0xff, 0xff is -1
// because the value is signed.
TEST(LinkRatioMaster, ReadsLittleEndianSignedPercentsByLinkLength) {
    LinkRatioMaster table("LinkRatioMaster");
    EXPECT_EQ(table.Path, "PC/LinkRatioMaster.bytes");
    ASSERT_TRUE(table.Load(Bytes({0x64, 0x00, 0x78, 0x00, 0x96, 0x00})));
    EXPECT_EQ(table[0], 100);
    EXPECT_EQ(table[1], 120);
    EXPECT_EQ(table[2], 150);
    EXPECT_EQ(table[9], 150) << "past the end the last entry holds";
    // 100 is both the first entry and what a table without data returns, so this result alone does
    // not tell which of the two a negative index reads.
    EXPECT_EQ(table[-1], 100);

    ASSERT_TRUE(table.Load(Bytes({0x2c, 0x01, 0xff, 0xff, 0x07})));
    ASSERT_EQ(table.Datas()->size(), 2u) << "a trailing odd byte is no entry";
    EXPECT_EQ(table[0], 300);
    EXPECT_EQ(table[1], -1);
}

TEST(LinkRatioMaster, ATableWithoutAWholeEntryIsNone) {
    LinkRatioMaster table("LinkRatioFeverMaster");
    ASSERT_TRUE(table.Load(Bytes({0x78, 0x00})));
    // Data too short for one entry discards the 120 loaded before, and lookups then return 100. A
    // null asset, further down, also fails but keeps the old entries.
    EXPECT_FALSE(table.Load(Bytes({0x78})));
    EXPECT_FALSE(table.Datas().has_value());
    EXPECT_EQ(table[3], 100);

    ASSERT_TRUE(table.Load(Bytes({0x78, 0x00})));
    EXPECT_FALSE(table.Load(std::shared_ptr<const TextAsset>()));
    EXPECT_EQ(table[0], 120) << "a missing asset leaves the table as it was";
}

/// A loader that hands over the files it was given at once, and nothing for any other path.
class FileLoader final : public IBtlABResMgr {
public:
    using IBtlABResMgr::Load;
    // Fills the holder before calling result, so a callback that looks at the holder finds it
    // complete. A path that is not in files still ends as Loaded, with a null asset, and it is
    // left to the receiver to treat that as a failure.
    void Load(const std::string& path, const ABResHolder& holder,
              Action<const std::shared_ptr<Asset>&> result) override {
        const auto found = files.find(path);
        const std::shared_ptr<Asset> asset =
            found == files.end() ? nullptr : std::make_shared<TextAsset>(found->second);
        holder->SetAsset(asset);
        holder->BundleName = path;
        holder->Loaded = true;
        result(asset);
    }
    void Unload(const ABResHolder& holder) override { holder->ClearResource(); }
    void Dispose() override {}

    std::map<std::string, std::string> files;
};

using LinkRatioLoading = Testing::EngineTest;

TEST_F(LinkRatioLoading, TheTablesComeThroughTheBattlesLoader) {
    const auto manager = Engine::Node::Create("Battle")->AddComponent<BattleManager>();
    auto loader = std::make_shared<FileLoader>();
    loader->files["PC/LinkRatioMaster.bytes"] = Bytes({0x64, 0x00, 0x96, 0x00});
    // Init takes no loader, so the table has to reach this one through the BattleManager; it must
    // be set, with its files, before Init runs.
    manager->AssetBundleLoader = loader;

    const auto normal = std::make_shared<LinkRatioMaster>("LinkRatioMaster");
    normal->Init();
    EXPECT_TRUE(normal->Ready());
    EXPECT_FALSE(normal->Invalid);
    EXPECT_EQ((*normal)[1], 150);

    const auto fever = std::make_shared<LinkRatioMaster>("LinkRatioFeverMaster");
    fever->Init();
    EXPECT_TRUE(fever->Invalid) << "a missing file";
    EXPECT_EQ((*fever)[4], 100);
}

TEST(CombatSetting, RatesFollowTheTableInForce) {
    Setting::Battle::CombatSetting combat;
    EXPECT_FLOAT_EQ(combat.CalcAttackRate(7), 1.0f);
    EXPECT_FLOAT_EQ(combat.CalcHealRate(7), 0.5f);

    auto table = std::make_shared<LinkRatioMaster>("LinkRatioMaster");
    table->Load(Bytes({0x64, 0x00, 0x78, 0x00, 0x96, 0x00}));
    combat.SetLinkMaster(table);
    combat._atkSetting.BypassRatio = 2;
    // Entry 1 is 120 percent, so the attack rate is 1.2 x 2 = 2.4; entry 2 is 150 percent, so the
    // heal rate is 1.5 x 0.5 = 0.75.
    EXPECT_FLOAT_EQ(combat.CalcAttackRate(1), 2.4f);
    EXPECT_FLOAT_EQ(combat.CalcHealRate(2), 0.75f);

    // This drops the last owner: the combat setting does not keep the table alive, so whoever
    // calls SetLinkMaster has to. The rate falls back to 1.0 x 2.
    table.reset();
    EXPECT_FLOAT_EQ(combat.CalcAttackRate(1), 2.0f) << "a table that is gone rates like none";
}

TEST(CombatSetting, CriticalFormulasTruncateInIntegers) {
    Setting::Battle::CombatSetting combat;
    EXPECT_EQ(combat.CalcCriticalRatio(100, 100), 250);
    EXPECT_EQ(combat.CalcCriticalRatio(39, 100), 90);
    // An integer quotient drops the remainder: with a divisor of 60, for example, 150 gives 2
    // instead of 2.5 and 59 gives 0.
    EXPECT_EQ(combat.CalcCriticalScale(150, 1), 2);
    EXPECT_EQ(combat.CalcCriticalScale(59, 1), 0);

    // A threshold of 0 gives 0 for both formulas rather than a division by zero.
    combat._criticalSetting._RatioThreshold = 0;
    combat._criticalSetting._ScaleThreshold = 0;
    EXPECT_EQ(combat.CalcCriticalRatio(100, 100), 0);
    EXPECT_EQ(combat.CalcCriticalScale(150, 1), 0);
}

TEST(ElementSetting, RelationsAndTheirRatios) {
    using Setting::ElementRelation;
    Setting::ElementSetting elements;
    // A row pairs an element with the one it is weak to. The attack comes first in GetRelation:
    // Blue on Red is Strong because Red's entry is Blue, and Red on Blue is Weak because the
    // attacker's own entry names the target.
    elements._weakSet = {{Element::Red, Element::Blue}};
    EXPECT_EQ(elements.GetRelation(Element::Blue, Element::Red), ElementRelation::Strong);
    EXPECT_EQ(elements.GetRelation(Element::Red, Element::Blue), ElementRelation::Weak);
    EXPECT_EQ(elements.GetRelation(Element::Green, Element::Red), ElementRelation::None);
    EXPECT_EQ(elements.GetRelation(Element::None, Element::Green), ElementRelation::Strong)
        << "a missing entry reads as None, which matches an attack of None";
    // Strong takes the "week" ratio and Weak the "strong" one; the values are right.
    EXPECT_FLOAT_EQ(elements.GetDamageRatio(Element::Blue, Element::Red), 1.3f);
    EXPECT_FLOAT_EQ(elements.GetDamageRatio(Element::Red, Element::Blue), 0.5f);
    EXPECT_FLOAT_EQ(elements.GetDamageRatio(Element::Green, Element::Red), 1.0f);

    // Two rows for the same element can be stored; the conflict surfaces as an exception when that
    // element is looked up.
    Setting::ElementSetting twice;
    twice._weakSet = {{Element::Red, Element::Blue}, {Element::Red, Element::Green}};
    EXPECT_THROW(twice.GetWeak(Element::Red), std::invalid_argument);
}

} // namespace
} // namespace Tamsel::Battle
