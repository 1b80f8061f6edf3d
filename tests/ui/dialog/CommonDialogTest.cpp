/*
 * Opens the common dialogs in the persistent scene, answers them by clicks or the back key, and
 * checks what their callers are told. Results from every dialog gather in one list, so its length
 * shows whether an answer was reported twice or not at all. Dialogs open and close over several
 * frames, so most steps settle first; where a test does not, it is the early or late click that it
 * checks.
 */
#include "ui/dialog/CommonDialog.h"

#include "app/main/GameMainManager.h"
#include "support/WindowTest.h"
#include "ui/buttons/UICommonButtonObj.h"
#include "ui/text/UIInputFieldCtrl.h"

namespace Tamsel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Dialogs : public Testing::WindowTest {
protected:
    void Show(CommonDialog::Request request) {
        Main().StartRoutine(CommonDialog::ShowDialog(
            Main().CommonDialog(), Main().WndAnchor(), [this](int id) { results.push_back(id); }, std::move(request)));
    }

    std::vector<int> results;
};

TEST_F(Dialogs, ALoneMessageIsABareNoticeWithoutItsButton) {
    const auto ok = CommonDialog::OKButtons();
    // An input field without any settings does not count as content, so the third case below is
    // still a bare notice.
    const auto unasked = std::make_shared<InputFieldStatus>();
    const struct {
        CommonDialog::Request request;
        bool general;
    } cases[] = {
        {{.message = "m", .btnParams = ok}, false},
        {{.subMessage = "m", .btnParams = ok}, false},
        {{.message = "m", .input = unasked, .btnParams = ok}, false},
        {{.title = "t", .message = "m", .btnParams = ok}, true},
        {{.subTitle = "t", .message = "m", .btnParams = ok}, true},
        {{.message = "m", .subMessage = "s", .btnParams = ok}, true},
        {{.message = "m", .btnParams = CommonDialog::YesNoButtons()}, true},
    };
    for (const auto& [request, general] : cases) {
        Show(request);
        Settle();
        EXPECT_TRUE(Shows("m"));
        // Both kinds show the message, but a bare notice has no button text to find, neither OK
        // nor Yes.
        EXPECT_EQ(Shows("OK") || Shows("Yes"), general);
        Click("CloseArea");
        Settle();
    }
    // Each of the seven dialogs is closed by its outer area, so the list holds Dismissed seven
    // times, whichever layout was used.
    EXPECT_EQ(results, std::vector(std::size(cases), CommonDialog::Dismissed));
}

TEST_F(Dialogs, OnlyTheAnswerGivenWhileItWaitsCounts) {
    Show({.message = "m", .btnParams = CommonDialog::YesNoButtons()});
    // This click comes before the dialog has had a frame to open, so it must not be taken as an
    // answer.
    Click("Buttons/Yes");
    Settle();
    EXPECT_THAT(results, IsEmpty());

    Click("Buttons/No");
    Step(2);
    // No has been given two frames earlier and the dialog is already closing, so this second
    // answer is ignored.
    Click("Buttons/Yes");
    Settle();
    EXPECT_THAT(results, ElementsAre(CommonDialog::Declined));
    EXPECT_EQ(Main().WndAnchor()->ChildCount(), 0);
}

TEST_F(Dialogs, TheBackKeyGoesToTheTopDialogUnlessARequestRuns) {
    Show({.message = "lower", .closeAreaEnabled = false});
    Show({.message = "upper"});
    Settle();

    // While a request runs, the back key brings up a notice and leaves both dialogs open, so no
    // result arrives.
    Main().SetNowLoading(true);
    PressBack();
    EXPECT_TRUE(Shows("通信中は使用できません"));
    Main().SetNowLoading(false);
    Settle();
    EXPECT_THAT(results, IsEmpty());

    PressBack();
    Settle();
    EXPECT_FALSE(Shows("upper"));
    // The upper dialog is gone, so this press reaches the lower one, which forbids closing from
    // outside: it stays and a notice explains that the action is not possible.
    PressBack();
    Settle();
    EXPECT_TRUE(Shows("lower"));
    EXPECT_TRUE(Shows("現在この操作は行えません"));
}

TEST_F(Dialogs, TheEnteredTextIsHandedBackWhateverTheAnswer) {
    const auto input =
        std::make_shared<InputFieldStatus>(InputFieldStatus{._textType = InputTextType::Number, ._strCount = 3});
    Show({.input = input, .btnParams = CommonDialog::YesNoButtons()});
    Settle();
    InputQueue::TypeText("1a234");
    Step(2);
    Click("Buttons/No");
    Settle();
    // The letter is refused by the number field and the 4 exceeds the limit of three characters,
    // so "1a234" leaves "123", even though the answer was No.
    EXPECT_EQ(input->_inputString, "123");
}

TEST_F(Dialogs, AHandleReportsOnceOrWithdrawsSilently) {
    DlgCtrl ctrl;
    for (const bool withdraw : {true, false}) {
        ctrl.OnResult = [this](int id) { results.push_back(id); };
        Main().ShowDialogYN(ctrl, "t", "m");
        Settle();
        EXPECT_TRUE(ctrl.Busy());
        // The first round withdraws the dialog and must report nothing; the second answers it, so
        // the list ends with a single Accepted.
        withdraw ? ctrl.Dispose() : Click("Buttons/Yes");
        Settle();
        EXPECT_FALSE(ctrl.Busy() || Shows("m"));
    }
    EXPECT_THAT(results, ElementsAre(CommonDialog::Accepted));
}

TEST_F(Dialogs, ADialogThatDiesWithItsParentReleasesItsCaller) {
    const Ref<Node> parent = Main().WndAnchor()->AddChild("Screen");
    const RoutineHandle asking = Main().StartRoutine(Main().ShowDialogOK("t", {}, "m", {}, parent, false));
    Settle();
    // The routine waits for an answer that can no longer come once the dialog is destroyed with
    // its parent, so it has to end by itself.
    Destroy(parent);
    Settle();
    EXPECT_FALSE(asking.IsRunning());

    // The pool has survived losing its button.
    Main().OpenDialogOK("t", "m");
    EXPECT_TRUE(Shows("OK"));
}

TEST_F(Dialogs, ACommonButtonsPlaceKeepsItsStateAcrossBorrowings) {
    const auto place = Make<UICommonButtonObj>("Place: {size: [200, 80], UICommonButtonObj: {cmnTextKey: Buy}}");
    EXPECT_TRUE(Shows("Buy"));
    // Text, state and listener are set while the place is inactive, and they have to reach the
    // button that it shows when it is active again.
    place->SetActive(false);
    place->SetText("Sold out");
    place->SetEnable(false);
    place->SetListener([this] { results.push_back(1); });
    place->SetActive(true);
    EXPECT_TRUE(Shows("Sold out"));
    // Being switched off and on must not leave a second button under the anchor.
    EXPECT_EQ(place->BtnAnchor()->ChildCount(), 1);
    // The button is still disabled, so this click is lost and only the next one is counted.
    Click("Anchor/Button");
    place->SetEnable(true);
    Click("Anchor/Button");
    EXPECT_THAT(results, ElementsAre(1));
}

} // namespace
} // namespace Tamsel
