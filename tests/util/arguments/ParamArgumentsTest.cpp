/*
 * Checks how typed values are read from a bag of named arguments. A missing key, a key that holds
 * null and a value of another type each have their own outcome, which also depends on the type
 * asked for. Objects can be read through a base or interface, and merged bags share the wrappers
 * that hold their values.
 */
#include "util/arguments/ParamArguments.h"

#include <gtest/gtest.h>

namespace Tamsel {
namespace {

using ParamArgumentsEx::Get;

struct Row {
    int id = 3;
};

struct IPack {
    virtual ~IPack() = default;
};

// Two bases with nothing in common: Row has no virtual functions, so a cast that starts from Row
// cannot find the IPack side at run time.
struct Pack : Row, IPack {};

TEST(ParamArgumentsTest, AbsentNullAndWrongTypeAreDifferent) {
    const auto bag = ParamArguments::Of({{"count", 5}, {"nothing", nullptr}, {"text", "Stance"}});
    EXPECT_EQ(Get<int>(bag, "count"), 5);
    EXPECT_EQ(Get<std::string>(bag, "text"), "Stance");
    // A missing key, or no bag at all, reads as the type's default value.
    EXPECT_EQ(Get<int>(bag, "absent"), 0);
    EXPECT_FALSE(Get<bool>(nullptr, "count"));
    EXPECT_TRUE(bag->IsExist("nothing"));
    EXPECT_FALSE(Get<std::shared_ptr<Row>>(bag, "nothing"));
    // A null that is present is not the same as a missing key: int and bool cannot hold it and
    // throw, while a pointer simply comes back null.
    EXPECT_THROW(Get<int>(bag, "nothing"), std::invalid_argument);
    EXPECT_THROW(Get<bool>(bag, "nothing"), std::invalid_argument);
    // A null text, list or record is none of it.
    EXPECT_EQ(Get<std::string>(bag, "nothing"), "");
    EXPECT_TRUE(Get<std::vector<Row>>(bag, "nothing").empty());
    EXPECT_THROW(Get<std::string>(bag, "count"), std::invalid_argument);
    EXPECT_THROW(Get<std::shared_ptr<Row>>(bag, "count"), std::invalid_argument);
    // Find answers a wrong type with null where Get throws.
    EXPECT_FALSE(ParamArgumentsEx::Find<Row>(bag, "count"));
}

TEST(ParamArgumentsTest, AnObjectIsReadByBaseInterfaceOrOwnClass) {
    const auto pack = std::make_shared<Pack>();
    const auto bag = ParamArguments::Of({{"own", pack}, {"interface", std::shared_ptr<IPack>(pack)}});
    EXPECT_EQ(Get<std::shared_ptr<const Row>>(bag, "own"), pack);
    EXPECT_EQ(Get<std::shared_ptr<IPack>>(bag, "own"), pack);
    EXPECT_EQ(Get<std::shared_ptr<IPack>>(bag, "interface"), pack);
    // Stored as the interface, the object can still be read as its own class, and it is the same
    // object, not a copy.
    EXPECT_EQ(Get<std::shared_ptr<Pack>>(bag, "interface"), pack);
}

TEST(ParamArgumentsTest, MergingOverwritesAndSharesWrappers) {
    const auto wrapper = std::make_shared<UIParamArgument>(1);
    const auto other = ParamArguments::Of();
    other->Add("key", wrapper);
    const auto bag = ParamArguments::Of({{"key", 0}});
    bag->Merge(nullptr);
    // Merge replaces the wrapper under the key instead of copying its value. The key goes from 0
    // to 1 here and reads 2 after the wrapper is changed; a copied value would have stayed at 1.
    bag->Merge(other);
    *wrapper = 2;
    EXPECT_EQ(Get<int>(bag, "key"), 2);
}

} // namespace
} // namespace Tamsel
