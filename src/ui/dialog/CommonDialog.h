#pragma once

#include "ui/buttons/CommonButtonKind.h"
#include "ui/buttons/UIButtonObj.h"
#include "ui/dialog/DlgCtrl.h"
#include "util/playback/AnimatorCtrl.h"

namespace Engine {
class Image;
} // namespace Engine

namespace Tamsel {

class UIInputFieldCtrl;
struct InputFieldStatus;

/// The game's one modal message box. Screens mostly open it through the standard forms of GameMainManager.
class CommonDialog : public AnimatorCtrl {
    DESCRIBED(CommonDialog, AnimatorCtrl);

public:
    using DlgCtrl = Tamsel::DlgCtrl;

    // Results. The close area and the back key dismiss.
    static constexpr int Accepted = 0;
    static constexpr int Declined = 1;
    static constexpr int Dismissed = -1;

    struct BtnParam {
        /// The dialog's result when this button is pressed.
        int Id = Accepted;
        std::string Name;
        std::string Text;
        CommonButtonKind Kind{};
        Action<> Callback;
    };

    /// What a dialog shows. A lone message with at most one button is shown as a bare notice, without the button.
    struct Request {
        std::string title;
        std::string subTitle;
        std::string message;
        std::string subMessage;
        bool haveIcon = false;
        std::shared_ptr<InputFieldStatus> input;
        bool closeAreaEnabled = true;
        std::vector<BtnParam> btnParams;

        /// Lays out even a lone message as a question, so that its buttons show.
        bool showButtons = false;
    };

    static std::vector<BtnParam> OKButtons();
    static std::vector<BtnParam> YesNoButtons();

    /// Ends once the dialog has closed and `result` has been called.
    static Routine ShowDialog(Ref<CommonDialog> prefab, Ref<Node> parent, Action<int> result, Request request);
    static void ShowDialog(DlgCtrl& ctrl, const Ref<CommonDialog>& prefab, const Ref<Node>& parent, Request request);

    static Ref<CommonDialog> MakeDialog(const Ref<CommonDialog>& prefab, const Ref<Node>& parent);
    static Routine PlayDialog(Ref<CommonDialog> entity, Action<int> result, Request request);

    std::string Title() const;
    std::string SubTitle() const;
    std::string Message() const;
    std::string SubMessage() const;
    std::string InputText() const;
    std::string WarningMessage() const;
    void SetTitle(std::string_view text);
    void SetSubTitle(std::string_view text);
    void SetMessage(std::string_view text);
    void SetSubMessage(std::string_view text);
    void SetInputText(std::string_view text);
    void SetWarningMessage(std::string_view text);

    bool CloseAreaEnabled() const { return _tapArea.Enable(); }
    void SetCloseAreaEnabled(bool enabled) { _tapArea.SetEnable(enabled); }
    bool OnBackButton();

    /// It has finished opening and has no answer yet. A tap at any other time does not count.
    bool IsWaiting() const { return _hasOpened && !Result; }

    /// Empty while the dialog waits.
    std::optional<int> Result;

private:
    void WhenCreated() override;
    void WhenDestroyed() override;

    Routine Proc(Request request);
    void ShowTexts(const Request& request);
    void ShowInput(const Request& request);
    void MakeButtons(const std::vector<BtnParam>& params);
    void DisposeBtns();

    Ref<Node> _generalObj;
    Ref<Node> _warningObj;
    Ref<Node> _titleObj;
    Ref<Node> _subTitleObj;
    Ref<Node> _messageObj;
    Ref<Node> _subMessageObj;
    Ref<Node> _inputFieldObj;
    Ref<Node> _warningMessageObj;
    Ref<Text> _title;
    Ref<Text> _subTitle;
    Ref<Text> _message;
    Ref<Text> _subMessage;
    Ref<Text> _inputText;
    Ref<Text> _warningMessage;
    Ref<UIInputFieldCtrl> _inputField;
    Ref<Image> _icon;
    Ref<Node> _btnAnchor;
    Vec2 _btnSize{180, 77};
    UIButtonCtrl _tapArea;

    std::vector<Ref<UIButtonObj>> _btnBuffer;
    bool _hasOpened = false;
};

} // namespace Tamsel
