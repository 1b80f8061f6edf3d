/*
 * Checks how a command string of blank-separated pieces is split into keys and values, and what
 * the typed getters make of them. Each test builds its own CommandExArgs, so no state passes
 * between tests.
 */
#include "story/player/CommandExArgs.h"
#include "masterdata/enums/StoryEnums.h"

#include <gtest/gtest.h>

namespace Tamsel {
namespace {

TEST(CommandExArgsTest, PiecesGiveKeysAndValues) {
    const CommandExArgs args("pos:Left shape:LargeSquare size:12 flag wide:x:y");
    EXPECT_EQ(args["pos"], "Left");
    EXPECT_TRUE(args.IsExist("flag"));
    // A piece without a colon has no value, just like a missing key; IsExist tells the two apart.
    EXPECT_EQ(args["flag"], std::nullopt);
    EXPECT_EQ(args["wide"], "x");
    EXPECT_FALSE(args.IsExist("missing"));
    EXPECT_EQ(args["missing"], std::nullopt);
    EXPECT_EQ(args.GetInt("size"), 12);
    EXPECT_EQ(args.GetEnum<CharacterPosition>("pos"), CharacterPosition::Left);
    EXPECT_EQ(args.GetEnum<WindowShape>("shape"), WindowShape::LargeSquare);
}

TEST(CommandExArgsTest, MissingOrStrangeValuesGiveZero) {
    const CommandExArgs args("size:big pos:left n:7x");
    EXPECT_EQ(args.GetInt("size"), 0);
    // Leading digits do not count: "7x" gives 0, not 7.
    EXPECT_EQ(args.GetInt("n"), 0);
    EXPECT_EQ(args.GetInt("none"), 0);
    EXPECT_EQ(args.GetEnum<CharacterPosition>("pos"), CharacterPosition::None) << "letter case counts";
    EXPECT_EQ(args.GetEnum<WindowShape>("none"), WindowShape::None);
    EXPECT_FALSE(CommandExArgs("").IsExist(""));
    EXPECT_FALSE(CommandExArgs().IsExist(""));
}

} // namespace
} // namespace Tamsel
