#include "framework/bundles/AssetBundleListStorage.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace {

using namespace KestroFW;

/// A list whose bundles each hold the one asset of their own name.
AssetBundleListPtr ListOf(const std::string& identity, const std::string& version, const Names& assets) {
    std::vector<AssetBundleInfo> bundles;
    for (const std::string& asset : assets) {
        bundles.push_back({.bundleName = identity + "/" + asset, .assetNames = {asset}, .size = 1});
    }
    return std::make_shared<AssetBundleList>(identity, "Android", version, std::move(bundles));
}

/// The map as every stored list's assets gives it, in the storage's order, the newest list last.
AssetBundleListStorage::AssetMap Rebuilt(const std::vector<AssetBundleListPtr>& stored, const AssetBundleList& newest) {
    AssetBundleListStorage::AssetMap assets;
    for (const AssetBundleListPtr& list : stored) {
        AssetBundleListStorage::AddAssets(*list, assets);
    }
    AssetBundleListStorage::AddAssets(newest, assets);
    return assets;
}

// Lists that come one after another, replace one another or lose their URL give the same map, in the same order, as
// one made afresh from what is stored, whatever path the update took to it.
TEST(ListStorageTest, EachUpdateGivesWhatTheStoredListsName) {
    std::set<std::string> inForce{"map", "battle", "title"};
    AssetBundleListStorage storage([&](const std::string& identity) {
        if (!inForce.contains(identity)) {
            throw std::invalid_argument(identity + " is not in force");
        }
        return "https://cdn/" + identity + "/";
    });
    const AssetBundleListPtr map1 = ListOf("map", "1", {"Isle", "Shared"});
    const AssetBundleListPtr battle1 = ListOf("battle", "1", {"Board", "Shared"});
    const AssetBundleListPtr title1 = ListOf("title", "1", {"Logo"});
    const AssetBundleListPtr map2 = ListOf("map", "2", {"Isle", "Coast"});
    const AssetBundleListPtr title2 = ListOf("title", "2", {"Logo", "Shared"});
    std::map<std::string, AssetBundleListPtr> byIdentity;
    std::vector<std::string> order;
    for (const auto& [list, drop] : std::vector<std::pair<AssetBundleListPtr, std::string>>{
             {map1, ""}, {battle1, ""}, {title1, ""}, {map2, ""}, {title2, "battle"}, {battle1, ""}}) {
        if (!drop.empty()) {
            inForce.erase(drop);
        } else {
            inForce.insert(list->identity);
        }
        if (!byIdentity.contains(list->identity)) {
            order.push_back(list->identity);
        }
        byIdentity[list->identity] = list;
        if (!drop.empty()) {
            std::erase(order, drop);
            byIdentity.erase(drop);
        }
        std::vector<AssetBundleListPtr> stored;
        for (const std::string& identity : order) {
            stored.push_back(byIdentity.at(identity));
        }
        const AssetBundleListStorage::AssetMap& assets = storage.Update(list);
        const AssetBundleListStorage::AssetMap expected = Rebuilt(stored, *list);
        ASSERT_EQ(assets.size(), expected.size()) << list->identity << " " << list->version;
        EXPECT_TRUE(std::equal(assets.begin(), assets.end(), expected.begin()))
            << list->identity << " " << list->version;
        EXPECT_EQ(&storage.Assets(), &assets);
    }
    EXPECT_EQ(storage.Assets().at("Shared"), "battle/Shared") << "the newest list takes an asset that two name";
    EXPECT_EQ(storage.Assets().at("Isle"), "map/Isle");
    EXPECT_EQ(storage.Assets().size(), 5u) << "Isle, Coast, Logo, Shared and Board";
    EXPECT_EQ(storage.GetAssetBundleUrl("battle/Board"), "https://cdn/battle/battle/Board");

    EXPECT_THROW(storage.Update(ListOf("review", "1", {"Page"})), std::invalid_argument);
    EXPECT_FALSE(storage.Assets().contains("Page")) << "a list that cannot be used changes nothing";
}

// A set given at once is taken as one by one: a new identity adds its assets, a stored one replaces its list's, and a
// refused list throws with those before it taken and those after it not.
TEST(ListStorageTest, ASetOfListsIsTakenAsOneByOneUpToARefusedOne) {
    AssetBundleListStorage storage([](const std::string& identity) {
        if (identity == "review") {
            throw std::invalid_argument("review is not in force");
        }
        return "https://cdn/" + identity + "/";
    });
    storage.Update(ListOf("map", "1", {"Isle", "Shared"}));
    const std::vector<AssetBundleListPtr> set{ListOf("battle", "1", {"Board", "Shared"}), ListOf("map", "2", {"Coast"}),
                                              ListOf("review", "1", {"Page"}), ListOf("title", "1", {"Logo"})};
    EXPECT_THROW(storage.Update(set), std::invalid_argument);
    EXPECT_EQ(storage.Assets().size(), 3u) << "Shared, Board and Coast";
    EXPECT_EQ(storage.Assets().at("Shared"), "battle/Shared");
    EXPECT_EQ(storage.Assets().at("Coast"), "map/Coast");
    EXPECT_FALSE(storage.Assets().contains("Isle")) << "the replaced list's assets go with it";
    EXPECT_FALSE(storage.Assets().contains("Logo")) << "nothing after the refused list is taken";
    EXPECT_EQ(storage.GetListByIdentity("map")->version, "2");
}

// Each bundle is fetched from the address that its list has now, and a bundle of a list replaced or dropped has none,
// whether the update indexed every list again or only a new one.
TEST(ListStorageTest, EachBundleIsFetchedFromItsListsAddressInForce) {
    std::map<std::string, std::string> addresses{
        {"map", "https://cdn/map/1/"}, {"battle", "https://cdn/battle/1/"}, {"title", "https://cdn/title/1/"}};
    AssetBundleListStorage storage([&](const std::string& identity) {
        if (!addresses.contains(identity)) {
            throw std::invalid_argument(identity + " is not in force");
        }
        return addresses.at(identity);
    });
    std::map<std::string, AssetBundleListPtr> stored;
    const auto update = [&](const AssetBundleListPtr& list, const Names& gone) {
        SCOPED_TRACE(list->identity + " " + list->version);
        storage.Update(list);
        stored[list->identity] = list;
        std::erase_if(stored, [&](const auto& entry) { return !addresses.contains(entry.first); });
        for (const auto& [identity, held] : stored) {
            for (const AssetBundleInfo& bundle : held->assetBundles) {
                EXPECT_EQ(storage.GetAssetBundleUrl(bundle.bundleName), addresses.at(identity) + bundle.bundleName);
            }
        }
        for (const std::string& bundle : gone) {
            EXPECT_THROW(storage.GetAssetBundleUrl(bundle), std::out_of_range) << bundle;
        }
    };
    update(ListOf("map", "1", {"Isle", "Shared"}), {});
    update(ListOf("battle", "1", {"Board"}), {});
    addresses["map"] = "https://cdn/map/2/";
    update(ListOf("title", "1", {"Logo"}), {});
    update(ListOf("map", "2", {"Isle", "Coast"}), {"map/Shared"});
    addresses.erase("battle");
    update(ListOf("title", "2", {"Logo", "Credits"}), {"battle/Board", "map/Shared"});
    addresses["battle"] = "https://cdn/battle/2/";
    update(ListOf("battle", "2", {"Board"}), {"map/Shared"});
}

} // namespace
