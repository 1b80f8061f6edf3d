/*
 * Plays three anecdotes with different modes line by line and compares the order in which their
 * texts come.
 */
#include "app/loading/AnecdoteControllerManager.h"
#include "support/MainSceneTest.h"

namespace Tamsel {
namespace {

using AnecdoteTest = Testing::MainSceneTest;

TEST_F(AnecdoteTest, PassagesLoopOrEndAsTheirModesSay) {
    const auto teller = Make<AnecdoteControllerManager>(R"(
Teller:
  AnecdoteControllerManager:
    anecdoteController:
      - {PlayMode: InOrder, Setting: [{LineSet: [{Text: a}, {Text: b}]}, {LineSet: [{Text: c}]}]}
      - {PlayMode: ClampForever, Setting: [{LineSet: [{Text: d}]}, {LineSet: [{Text: e}]}]}
      - {Setting: [{WrapMode: ClampForever, LineSet: [{Text: f}, {Text: g}]}]})");
    teller->Init(nullptr);
    EXPECT_TRUE(teller->IsLoadSpine());

    // InOrder starts again at a after c, ClampForever keeps repeating e, and the third runs out
    // after g, where each null line is noted as a dash.
    for (const std::string expected : {"abca", "deee", "fg--"}) {
        std::string told = teller->GetCurrentLineSet()->Text;
        while (told.size() < expected.size()) {
            const auto* line = teller->NextLine();
            told += line ? line->Text : "-";
        }
        EXPECT_EQ(told, expected);
        teller->NextAnecdote();
    }
    // Moving on from the last anecdote leaves no current line set.
    EXPECT_EQ(teller->GetCurrentLineSet(), nullptr);
}

} // namespace
} // namespace Tamsel
