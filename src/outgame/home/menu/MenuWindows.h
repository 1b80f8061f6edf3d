#pragma once

#include "framework/assets/AssetBundleResourceCtrl.h"
#include "ui/buttons/UIButtonCtrl.h"
#include "util/playback/AnimatorCtrl.h"

namespace Engine {
class Text;
} // namespace Engine

namespace Tamsel::Home {

/// The buttons of the sub-menu of help and legal pages.
ENUM(OtherwiseButton, int32_t, Close, Help, TermsOfService, SpecifiedCommerce, ActOnSettlement, FAQ, Credit, Licence);

/// The sub-menu of help and legal pages. It reports which button was pressed; its opener acts.
class OtherwiseWindow : public AnimatorCtrl {
    DESCRIBED(OtherwiseWindow, AnimatorCtrl);

public:
    void Open();
    void Close();

    /// Loads the credits the first time, then shows them.
    void OpenCredit();
    void OpenCreditWindow();

    Event<OtherwiseButton>& OnButton() { return _buttonSubject; }

private:
    void WhenDisabled() override;
    bool OnBackButton();
    std::vector<std::pair<UIButtonCtrl*, OtherwiseButton>> Buttons();

    UIButtonCtrl _helpButton;
    UIButtonCtrl _termsOfServiceButton;
    UIButtonCtrl _specifiedCommerceButton;
    UIButtonCtrl _actOnSettlementButton;
    UIButtonCtrl _FAQButton;
    UIButtonCtrl _creditButton;
    UIButtonCtrl _licenceButton;
    UIButtonCtrl _closeButton;
    UIButtonCtrl _tapArea;
    Event<OtherwiseButton> _buttonSubject;
    AssetBundleResourceCtrl<Node> _creditPrefab;
};

/// The player's gems: those bought, and those given.
class QuarzelWindow : public AnimatorCtrl {
    DESCRIBED(QuarzelWindow, AnimatorCtrl);

public:
    void Open();
    void Close();
    void SetQuarzel(int paid, int free);

    Event<>& OnClose() { return _closeSubject; }

private:
    bool OnBackButton();

    Ref<Text> _compensationQuarzelNum;
    Ref<Text> _freeQuarzelNum;
    UIButtonCtrl _closeButton;
    UIButtonCtrl _tapArea;
    Event<> _closeSubject;
};

/// The way to customer service.
class CustomerSurviceWindow : public AnimatorCtrl {
    DESCRIBED(CustomerSurviceWindow, AnimatorCtrl);

private:
    void WhenEnabled() override;

    UIButtonCtrl _termsButton;
    UIButtonCtrl _faqButton;
    UIButtonCtrl _contactButton;
};

} // namespace Tamsel::Home
