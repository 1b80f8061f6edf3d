/*
 * Fills a BuffCtrl with buffs, hands it to the list's Ready and reads back what the list laid out.
 * Ready returns the number of buffs and gives each a slot in Nodes(); a slot's Node() is the entry
 * made for it, and is empty while the slot is far from the view. The tests therefore check
 * positions on slots, and texts on entries.
 */
#include "battle/core/buff/BuffCtrl.h"
#include "battle/core/buff/BuffInfo.h"
#include "battle/presentation/hud/BuffListUI.h"
#include "engine/core/Time.h"
#include "engine/ui/graphics/Text.h"
#include "support/Masters.h"
#include "support/WindowTest.h"

#include <gtest/gtest.h>

namespace Tamsel::Battle::Presentation {
namespace {

/// A detail window's list of buffs: two entries to a row, 100 by 40 with gaps of 10 and 5, in a view two rows high.
class BuffList : public Testing::WindowTest {
protected:
    // The buff rows are put in place before the list is made and before a test adds the first buff
    // of either kind.
    BuffList() {
        Testing::UseMasters(R"(
BuffMaster:
  columns: [Kind, Category, Affect, Timing]
  rows: [[AtkUp, Buff, 1, Always], [DefUp, Buff, 2, Always]]
)");
        list = Make<BuffListUI>(R"(
List:
  size: [220, 90]
  scroll: vertical
  ScrollView: {}
  BuffListUI: {prefab: Entry, viewTransform: ., contentTransform: Content, elementSize: [100, 40], spacing: [10, 5], horizontalCount: 2, emptyObj: Empty}
  children:
    Content: {anchor: top-stretch, height: 0}
    Entry: {active: false, size: [100, 40], BuffListUINode: {turn: Turn}, children: {Turn: {text: ""}}}
    Empty: {text: No buffs}
)");
    }

    // With secondsLeft at 0 no time limit is set, so the buff runs by its turns alone.
    void Add(BuffKind kind, int turn, float secondsLeft = 0) {
        BuffInfo info;
        info.Kind = kind;
        info.SetEfficacy(100);
        info.SetTurn(turn);
        if (secondsLeft > 0) {
            // The limit is a moment on the unscaled clock, not a duration: 5 seconds added at 12
            // gives 17.
            info.SetTimeLimit(static_cast<float>(Time::UnscaledNow()) + secondsLeft);
        }
        buffs.AddBuff(info, BuffValueKind::Auto);
    }

    // A slot without an entry gives a readable text, so a comparison fails with it instead of
    // following an empty reference.
    std::string TurnText(size_t slot) const {
        const auto& entry = list->Nodes()[slot].Node();
        return entry ? entry->Owner().Find("Turn")->GetComponent<Text>()->GetText() : "(no entry)";
    }

    BuffCtrl buffs;
    Ref<BuffListUI> list;
};

TEST_F(BuffList, SlotsFillRowsFromTheMiddleAndEntriesExistOnlyNearTheView) {
    EXPECT_EQ(list->Ready(buffs), 0);
    EXPECT_TRUE(list->Owner().Find("Empty")->ActiveSelf());

    for (int turn = 1; turn <= 5; ++turn) {
        Add(BuffKind::AtkUp, turn);
    }
    EXPECT_EQ(list->Ready(buffs), 5);
    EXPECT_FALSE(list->Owner().Find("Empty")->ActiveSelf());
    // Columns are 100 + 10 apart, so two of them centre on -55 and 55; rows are 40 + 5 apart.
    const std::vector<Vec2> places{{-55, 0}, {55, 0}, {-55, -45}, {55, -45}, {-55, -90}};
    for (size_t i = 0; i < places.size(); ++i) {
        EXPECT_EQ(list->Nodes()[i].Position(), places[i]) << i;
    }
    // Three rows of 40 and two gaps of 5 make 130.
    EXPECT_FLOAT_EQ(list->Owner().Find("Content")->Size().y, 130);
    // The third row starts one entry height below the view's bottom, so its entry is made too.
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_TRUE(list->Nodes()[i].Node()) << i;
    }

    // An offset of 200 is more than the whole content's 130. The handler is called by hand once
    // the position is set.
    list->Owner().Find("Content")->SetAnchoredPosition({0, 200});
    list->onScroll({});
    EXPECT_FALSE(list->Nodes()[0].Node()) << "scrolled far past the first row";
}

TEST_F(BuffList, AnEntrySaysTurnsSecondsOrThatTheBuffLastsTheBattle) {
    Add(BuffKind::AtkUp, -1);
    // With 0.05 s left the entry says it is ending, although two turns remain.
    Add(BuffKind::DefUp, 2, 0.05f);
    Add(BuffKind::DefUp, 3, 5);
    ASSERT_EQ(list->Ready(buffs), 3);
    std::vector<std::string> shown;
    for (size_t i = 0; i < 3; ++i) {
        shown.push_back(TurnText(i));
    }
    // Sorting keeps the check free of the order in which the list places the buffs.
    std::ranges::sort(shown);
    EXPECT_EQ(shown, (std::vector<std::string>{"3 turns left · 5.0 s", "Ending", "Until the battle ends"}));
}

} // namespace
} // namespace Tamsel::Battle::Presentation
