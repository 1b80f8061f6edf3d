/*
 * Checks that item and character icons get the right picture and that shared pictures are loaded
 * and released once. Users register with the distributor, Deliver applies the requests and steps
 * until the pictures have come, and the bundles of the fixture note what was requested and
 * unloaded. Those counts prove the sharing, because a sprite alone does not show how often it was
 * loaded. The last tests turn to status numbers and to the names and colours of traits.
 */
#include "app/main/GameMainManager.h"
#include "engine/render/Sprite.h"
#include "engine/ui/graphics/Image.h"
#include "framework/assets/PackedBundles.h"
#include "masterdata/MasterManager.h"
#include "masterdata/character/PCMasterItem.h"
#include "masterdata/enums/CharacterTraits.h"
#include "masterdata/enums/ElementEx.h"
#include "masterdata/enums/ItemCategory.h"
#include "masterdata/icons/ItemIconDistributor.h"
#include "masterdata/item/ItemID.h"
#include "masterdata/item/ItemsMasterItem.h"
#include "support/Masters.h"
#include "support/WindowTest.h"
#include "ui/icons/Marks.h"
#include "ui/icons/UIUtilIconSetting.h"
#include "ui/icons/characters/UICharaIcon.h"
#include "ui/icons/items/UIItemIcon.h"
#include "ui/status/UIStatusNumber.h"

#include <list>

namespace Tamsel {
namespace {

constexpr int Rowan = 10001;
constexpr int Maren = 10002;
const ItemID Gems = ItemID::Gem(GemCategory::Free);

// The smallest possible user of an icon: it registers itself when it is made and keeps the sprite
// it is given, so a null sprite means that none has arrived.
struct IconUser : Trackable, IItemIconRequestItem {
    explicit IconUser(Tamsel::ItemID shown) : item(shown) { ItemIconDistributor::Use(*this); }
    void SetIcon(std::shared_ptr<const Sprite> given) override { sprite = std::move(given); }
    std::optional<Tamsel::ItemID> ItemID() const override { return item; }

    // The type is written with its namespace because the member function ItemID hides the type's
    // name inside this struct.
    Tamsel::ItemID item;
    std::shared_ptr<const Sprite> sprite;
};

class IconsTest : public Testing::WindowTest {
protected:
    IconsTest() { Testing::UsePackedMasters(); }

    // Requests are applied first and then get six frames, since pictures do not arrive within the
    // call.
    void Deliver() {
        ItemIconDistributor::Apply();
        Step(6);
    }
    static bool IsShown(const Ref<Node>& root, std::string_view name) {
        return root->FindDescendant(name)->ActiveInHierarchy();
    }
    static std::string TextOf(const Ref<Node>& root, std::string_view name) {
        return root->FindDescendant(name)->GetComponent<Text>()->PlainText();
    }
};

TEST_F(IconsTest, BundleNamesArePadded) {
    // The width depends on the category: 7 becomes 007 for a machina, while 12 becomes 0012 for a
    // limit break item.
    EXPECT_EQ(ItemIconDistributor::GetBundleName({ItemCategory::GroupMachina, 7}), "GroupMachina/Machina007.png");
    EXPECT_EQ(ItemIconDistributor::GetBundleName({ItemCategory::LimitBreakItem, 12}), "LimitBreak/LimitBreak0012.png");
    EXPECT_EQ(ItemIconDistributor::GetBundleName({ItemCategory::StoreProduct, 3}), "Store/StoreProductIcon0003.png");
    // A key item has no picture of its own, which later tests use as an item that loads nothing.
    EXPECT_FALSE(ItemIconDistributor::GetBundleName(ItemID::KeyItem(1)));
}

TEST_F(IconsTest, EqualItemsShareOneLoadUntilTheLastLeaves) {
    IconUser first(Gems);
    Deliver();
    // The picture is already loaded, so the second user has it at once, without another Deliver.
    IconUser second(Gems);
    ASSERT_TRUE(first.sprite);
    EXPECT_EQ(second.sprite, first.sprite);

    ItemIconDistributor::Unuse(first);
    Deliver();
    // One request served both users, and nothing is unloaded while the second still holds the
    // picture.
    EXPECT_EQ(bundles->requested.size(), 1u);
    EXPECT_TRUE(bundles->unloaded.empty());

    ItemIconDistributor::Unuse(second);
    Deliver();
    EXPECT_EQ(bundles->unloaded.size(), 1u);
}

TEST_F(IconsTest, AFaceThatArrivesLateIsDroppedAndReleased) {
    IconUser user(ItemID::Character(Rowan));
    // The user leaves before the portrait has arrived and comes back with an item that has no
    // picture. The late portrait must not be handed to it, but has to be unloaded all the same.
    ItemIconDistributor::Unuse(user);
    user.item = ItemID::KeyItem(1);
    ItemIconDistributor::Use(user);
    Deliver();
    EXPECT_FALSE(user.sprite);
    EXPECT_EQ(bundles->unloaded.size(), 1u);
}

TEST_F(IconsTest, WaitingEndsForWhatWillNeverArrive) {
    IconUser symbol({ItemCategory::LimitBreakItem, Rowan});
    IconUser missing(ItemID::GrowthItem(987654));
    IconUser leaving(Gems);
    std::vector<RoutineHandle> waits;
    for (IconUser* user : {&symbol, &missing, &leaving}) {
        waits.push_back(Main().StartRoutine(ItemIconDistributor::WaitLoading(user)));
    }
    // The wait for a character's own symbol is over as soon as it starts, whereas the item with an
    // unknown id has to be tried first.
    EXPECT_FALSE(waits[0].IsRunning());
    EXPECT_TRUE(waits[1].IsRunning());

    // This wait ends because its user leaves, the one for the missing item because its load comes
    // to nothing.
    ItemIconDistributor::Unuse(leaving);
    Deliver();
    EXPECT_FALSE(waits[1].IsRunning());
    EXPECT_FALSE(waits[2].IsRunning());
}

TEST_F(IconsTest, EveryItemAndCharacterHasItsPicture) {
    // A list keeps its elements in place as it grows, so the users that registered themselves from
    // their constructors stay where they are.
    std::list<IconUser> users;
    for (const auto& row : MasterManager::Current().ItemsItem->ItemMaster) {
        // Characters' own symbols are pictured by their characters below; rows of such ids only lend names.
        if (const ItemID item(row->CategoryId, row->ItemId);
            !ItemIconDistributor::IsCharacterSymbol(item) && ItemIconDistributor::GetBundleName(item)) {
            users.emplace_back(item);
        }
    }
    for (const auto& row : MasterManager::Current().PCItem->PlayerCharacterMaster) {
        users.emplace_back(ItemID::Character(row->Id));
        users.emplace_back(ItemID(ItemCategory::LimitBreakItem, row->Id));
    }
    Deliver();
    for (const IconUser& user : users) {
        EXPECT_TRUE(user.sprite) << ItemIconDistributor::GetItemIconPath(user.item) << " " << user.item.ID();
    }
}

TEST_F(IconsTest, ACountOfOneShowsOnlyWhereAskedFor) {
    const Ref<Node> node = Make("Icon: {use: Icons/Item}");
    const auto icon = node->GetComponent<UIItemIcon>();
    icon->SetItemID(Gems);
    // A count of 1 is hidden by default and 2 is shown. The override brings out the 1, but never a
    // 0.
    for (const auto& [valid, count, shown] :
         {std::tuple{false, 1, false}, {false, 2, true}, {true, 1, true}, {true, 0, false}}) {
        icon->OverrideNumValid = valid;
        icon->SetNum(count);
        EXPECT_EQ(IsShown(node, "Count"), shown) << valid << count;
    }
    icon->SetItemID(std::nullopt);
    EXPECT_TRUE(IsShown(node, "Empty"));
}

TEST_F(IconsTest, ACharacterIconHoldsOnlyItsLatestPortrait) {
    const Ref<Node> node = Make("Icon: {use: Icons/Character}");
    const auto icon = node->GetComponent<UICharaIcon>();
    // A second user of the same portrait, which gives the sprite to compare with and must keep it
    // when the icon lets go.
    IconUser maren(ItemID::Character(Maren));
    icon->SetCharacter(Rowan, 0);
    EXPECT_EQ(TextOf(node, "Level"), "0");
    // The icon changes to Maren before Rowan's portrait has been delivered, so the earlier one
    // must not end up in the image.
    icon->SetSimple(Maren, 0, Rarity::SR, false);
    Deliver();
    EXPECT_EQ(node->Find("Portrait")->GetComponent<Image>()->GetSprite(), maren.sprite);
    EXPECT_FALSE(IsShown(node, "Element") || IsShown(node, "Role") || IsShown(node, "Level"));

    // Releasing twice would take the picture from its other user.
    node->SetActive(false);
    icon->Dispose();
    Deliver();
    // The one unload is Rowan's portrait; Maren's stays loaded for its other user, although the
    // icon was both deactivated and disposed.
    EXPECT_EQ(bundles->unloaded.size(), 1u);
}

TEST_F(IconsTest, NumbersCompareAgainstTheirFirstValue) {
    const Ref<Node> node = Make("Number: {use: Status/Number, UIStatusUpNumber: {baseStatus: Caption}}");
    const auto beside = node->GetComponent<UIStatusNumber>();
    beside->Init(100);
    // Against the first value of 100, 120 takes the positive colour and 80 the negative one.
    for (const auto& [value, color] : {std::pair{120, "Positive"}, {80, "Negative"}}) {
        beside->StartComparison(value);
        EXPECT_EQ(TextOf(node, "New"), std::to_string(value));
        EXPECT_EQ(node->FindDescendant("New")->GetComponent<Text>()->GetColor(), Main().CommonStatusColor()[color]);
    }
    beside->StartComparison(100);
    // An equal value is no change, so the comparison is hidden altogether.
    EXPECT_FALSE(IsShown(node, "Compared"));

    const auto inPlace = node->GetComponent<UIStatusUpNumber>();
    const auto label = node->Find("Caption")->GetComponent<Text>();
    const Color plain = label->GetColor();
    inPlace->Init(10);
    inPlace->StartComparison(7);
    // A second comparison starts before the first has ended. It must not take the coloured 7 for
    // the original, or EndDiff could not bring back the plain 10.
    inPlace->StartComparison(12);
    inPlace->EndDiff();
    EXPECT_EQ(label->PlainText(), "10");
    EXPECT_EQ(label->GetColor(), plain);
}

// The master data names and colours traits in its texts by the icon settings, which it cannot read itself.
TEST_F(IconsTest, TheMasterDataShowsTraitsAsTheIconSettingsDo) {
    const UIUtilIconSetting& icons = IconSettings();
    // Two empty texts would be equal as well, so the comparisons below mean something only once
    // the settings are known to hold a text.
    ASSERT_FALSE(icons.GetElementTxt(Element::Red).empty());
    for (const Element element : {Element::Red, Element::Green}) {
        EXPECT_EQ(EnumEx::GetName(element), icons.GetElementTxt(element));
        EXPECT_EQ(EnumEx::GetRichText(element), icons.GetElementRichText(element));
        EXPECT_EQ(EnumEx::GetImageFontFormat(element), icons.GetElementImageFontFormat(element));
        EXPECT_EQ(EnumEx::GetColor(element), icons.GetElementColor(element));
    }
    ASSERT_FALSE(icons.GetRoleText(CharacterRole::Healer).empty());
    EXPECT_EQ(EnumEx::GetName(CharacterRole::Healer), icons.GetRoleText(CharacterRole::Healer));
}

} // namespace
} // namespace Tamsel
