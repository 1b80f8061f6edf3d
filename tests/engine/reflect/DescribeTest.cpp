/*
 * Checks the descriptions that the macros attach to enumerations and records: names, field keys,
 * construction by description and deep copies. Each type is declared with its macro first, and the
 * tests then reach it through TypeOf or the helpers built on it.
 */
#include "engine/reflect/Describe.h"
#include "engine/core/OrderedMap.h"
#include "engine/reflect/DeepCopy.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

// The values are -1, 0, 1, 16, 0 and 32. Alias equals Red, so its name can never come back from a
// value: the first declared wins.
ENUM(Tint, int16_t, None = -1, Red, 青, Bright = 1 << 4, Alias = Red, Last = 0x20);

// Described apart, in this file, as a large record is in its own.
struct Keyed {
    int Id = 0;
    LARGE_RECORD(Keyed, Id);
};

DESCRIBE_RECORD(Keyed);

struct Branch : Keyed {
    virtual ~Branch() = default;

    NESTED_ENUM(Side, int32_t, Left, Right);

    Side Grows = Side::Left;
    std::optional<std::vector<Tint>> Tints;
    std::vector<std::shared_ptr<Branch>> Twigs;
    OrderedMap<std::string, Vec2> Buds;

    DERIVED_RECORD(Branch, Keyed, Grows, Tints, Twigs, Buds);
    // Moves the key of Twigs from 3 to 7, and Buds counts on from there to 8. Id keeps 0 from the
    // base, so Grows and Tints are 1 and 2.
    static void Refine(Describer<Branch>& type) { type.Key("Twigs", 7); }
};

TEST(DescribeTest, AnEnumerationKnowsItsMembers) {
    EXPECT_EQ(EnumName(Tint::None), "None");
    EXPECT_EQ(EnumName(Tint::青), "青");
    EXPECT_EQ(EnumName(Tint::Alias), "Red");
    EXPECT_EQ(EnumToString(Tint{9}), "9");
    EXPECT_EQ(ParseEnum<Tint>("Last"), Tint::Last);
    EXPECT_EQ(ParseEnum<Tint>("BRIGHT", true), Tint::Bright);
    EXPECT_FALSE(ParseEnum<Tint>("BRIGHT"));
    // Holds asks whether the underlying int16_t can carry the number, not whether a member has it.
    EXPECT_TRUE(TypeOf<Tint>().Holds(-32768));
    EXPECT_FALSE(TypeOf<Tint>().Holds(32768));
}

TEST(DescribeTest, KeysFollowOnFromTheBaseAndFromAnExplicitOne) {
    EXPECT_EQ(&TypeOf<Keyed>(), &Keyed::StaticType());
    EXPECT_EQ(TypeOf<Branch>().name, "Branch") << "a record derived from one described apart has its own description";
    std::vector<int> keys;
    for (const FieldInfo& field : TypeOf<Branch>().fields) {
        keys.push_back(field.key);
    }
    EXPECT_EQ(keys, (std::vector{0, 1, 2, 7, 8}));
}

struct Shareable : std::enable_shared_from_this<Shareable> {
    int Id = 0;
    RECORD(Shareable, Id);
};

TEST(DescribeTest, ARecordMadeFromItsDescriptionCanShareItself) {
    // shared_from_this throws std::bad_weak_ptr unless a shared_ptr that knows the real type took
    // ownership, so make must create it as Shareable before handing it out as void.
    const std::shared_ptr<void> made = TypeOf<Shareable>().make();
    EXPECT_EQ(static_cast<Shareable*>(made.get())->shared_from_this().get(), made.get());
}

TEST(DescribeTest, ADeepCopySharesNothingAndKeepsAbsentApartFromEmpty) {
    Branch original;
    original.Id = 5;
    original.Grows = Branch::Side::Right;
    // Present but empty, unlike the Tints of the first twig, which stay absent; the copy must keep
    // the two apart.
    original.Tints.emplace();
    original.Twigs = {std::make_shared<Branch>(), nullptr};
    original.Buds = {{"z", {1, 2}}, {"a", {3, 4}}};

    const Branch copy = DeepCopy(original);
    EXPECT_EQ(copy.Id, 5);
    EXPECT_EQ(copy.Grows, Branch::Side::Right);
    EXPECT_TRUE(copy.Tints && copy.Tints->empty());
    ASSERT_EQ(copy.Twigs.size(), 2u);
    // The copied twig is a new object, while the null twig keeps its place as null.
    EXPECT_NE(copy.Twigs[0], original.Twigs[0]);
    EXPECT_FALSE(copy.Twigs[0]->Tints);
    EXPECT_FALSE(copy.Twigs[1]);
    EXPECT_TRUE(copy.Buds == original.Buds);
}

} // namespace
} // namespace Engine
