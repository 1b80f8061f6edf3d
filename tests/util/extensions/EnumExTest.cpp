/*
 * Checks how annotations on enum members are read and searched, and pins some of the numbers
 * behind the members. EnumEx looks an annotation up by category and converts it to the type asked
 * for, or goes from the value back to the member. EnumExtensions is stricter and takes no
 * category.
 */
#include "util/extensions/EnumEx.h"

#include "masterdata/enums/AbilityEnums.h"
#include "masterdata/enums/BattleOutcomeEnums.h"
#include "masterdata/enums/BuffEnums.h"
#include "masterdata/enums/CharacterTraits.h"
#include "masterdata/enums/ItemCategory.h"
#include "masterdata/enums/PanelEnums.h"
#include "masterdata/enums/ResultCode.h"
#include "masterdata/enums/SystemEnums.h"

#include <gtest/gtest.h>

namespace Tamsel {
namespace {

TEST(EnumExTest, AnnotationsAreReadByCategoryAndConverted) {
    EXPECT_EQ(EnumEx::GetValue<std::string>(ItemCategory::Gem, "Name"), "課金石");
    EXPECT_EQ(EnumEx::GetValue<int>(Element::Yerrow, "Element"), 8);
    // The same annotation can be read as a number or as text.
    EXPECT_EQ(EnumEx::GetValue<std::string>(Element::Yerrow, "Element"), "8");
    EXPECT_TRUE(EnumEx::GetValue<bool>(GroupMachinaBonusType::Hp, "Status"));
    // With no annotation to find, text comes back empty, while the number asked for below throws
    // instead of becoming 0.
    EXPECT_EQ(EnumEx::GetValue<std::string>(Element::Red), "");
    EXPECT_THROW(EnumEx::GetValue<int>(Element::Red, "Name"), std::invalid_argument);
}

TEST(EnumExTest, AMemberIsFoundByTheTextOfItsAnnotation) {
    // The value is compared as text, so the number 4 and the string "4" find the same member.
    EXPECT_EQ(EnumEx::ParseByValue<Element>(4, "Element"), Element::Green);
    EXPECT_EQ(EnumEx::ParseByValue<Element>("4", "Element"), Element::Green);
    EXPECT_EQ(EnumEx::ParseByValue<Element>(0, "Element"), Element::None);
    // A value that no member carries throws; it does not fall back to None.
    EXPECT_THROW(EnumEx::ParseByValue<Element>(3, "Element"), std::invalid_argument);
}

TEST(EnumExTest, TheStrictReadersWantASingleAnnotation) {
    EXPECT_EQ(EnumExtensions::GetMessage(ResultCode::Ok), "Ok.");
    // A code without a message gives an empty result and no exception.
    EXPECT_FALSE(EnumExtensions::GetMessage(ResultCode{7}));
    EXPECT_EQ(EnumExtensions::GetValue<std::string>(TapjoyStatus::GameLogin), "02_GameLogin");
    EXPECT_THROW(EnumExtensions::GetValue<std::string>(TapjoyStatus::None), std::logic_error);
    // Without exactly one annotation there is no clear answer, so this reader throws where EnumEx
    // returns empty text for the same member.
    EXPECT_THROW(EnumExtensions::GetValue<std::string>(Element::Red), std::logic_error);
}

TEST(EnumExTest, NumbersFollowOnFromAliases) {
    // An enumerator without a number of its own is one more than the one written before it, even
    // when that is an alias. Adding, removing or moving a member can therefore shift all that
    // follow, which these numbers would reveal.
    EXPECT_EQ(Engine::ParseEnum<Rarity>("Max"), Rarity{4});
    EXPECT_EQ(Engine::ParseEnum<BuffKind>("ALL"), BuffKind{45});
    EXPECT_EQ(Engine::ParseEnum<EfficacyBase>("TargetHeal"), EfficacyBase{8});
    EXPECT_FALSE(EnumExtensions::InEnum<PanelType>(6));
    EXPECT_EQ(EnumExtensions::GetEnums<Rarity>().back(), Rarity::Limit);
}

} // namespace
} // namespace Tamsel
