/*
 * Clicks through the publisher's pages as a player would and checks what each leaves behind: the
 * callback that ran, the addresses handed to the browser, or no window and no dialog at all.
 * Closing takes a moment, so a second is stepped before the windows are checked.
 */
#include "api/account/AgeConfirm.h"
#include "api/quill/QuillPages.h"
#include "app/account/HelpCenter.h"
#include "app/main/GameMainManager.h"
#include "engine/host/Device.h"
#include "platform/publisher/PageWindow.h"
#include "support/OnlineGameTest.h"

namespace Tamsel {
namespace {

using testing::ElementsAre;
using PublisherPagesTest = Testing::OnlineGameTest;

TEST_F(PublisherPagesTest, TheAgeQuestionTellsItsAnswer) {
    const std::pair<const char*, const char*> cases[] = {
        {"I am of age, or have consent", "Agreed"}, {"I have no consent", "Disagree"}, {"Cancel", "Cancel"}};
    for (const auto& [label, expected] : cases) {
        // Declared inside the loop so that each case begins empty; an answer left from the case
        // before would end the wait at once.
        std::string outcome;
        AgeConfirm().Start(
            "Gems", "$0.99", [&] { outcome = "Agreed"; },
            [&](AgeConfirm::ErrorCode code) { outcome = EnumName(code); });
        Click(label);
        StepUntil([&] { return !outcome.empty(); });
        EXPECT_EQ(outcome, expected);
    }
}

TEST_F(PublisherPagesTest, HelpIsInTheBrowserUntilTheLogin) {
    std::vector<std::string> opened;
    Device::UrlOpened().Add([&](const std::string& url) { opened.push_back(url); });
    StartGame();
    StepSeconds(1);
    HelpCenter().Start();
    EXPECT_THAT(opened, ElementsAre(testing::HasSubstr("/cc/report/guest/write?client_id=")));

    // After the login help opens a window in the game, so nothing may be added here until the
    // policy's browser button; the last check allows one address only.
    opened.clear();
    Click("Start as a guest");
    WaitForTitle();
    HelpCenter().Start();
    EXPECT_TRUE(VHA::PageWindow::DismissTopmost());
    StepSeconds(1);
    // Help has opened a single window: once it is dismissed there is none left to close.
    EXPECT_FALSE(VHA::PageWindow::DismissTopmost());

    QuillPurchasePolicy::Show(QuillPurchasePolicy::PolicyType::資金決済法);
    Click("Open in browser");
    StepSeconds(1);
    EXPECT_THAT(opened, ElementsAre(Main().ApplicationSettingManager()->GetMoneySettlementURL()));
}

TEST_F(PublisherPagesTest, TheNoticeBoardAndTheAccountMenuCloseWithoutEffect) {
    StartAsGuest();
    const auto notice = std::make_shared<QuillNotice>();
    notice->ShowNotice();
    Click("Close");
    StepSeconds(1);
    const auto menu = std::make_shared<QuillAccountMenu>();
    menu->ShowAccountMenu();
    Click("Close");
    StepSeconds(1);
    // Closing the menu leaves the tag at the request for the user's info.
    EXPECT_EQ(menu->VhRequestTag, VHA::VHRequestTypeTag::VHRequestTypeGetUserInfo);
    EXPECT_FALSE(VHA::PageWindow::DismissTopmost());
    EXPECT_THAT(Dialogs(), testing::IsEmpty());
}

} // namespace
} // namespace Tamsel
