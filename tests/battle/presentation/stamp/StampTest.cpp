/*
 * Drives the stamp picker with pointer events and watches the stamps that pop up in the battle.
 * The picker tests press, slide and release at the screen centres of icons and tabs, stepping a
 * frame after each event, and collect the choices that arrive through the picker's callback. The
 * last test feeds stamps straight to the pop layer and follows them from their areas back into the
 * pool.
 */
#include "api/realtime/Entities.h"
#include "battle/presentation/stamp/StampDisplayCtrl.h"
#include "battle/presentation/stamp/StampUI.h"
#include "engine/format/Format.h"
#include "engine/input/InputQueue.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/UiSpace.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "support/PlayerTest.h"

#include <gtest/gtest.h>
#include <set>

namespace Tamsel::Battle::UI::Stamp {
namespace {

/// The picker and the pop layer as the battle has them, over the sample's packs: "Cheers" of five stamps, then
/// "Moods" of three.
class StampTest : public Testing::PlayerTest {
protected:
    StampTest() {
        _screen = Spawn<Canvas>("Screen")->Owner();
        picker = Make<StampUI>("Picker: {use: Battle/StampPicker}", _screen);
        // Just the two ids are noted, so a test can compare its choices after the picker has
        // closed.
        picker->OnStampSelectCallBack = [this](const Entities::Stamp& stamp) {
            chosen.push_back({stamp.StampPackId, stamp.StampId});
        };
        Step();
    }

    // The picker takes no choice while it plays in, so a test that wants one waits half a second
    // first.
    void OpenAndSettle() {
        picker->Open();
        StepSeconds(0.5f);
    }

    Ref<Node> Find(std::string_view path) const { return picker->Owner().Find(path); }
    static Vec2 At(const Ref<Node>& node) { return UiSpace::ScreenRect(*node).Center(); }
    Vec2 Icon(int index) const { return At(Find(Format("Window/Icons/Icon{0}", index))); }
    Vec2 Tab(int index) const { return At(Find("Window/Tabs")->GetComponent<StampUITabsCtrl>()->Tab(index)->Owner()); }

    void Press(Vec2 point) {
        InputQueue::PointerDown(point);
        Step();
    }
    void Move(Vec2 point) {
        InputQueue::PointerMove(point);
        Step();
    }
    // Lets go wherever the pointer last was; a test decides what is chosen by its last Press or
    // Move.
    void Release() {
        InputQueue::PointerUp(Input::PointerPosition());
        Step();
    }

    // Walks the icon places up to the display limit and not up to the size of the pack, so that
    // places a short pack should hide are looked at too.
    std::vector<int> ShownIcons() const {
        std::vector<int> shown;
        for (int i = 0; i < StampUIIconsCtrl::IconDisplayLimit; ++i) {
            if (Find(Format("Window/Icons/Icon{0}", i))->ActiveSelf()) {
                shown.push_back(i);
            }
        }
        return shown;
    }

    /// The tabs whose highlight is on.
    std::vector<int> LitTabs() const {
        const auto tabs = Find("Window/Tabs")->GetComponent<StampUITabsCtrl>();
        std::vector<int> lit;
        for (int i = 0; i < tabs->Count(); ++i) {
            if (tabs->Tab(i)->Owner().Find("Chosen")->ActiveSelf()) {
                lit.push_back(i);
            }
        }
        return lit;
    }

    Ref<StampUI> picker;
    std::vector<std::pair<int64_t, int64_t>> chosen;

private:
    Ref<Node> _screen;
};

TEST_F(StampTest, SlidingOverTheStampsAndLettingGoSendsTheOneUnderTheFingerAndCloses) {
    OpenAndSettle();
    ASSERT_TRUE(picker->Opend());
    EXPECT_EQ(ShownIcons(), (std::vector<int>{0, 1, 2, 3, 4}));
    const auto frame = Find("Window/Icons")->GetComponent<StampUIIconsCtrl>()->SelectedFrame();

    Press(Icon(0));
    Move(Icon(2));
    EXPECT_EQ(Find("Window/Icons")->GetComponent<StampUIIconsCtrl>()->SelectedId(), 2);
    EXPECT_TRUE(frame->Owner().ActiveSelf());
    EXPECT_EQ(frame->Owner().Parent()->Parent()->Name(), "Icon2") << "the frame rides on the lit stamp";
    Release();
    // Places count from 0 and the stamp ids of this pack from 1: place 2 is stamp 3 of pack 1.
    EXPECT_EQ(chosen, (std::vector<std::pair<int64_t, int64_t>>{{1, 3}}));
    // Opend turns false with the release itself, while the node is given another half second to
    // switch off.
    EXPECT_FALSE(picker->Opend());
    EXPECT_FALSE(frame->Owner().ActiveSelf());
    EXPECT_EQ(Find("Window/Icons")->GetComponent<StampUIIconsCtrl>()->SelectedId(), -1);
    StepSeconds(0.5f);
    EXPECT_FALSE(picker->Owner().ActiveSelf());
}

TEST_F(StampTest, LettingGoOverNoStampClosesOnlyOutsideTheBody) {
    OpenAndSettle();
    // Both releases keep the same x and differ in y alone, 8 inside the body's upper limit and 200
    // beyond it, so the window's rectangle decides between staying open and closing.
    const Rect body = UiSpace::ScreenRect(*Find("Window"));
    Press(Icon(1));
    Move(Vec2(body.Center().x, body.Max().y - 8));
    Release();
    EXPECT_TRUE(picker->Opend()) << "let go inside the body, between the tabs and the stamps";
    EXPECT_TRUE(chosen.empty());

    Press(Icon(1));
    Move(Vec2(body.Center().x, body.Max().y + 200));
    Release();
    EXPECT_FALSE(picker->Opend());
    EXPECT_TRUE(chosen.empty());
}

TEST_F(StampTest, SlidingOntoATabSwitchesThePackAtOnceAndItsStampsShowAsFarAsThePackGoes) {
    OpenAndSettle();
    EXPECT_TRUE(LitTabs().empty()) << "no tab is lit before the finger reaches one";
    Press(Tab(1));
    EXPECT_EQ(picker->SelectedTabID(), 1);
    EXPECT_EQ(LitTabs(), (std::vector<int>{1}));
    EXPECT_EQ(ShownIcons(), (std::vector<int>{0, 1, 2})) << "a pack of three hides the last two";
    Move(Icon(1));
    Release();
    // Place 1 of the second pack, hence pack 2 and stamp 2.
    EXPECT_EQ(chosen, (std::vector<std::pair<int64_t, int64_t>>{{2, 2}}));

    // The pack chosen stays for the next opening, and sliding back onto its tab changes nothing.
    OpenAndSettle();
    EXPECT_EQ(ShownIcons(), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(LitTabs(), (std::vector<int>{1})) << "the opening leaves the last tab lit";
    const auto picture = Find("Window/Icons/Icon0/Picture")->GetComponent<Image>();
    ASSERT_TRUE(picture->IsEnabled());
    // The picture's enabled flag serves as the sign of a reload, so it is read one frame after the
    // press, before half a second of loading could hide the difference.
    Press(Tab(1));
    EXPECT_TRUE(picture->IsEnabled()) << "the pack that shows is not loaded again";
    // The finger stays down throughout, and each tab it reaches switches the pack again; the last
    // one counts.
    Move(Tab(0));
    Move(Tab(1));
    Move(Tab(0));
    EXPECT_EQ(picker->SelectedTabID(), 0);
    EXPECT_EQ(ShownIcons(), (std::vector<int>{0, 1, 2, 3, 4}));
}

TEST_F(StampTest, NothingIsChosenOrSwitchedWhileThePickerPlaysIn) {
    picker->Open();
    // A single frame leaves the opening still playing, unlike the wait in OpenAndSettle.
    Step();
    Press(Tab(1));
    EXPECT_EQ(picker->SelectedTabID(), 0) << "a tab slid over while it plays in";
    Move(Icon(0));
    Release();
    EXPECT_TRUE(chosen.empty());
    EXPECT_TRUE(picker->Opend());

    // Switching the node off goes round the usual closing, yet the picker has to count as closed
    // and accept the next Open.
    picker->Owner().SetActive(false);
    EXPECT_FALSE(picker->Opend()) << "a picker switched off is closed";
    picker->Open();
    EXPECT_TRUE(picker->Owner().ActiveSelf()) << "and opens again";
}

TEST_F(StampTest, StampsPopInEachAreaInTurnWithTheSendersNameAndGoBackToThePool) {
    const auto pops = Make<StampDisplayCtrl>("Pops: {use: Battle/StampPops}");
    Step();
    Entities::Stamp stamp;
    stamp.StampPackId = 1;
    stamp.StampId = 2;
    std::vector<std::string> areas;
    std::vector<Ref<StampIconDisplay>> shown;
    // A repeated name and an empty one: each call has to make a pop of its own, whoever sent it.
    for (const char* name : {"Maren", "", "Pip", "Maren"}) {
        pops->PopStampInBattle(stamp, name);
    }
    Step(2);
    for (const Ref<StampIconDisplay>& pop : Scenes::FindComponents<StampIconDisplay>()) {
        // The search can also turn up pops resting in the pool, so those not active in the
        // hierarchy are left out.
        if (pop->Owner().ActiveInHierarchy()) {
            shown.push_back(pop);
        }
    }
    ASSERT_EQ(shown.size(), 4u);
    // Multisets, because the search promises no order and repeats matter: Left and Maren must each
    // come twice.
    std::multiset<std::string> where;
    std::multiset<std::string> names;
    for (const auto& pop : shown) {
        where.insert(pop->Owner().Parent()->Name());
        names.insert(pop->Owner().Find("Name")->GetComponent<Text>()->GetText());
        const Vec2 position = pop->Owner().AnchoredPosition();
        // The room is the area less the pop's own size. An area 300 wide and a pop 100 wide would
        // allow x from 0 to 200; y runs the other way, from 0 down to minus the room.
        const Vec2 room = pop->Owner().Parent()->SizeDelta() - pop->Owner().SizeDelta();
        EXPECT_GE(position.x, 0);
        EXPECT_LE(position.x, room.x);
        EXPECT_LE(position.y, 0);
        EXPECT_GE(position.y, -room.y);
    }
    EXPECT_EQ(where, (std::multiset<std::string>{"Left", "Left", "Right", "Middle"})) << "areas 0, 1, 2, 0";
    EXPECT_EQ(names, (std::multiset<std::string>{"Maren", "Maren", "Pip", ""}));
    // Four pops over three areas went to 0, 1, 2 and 0, which leaves the index at 4 mod 3 = 1.
    EXPECT_EQ(pops->Preview(), 1);
    StepSeconds(0.5f);
    EXPECT_TRUE(shown.front()->Owner().Find("Picture")->GetComponent<Image>()->IsEnabled()) << "the stamp loaded";
    Entities::Stamp unknown;
    unknown.StampPackId = 9;
    unknown.StampId = 9;
    // The sample has no pack 9. The pop is made all the same, and its picture stays switched off.
    const auto blank = pops->PopStamp({0, 0}, unknown, "Pip", nullptr);
    StepSeconds(0.5f);
    EXPECT_FALSE(blank->Owner().Find("Picture")->GetComponent<Image>()->IsEnabled()) << "a stamp without a picture";

    StepSeconds(3);
    for (const auto& pop : shown) {
        EXPECT_EQ(pop->Owner().Parent()->Name(), "Idle") << "back in the pool after its play";
    }
}

} // namespace
} // namespace Tamsel::Battle::UI::Stamp
