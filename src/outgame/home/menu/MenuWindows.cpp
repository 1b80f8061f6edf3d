/*
 * Runs the small windows that the side menu opens: the help and legal sub-menu, the gem balance
 * and the customer service entry. The first two share a pattern: Open activates the node, plays
 * In, wires the buttons and takes the back key, and Close plays Out and deactivates the node when
 * that ends. Their buttons raise events for the opener to act on, while the back key closes the
 * window without an event. The sub-menu can also load a credits prefab, which it keeps until it is
 * disabled.
 */
#include "outgame/home/menu/MenuWindows.h"

#include "app/account/HelpCenter.h"
#include "app/main/MainServices.h"
#include "engine/format/Format.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/graphics/Text.h"
#include "masterdata/text/MainTexts.h"
#include "ui/windows/CommonInfoWindow.h"
#include "ui/windows/OverlapWindowCtrl.h"

namespace Tamsel::Home {

namespace {

constexpr char CreditPath[] = "Assets/AssetBundles/Home/CreditWindow.prefab";

} // namespace

DESCRIBE(OtherwiseWindow) {
    FIELDS(_helpButton, _closeButton);
    OPTIONAL_FIELDS(_termsOfServiceButton, _specifiedCommerceButton, _actOnSettlementButton, _FAQButton, _creditButton,
                    _licenceButton, _tapArea);
    type.States({"In", "Out"});
}

// One table serves both Open and Close, so a button added here is wired and unwired alike. The
// close button and the tap area give the same value, so a listener cannot tell them apart.
std::vector<std::pair<UIButtonCtrl*, OtherwiseButton>> OtherwiseWindow::Buttons() {
    return {{&_helpButton, OtherwiseButton::Help},
            {&_termsOfServiceButton, OtherwiseButton::TermsOfService},
            {&_specifiedCommerceButton, OtherwiseButton::SpecifiedCommerce},
            {&_actOnSettlementButton, OtherwiseButton::ActOnSettlement},
            {&_FAQButton, OtherwiseButton::FAQ},
            {&_creditButton, OtherwiseButton::Credit},
            {&_licenceButton, OtherwiseButton::Licence},
            {&_closeButton, OtherwiseButton::Close},
            {&_tapArea, OtherwiseButton::Close}};
}

void OtherwiseWindow::Open() {
    Owner().SetActive(true);
    Play("In");
    for (const auto& [button, value] : Buttons()) {
        // The value is captured by copy, since the loop's pair is gone by the time the button is
        // tapped.
        button->SetListener(Bind(this, [this, value] { _buttonSubject(value); }));
    }
    OverlapWindowCtrl::AddOverlapWindow(this, &OtherwiseWindow::OnBackButton);
}

bool OtherwiseWindow::OnBackButton() {
    Close();
    return true;
}

void OtherwiseWindow::Close() {
    // The listeners go before Out starts, so a tap during the animation reports nothing.
    for (const auto& [button, value] : Buttons()) {
        button->SetListener(nullptr);
    }
    Play("Out");
    OnAnimationEnd().Set(Bind(this, [this] {
        // The handler removes itself, so that the end of the next In does not deactivate the
        // window.
        OnAnimationEnd().Set(nullptr);
        Owner().SetActive(false);
    }));
}

void OtherwiseWindow::OpenCredit() {
    // The first call shows the credits from the load callback; later ones show them at once.
    // WhenDisabled disposes of the prefab, so after a reopening it is loaded again.
    if (!_creditPrefab.IsLoaded()) {
        _creditPrefab.Load(CreditPath, Bind(this, [this](Ref<Node>) { OpenCreditWindow(); }));
    } else {
        OpenCreditWindow();
    }
}

void OtherwiseWindow::OpenCreditWindow() {
    // With no prefab to show, the call ends without opening anything.
    if (const Ref<Node> prefab = _creditPrefab.Resource()) {
        const Ref<CommonInfoWindow> frame = MainServices::InfoWnd();
        const Ref<AnimatorCtrl> credit =
            frame->OpenCloneContents(MainTexts::GetCommonTxt("Credit"), prefab->GetComponent<AnimatorCtrl>());
        if (credit) {
            credit->Owner().SetActive(true);
            credit->Play("In");
        }
    }
}

void OtherwiseWindow::WhenDisabled() {
    _creditPrefab.Dispose();
}

DESCRIBE(QuarzelWindow) {
    FIELDS(_compensationQuarzelNum, _freeQuarzelNum, _closeButton);
    OPTIONAL_FIELDS(_tapArea);
    type.States({"In", "Out"});
}

void QuarzelWindow::Open() {
    Owner().SetActive(true);
    Play("In");
    _closeButton.SetListener(Bind(this, [this] { _closeSubject(); }));
    _tapArea.SetListener(Bind(this, [this] { _closeSubject(); }));
    OverlapWindowCtrl::AddOverlapWindow(this, &QuarzelWindow::OnBackButton);
}

bool QuarzelWindow::OnBackButton() {
    Close();
    return true;
}

void QuarzelWindow::Close() {
    Play("Out");
    OnAnimationEnd().Set(Bind(this, [this] {
        _closeButton.SetListener(nullptr);
        OnAnimationEnd().Set(nullptr);
        Owner().SetActive(false);
    }));
}

void QuarzelWindow::SetQuarzel(int paid, int free) {
    // Digits are grouped by thousands, and zero still shows a digit: 12345 gives 12,345 and 0
    // gives 0.
    _compensationQuarzelNum->SetText(Format("{0:#,0}", paid));
    _freeQuarzelNum->SetText(Format("{0:#,0}", free));
}

DESCRIBE(CustomerSurviceWindow) {
    OPTIONAL_FIELDS(_termsButton, _faqButton, _contactButton);
}

void CustomerSurviceWindow::WhenEnabled() {
    _contactButton.SetListener([] { HelpCenter().Start(); });
}

} // namespace Tamsel::Home
