/*
 * Checks how store products become items to show, what a purchase credits to the player, and how
 * the result message and the product cell report it. StoreTest works against a test server: it
 * fills the two product tables, waits until purchasing is ready, then lists the products or buys
 * them. StoreResultTest and StoreCellTest need no purchase and build their items with Product, the
 * first over small inline tables and the second over the packed ones. Callbacks get copies of a
 * Flag that share one state, so a test can wait on the copy it kept.
 */
#include "devserver/core/Call.h"
#include "devserver/state/GiftBox.h"
#include "devserver/state/Inventory.h"
#include "engine/ui/graphics/Text.h"
#include "framework/Orvane.h"
#include "masterdata/enums/ItemCategory.h"
#include "outgame/gacha_shop/store/PurchaseItemCell.h"
#include "outgame/gacha_shop/store/PurchaseReady.h"
#include "outgame/gacha_shop/store/PurchaseUI.h"
#include "support/ContentTest.h"
#include "support/EngineTest.h"
#include "support/Masters.h"
#include "support/ServerTest.h"
#include "util/extensions/EnumEx.h"

namespace Tamsel::Shop {
namespace {

using namespace testing;
using KestroFW::Orvane;
using KestroFW::ProductInfo;
using KestroFW::PurchaseError;

class StoreTest : public Testing::ServerTest {
protected:
    StoreTest() {
        // Product 4 has no platform id, and its dispOrder of 0 would put it first, so a list that
        // begins with another product shows that it was dropped and not just sorted late. Products
        // 1 and 3 share dispOrder 2 to put a tie into the ordering.
        _server.OverrideTable("StoreProductMaster", R"([
            {"productId":1,"platformProductId":"gems.small.99","name":"Small"},
            {"productId":2,"platformProductId":"gems.large.499","name":"Large"},
            {"productId":3,"platformProductId":"gems.equal.199","name":"Equal"},
            {"productId":4,"platformProductId":"","name":"Unknown to the store"}])");
        _server.OverrideTable("StoreItemMaster", R"([
            {"productId":1,"compensationNum":10,"dispOrder":2},
            {"productId":2,"compensationNum":100,"dispOrder":1},
            {"productId":3,"compensationNum":20,"dispOrder":2},
            {"productId":4,"dispOrder":0}])");
        LogOn();
    }

    // Steps the engine until purchasing reports ready, then lets what follows settle. A failed
    // attempt leaves the flag unset, so only success fulfils the condition waited for.
    void GetReady() {
        const Flag heard;
        struct Listener : Trackable, KestroFW::IPurchaseReadyListener {
            explicit Listener(Flag flag) : flag(std::move(flag)) {}
            void OnPurchaseReady() override { flag.Set(); }
            void OnPurchaseReadyFailed(PurchaseError, const std::string&, KestroFW::OrvaneStatus) override {}
            Flag flag;
        } listener(heard);
        // The listener is in place before the attempt starts, so an answer cannot come while
        // nobody listens.
        Orvane::PurchaseReadyListener() = listener;
        Orvane::Purchase_AttemptReady();
        StepUntil([&] { return static_cast<bool>(heard); });
        Settle();
    }

    static std::vector<std::string> Names(const std::vector<PurchaseItem>& items) {
        std::vector<std::string> names;
        for (const PurchaseItem& item : items) {
            names.push_back(item.Name());
        }
        return names;
    }
};

TEST_F(StoreTest, ProductsShowInDisplayOrderWithoutThoseTheStoreOrTheirDescriptionLacks) {
    GetReady();
    std::vector<ProductInfo> products = Orvane::Purchase_ProductInfos().productInfos;
    ASSERT_EQ(products.size(), 4U);
    // Large has dispOrder 1. Small and Equal tie at 2 and keep the order in which the product list
    // gave them.
    EXPECT_THAT(Names(PurchaseReady::ToItems(products)), ElementsAre("Large", "Small", "Equal"));

    const std::vector<PurchaseItem> items = PurchaseReady::ToItems(products);
    // The tables hold no price of their own: the platform id ends in 499 and the price reads
    // $4.99. The gem count is the compensationNum of 100, and fields that the tables leave out
    // print as empty, false or 0.
    EXPECT_EQ(items[0].Price, "$4.99");
    EXPECT_EQ(items[0].GemNum(), 100);
    EXPECT_EQ(items[0].ToString(), "Name=Large, Caption=, Price=$4.99, IsRecommended=false, RamainingNum=0");

    // A description that is not JSON, or not of a product, costs that product alone.
    products[1].info = "{\"StoreItemMaster\": ";
    // The list is still in the order of the tables, so index 1 is Large and index 2 is Equal. With
    // both descriptions spoilt, Small at index 0 is what remains.
    products[2].info = "[1, 2]";
    EXPECT_THAT(Names(PurchaseReady::ToItems(products)), ElementsAre("Small"));
}

TEST_F(StoreTest, NothingToShowIsTheStoresOwnFailure) {
    GetReady();
    // The tables are emptied of showable products only after purchasing became ready, so the error
    // is about the list and not about a failed start.
    _server.OverrideTable("StoreProductMaster", R"([{"productId":4,"platformProductId":"","name":"Unknown"}])");
    _server.OverrideTable("StoreItemMaster", R"([{"productId":4}])");
    PurchaseReady ready;
    std::vector<std::string> heard;
    // Both callbacks write to one list. Matching it against a single error name therefore also
    // shows that no item list, not even an empty one, was delivered before it.
    ready.Start([&](std::vector<PurchaseItem> items) { heard.push_back(std::to_string(items.size())); },
                [&](PurchaseError error) { heard.push_back(EnumToString(error)); });
    StepUntil([&] { return !heard.empty(); });
    EXPECT_THAT(heard, ElementsAre("Store_Initialize_NoProductsAvailable"));
}

TEST_F(StoreTest, APassportIsCreditedWithItsFirstSetInTheGiftBoxAndAPackageAsItsContents) {
    _server.OverrideTable("StoreProductMaster", R"([
        {"productId":1,"platformProductId":"passport.month.499"},
        {"productId":2,"platformProductId":"bundle.start.199"}])");
    _server.OverrideTable("StoreItemMaster", R"([
        {"productId":1,"itemCategory":"Passport","itemId":15001,"itemNum":1},
        {"productId":2,"compensationNum":5,"itemCategory":"Package","itemId":16001,"itemNum":2}])");
    GetReady();
    // Returns what the player holds, in a fixed order that the indices below rely on: the
    // passport, the package, compensation gems, growth item 3001.
    const auto counts = [this] {
        std::vector<int> held;
        _server.AsPlayer([&](Server::Call& call) {
            for (const ItemID item : {ItemID(ItemCategory::Passport, 15001), ItemID(ItemCategory::Package, 16001),
                                      ItemID::Gem(GemCategory::Compensation), ItemID::GrowthItem(3001)}) {
                held.push_back(call.Mine<Server::Inventory>().Count(item));
            }
        });
        return held;
    };
    // Buys by the product's number in the tables, given as text, and not by its platform id. Only
    // the success callback sets the flag; a failure is reported under its error name.
    const auto buy = [this](const char* product) {
        const Flag done;
        Orvane::Purchase(
            "p", product, [done](auto&) { done.Set(); },
            [](auto&, PurchaseError error, auto&, auto) { ADD_FAILURE() << EnumToString(error); });
        StepUntil([&] { return static_cast<bool>(done); });
        Settle();
    };
    buy("1");
    // Counted between the two purchases, so that the differences below belong to the package
    // alone.
    const std::vector<int> before = counts();
    buy("2");
    const std::vector<int> after = counts();
    // The passport itself is held after its purchase, while its first set waits in the gift box.
    // The package is not held: its own count stays the same and its contents are added. Two
    // packages raise the growth item by 20, thus 10 for each, but the 5 compensation gems come
    // once for the purchase and are not doubled.
    EXPECT_GE(before[0], 1);
    EXPECT_THAT(std::vector({after[0] - before[0], after[1] - before[1], after[2] - before[2], after[3] - before[3]}),
                ElementsAre(0, 0, 5, 20));
    _server.AsPlayer([](Server::Call& call) {
        const auto& waiting = Server::GiftBox::Of(call).waiting;
        // The assertion guards the calls to front, which are undefined on an empty container. It
        // leaves only this lambda when it fails.
        ASSERT_THAT(waiting, Not(IsEmpty()));
        EXPECT_EQ(static_cast<const ItemID&>(waiting.front().item), ItemID::Gem(GemCategory::Free));
        EXPECT_EQ(waiting.front().item.ItemNum, 300);
    });
}

// Builds an item as the store would hand it over, but with nothing except what the message and the
// cell tests read. The master is created as a non-const object, so a test may cast away the const
// of the item's pointer and change it.
PurchaseItem Product(ItemCategory category, int itemId, int itemNum, int gems = 0) {
    PurchaseItem item;
    item.Info.StoreItemMaster = std::make_shared<StoreItemMaster>(
        StoreItemMaster{.CompensationNum = gems, .ItemCategory = category, .ItemId = itemId, .ItemNum = itemNum});
    return item;
}

class StoreResultTest : public Testing::EngineTest {};

TEST_F(StoreResultTest, TheResultListsWhatWasGivenAndWhereItWent) {
    Testing::UseMasters(R"(
ItemMaster:
  - {CategoryId: Gem, ItemId: 1001, Name: Paid Gems}
  - {CategoryId: Gem, ItemId: 1002, Name: Gems}
  - {CategoryId: Coin, ItemId: 2001, Name: Gold}
  - {CategoryId: GrowthItem, ItemId: 3001, Name: Crystal}
ItemPassportMaster: {ItemId: 15001, PassportId: 7}
ItemPassportSetMaster:
  - {PassportId: 7, SetId: 1, ItemCategory: Gem, ItemId: 1002, ItemNum: 300}
  - {PassportId: 7, SetId: 2, ItemCategory: Gem, ItemId: 1002, ItemNum: 30}
  - {PassportId: 7, SetId: 1, ItemCategory: Coin, ItemId: 2001, ItemNum: 9}
PackageItemMaster:
  - {PackageItemId: 16001, Index: 1, ItemCategory: Coin, ItemId: 2001, ItemNum: 5000}
  - {PackageItemId: 16001, Index: 2, ItemCategory: GrowthItem, ItemId: 3001, ItemNum: 10}
)");
    using enum ItemCategory;
    // The compensation gems lead the list of what was granted, and a package follows with its
    // contents in the order of Index. A passport lists its set 1 alone, 300 gems and 9 gold, so
    // the 30 gems of set 2 do not appear. Without gems nothing precedes the gift box heading
    // except its two line breaks. A count of 0 gives no line, and a plain coin product without
    // gems gives no message at all.
    const std::pair<PurchaseItem, std::string> cases[] = {
        {Product(Package, 16001, 1, 300),
         "以下のアイテムが付与されました\nPaid Gems(有償) x300\nGold x5000\nCrystal x10"},
        {Product(Passport, 15001, 1), "\n\n以下のアイテムがプレゼントに送られました\nGems(無償) x300\nGold x9"},
        // A passport that the tables lack lists nothing under its heading.
        {Product(Passport, 15999, 1, 1),
         "以下のアイテムが付与されました\nPaid Gems(有償) x1\n\n以下のアイテムがプレゼントに送られました"},
        {Product(Gem, 1002, 20, 50), "以下のアイテムが付与されました\nPaid Gems(有償) x50\nGems(無償) x20"},
        {Product(Gem, 1001, 0, 50), "以下のアイテムが付与されました\nPaid Gems(有償) x50"},
        {Product(Coin, 2001, 4), ""},
    };
    for (const auto& [item, message] : cases) {
        EXPECT_EQ(PurchaseUI::BuyResultMessage(item), message) << item.ItemId();
    }
}

class StoreCellTest : public Testing::ContentTest {
protected:
    StoreCellTest() { Testing::UsePackedMasters(); }

    // Collects the texts of active nodes only, as the search leaves out inactive ones unless told
    // otherwise. A label that the cell hides therefore counts as not shown.
    static std::vector<std::string> Shown(const Engine::Ref<ItemCell>& cell) {
        std::vector<std::string> texts;
        for (const auto& text : cell->Owner().GetComponentsInChildren<Engine::Text>()) {
            texts.push_back(text->PlainText());
        }
        return texts;
    }
};

// A limited product says how many are left and a marked one why it is marked; an unlimited, unmarked one says neither.
TEST_F(StoreCellTest, ALimitedProductSaysHowManyAreLeftAndAMarkedOneWhy) {
    const Engine::Ref<ItemCell> cell = Make<ItemCell>("Cell: {use: Store/ProductCell}");
    PurchaseItem item = Product(ItemCategory::Gem, 1002, 0, 100);
    item.Info.RemainNum = 2;
    std::const_pointer_cast<StoreItemMaster>(item.Info.StoreItemMaster)->LimitType = StoreItemLimitType::Daily;
    std::const_pointer_cast<StoreItemMaster>(item.Info.StoreItemMaster)->RecommendType = RecommendType::Once;
    cell->Set(item, [](const PurchaseItem&) {});
    EXPECT_THAT(Shown(cell), IsSupersetOf(std::vector<std::string>{"残り2個", "1回限定"}));

    // The same cell is set a second time, so it has to take back the labels of the first.
    // RemainNum is still 2, which means that the limit type alone decides whether the number left
    // is told.
    std::const_pointer_cast<StoreItemMaster>(item.Info.StoreItemMaster)->LimitType = StoreItemLimitType::Infinite;
    std::const_pointer_cast<StoreItemMaster>(item.Info.StoreItemMaster)->RecommendType = RecommendType::None;
    cell->Set(item, [](const PurchaseItem&) {});
    // Searching for the beginning of the label catches it with whatever number follows.
    EXPECT_THAT(Shown(cell), Not(Contains(HasSubstr("残り"))));
    EXPECT_THAT(Shown(cell), Not(Contains("1回限定")));
}

} // namespace
} // namespace Tamsel::Shop
