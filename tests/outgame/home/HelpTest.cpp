/*
 * Checks that the help window builds its topics in order from the master tables, folds them open
 * and shut, and clears them when it is switched off. The tables are set before the window is made,
 * because the window fills itself from them in the step that follows.
 */
#include "outgame/home/help/HelpWindow.h"

#include "engine/assets/Resources.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Text.h"
#include "support/MainSceneTest.h"
#include "support/Masters.h"

namespace Tamsel::Home::Help {
namespace {

class HelpTest : public Testing::MainSceneTest {
protected:
    HelpTest() {
        // Topics 1 and 3 share Order 2 to make a tie, and topic 4 has no messages. The doubled
        // backslash reaches the table as a backslash and an n, two characters that the window has
        // to turn into a line break.
        Testing::UseMasters(R"(
HelpTitleMaster:
  - {Id: 1, Order: 2, Title: Second}
  - {Id: 2, Order: 1, Title: First}
  - {Id: 3, Order: 2, Title: Also second}
  - {Id: 4, Order: 3, Title: Empty}
HelpMessageMaster:
  - {Id: 1, MessageId: 1, SubTitle: Linking, Message: "Drag across\\nthe panels."}
  - {Id: 1, MessageId: 2, SubTitle: Fever, Message: Fill it.}
)");
        window = Make<HelpWindow>(R"(
Help:
  HelpWindow: {helpPrefab: Home/HelpTopic, helpAnchor: .}
  Animator: {In: fade-in 0.1}
)");
        Step();
    }
    // Folded paragraphs and topics are inactive nodes, so the search must include them.
    std::vector<Ref<HelpTextBox>> Topics() const {
        return window->Owner().GetComponentsInChildren<HelpTextBox>(Inactive::Include);
    }
    // The title is the first text below the topic, ahead of those in its paragraphs.
    static std::string TitleOf(const Ref<HelpTextBox>& topic) {
        return topic->Owner().GetComponentInChildren<Text>()->GetText();
    }

    Ref<HelpWindow> window;
};

TEST_F(HelpTest, TopicsFollowTheirOrderAndTiesTheTable) {
    std::vector<std::string> titles;
    for (const Ref<HelpTextBox>& topic : Topics()) {
        titles.push_back(TitleOf(topic));
    }
    EXPECT_EQ(titles, (std::vector<std::string>{"First", "Second", "Also second", "Empty"}));
}

TEST_F(HelpTest, ATapFoldsATopicOpenAndShut) {
    // Index 1 is the topic titled Second, the one that has two messages.
    const Ref<HelpTextBox> second = Topics()[1];
    const auto details = second->Owner().GetComponentsInChildren<HelpTextDetail>(Inactive::Include);
    ASSERT_EQ(details.size(), 2u);
    EXPECT_FALSE(details[0]->Owner().ActiveInHierarchy());
    second->Owner().GetComponentInChildren<Button>()->Click();
    EXPECT_TRUE(second->Open() && details[0]->Owner().ActiveInHierarchy());
    const auto texts = details[0]->Owner().GetComponentsInChildren<Text>();
    // A paragraph's first text is its subtitle and the second its message. The line break here is
    // a real one.
    EXPECT_EQ(texts.at(1)->GetText(), "Drag across\nthe panels.");
    second->Owner().GetComponentInChildren<Button>()->Click();
    EXPECT_FALSE(second->Open() || details[0]->Owner().ActiveInHierarchy());
}

TEST_F(HelpTest, ATopicWithoutParagraphsOpensToNothingAndSwitchingOffClearsAll) {
    const Ref<HelpTextBox> empty = Topics()[3];
    empty->DetailActiveChange();
    EXPECT_TRUE(empty->Open());
    EXPECT_TRUE(empty->Owner().GetComponentsInChildren<HelpTextDetail>(Inactive::Include).empty());
    // Topics are removed when the window goes off and built again when it comes back, so there are
    // four at the end and not eight.
    window->Owner().SetActive(false);
    Step();
    EXPECT_TRUE(Topics().empty());
    window->Owner().SetActive(true);
    Step();
    EXPECT_EQ(Topics().size(), 4u);
}

} // namespace
} // namespace Tamsel::Home::Help
