/*
 * Checks the helpers for sequences, text and layout rectangles. The sequence tests use words whose
 * first letter and digit serve as separate keys, so that ties show whether the source order is
 * kept. The layout test works on nested nodes, where a local position and a canvas position
 * differ.
 */
#include "support/EngineTest.h"
#include "util/extensions/IEnumerableEx.h"
#include "util/extensions/RectTransformExtension.h"
#include "util/extensions/StringEx.h"

namespace Tamsel {
namespace {

using testing::ElementsAre;

using ExtensionsTest = Testing::EngineTest;

TEST_F(ExtensionsTest, OrderingsAreStableAlsoWhenDescending) {
    const std::vector<std::string> words = {"a2", "b1x", "b2", "b1y", "a1"};
    const auto letter = [](const std::string& word) { return word[0]; };
    const auto digit = [](const std::string& word) { return word[1]; };
    // Letters run downwards and digits upwards within a letter. b1x and b1y tie on both keys and
    // keep their source order, which sorting upwards and then reversing would break.
    EXPECT_THAT(IEnumerableEx::OrderBy(words, letter, false).ThenBy(digit).ToList(),
                ElementsAre("b1x", "b1y", "b2", "a1", "a2"));
    EXPECT_THAT(IEnumerableEx::Distinct(words, letter), ElementsAre("a2", "b1x"));
    EXPECT_EQ(IEnumerableEx::IndexOf(words, "b2"), 2);
    // The letter b comes up twice as a key, and a repeated key throws instead of overwriting.
    EXPECT_THROW(IEnumerableEx::ToDictionary(words, [](const std::string& word, int) { return word[0]; }),
                 std::invalid_argument);
}

TEST_F(ExtensionsTest, TextHelpersTreatEveryLineBreakAndBadNumberAlike) {
    using namespace StringEx;
    // Real and written-out breaks both count, and a pair of return and newline gives one
    // separator, not two.
    EXPECT_EQ(ReplaceNewLine("a\r\nb\\r\\nc\\nd\re", "|"), "a|b|c|d|e");
    // The replacements run in order, each on the result of the last: <a> becomes <b>!, and then
    // x!.
    EXPECT_EQ(ReplaceFormat("<a>", {{"<a>", "<b>!"}, {"<b>", "x"}}), "x!");
    EXPECT_EQ(AppendFormat("", std::string("plain")), "plain");
    // The whole text must be a number; the leading 12 is not used.
    EXPECT_EQ(ToInt("12ab"), 0);
    EXPECT_TRUE(ExEndsWith("icon.png", ".png"));
    // The name does end in g, but matching only a part of the extension is not enough.
    EXPECT_FALSE(ExEndsWith("icon.png", "g"));
}

TEST_F(ExtensionsTest, MovingAnEdgeKeepsTheOppositeOne) {
    using namespace RectTransformExtension;
    const Ref<Node> outer = Node::Create("Root")->AddChild("Outer");
    const Ref<Node> inner = outer->AddChild("Inner");
    outer->SetLocalPosition({5, 5, 0});
    inner->SetLocalPosition({10, 0, 0});
    inner->SetSize({20, 10});
    // The positions of both nodes add up: 5 + 10 = 15 across and 5 + 0 = 5 down the chain.
    EXPECT_EQ(GetCanvasPosition(*inner), Vec2(15, 5));

    SetLeft(*inner, -5);
    // Edges are in canvas units: centred on 15 with a width of 20, the node ran from 5 to 25.
    // Moving the left edge to -5 keeps 25 and widens it to 30.
    EXPECT_EQ(GetRight(*inner), 25);
    EXPECT_EQ(GetSize(*inner), Vec2(30, 10));
}

} // namespace
} // namespace Tamsel
