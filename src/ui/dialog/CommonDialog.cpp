/*
 * Builds a modal box, plays it and reports one answer. MakeDialog creates the box and registers
 * its back key handler; PlayDialog runs Proc, then cleans up and calls the listener. Buttons, the
 * close area and the back key answer by writing Result, on which Proc waits between the opening
 * and closing animations. One ShowDialog is awaited by the caller's routine, the other runs the
 * same routine under a DlgCtrl.
 */
#include "ui/dialog/CommonDialog.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "framework/FrameworkServices.h"
#include "masterdata/text/MainTexts.h"
#include "sound/SeManager.h"
#include "ui/UiServices.h"
#include "ui/text/UIInputFieldCtrl.h"
#include "ui/windows/OverlapWindowCtrl.h"
#include "util/extensions/ComponentEx.h"

namespace Tamsel {
namespace {

/// After the opening, before an answer counts.
constexpr float SettleSeconds = 0.02f;

// An unassigned label reads as empty, so the getters also work for a layout without it.
std::string TextOf(const Ref<Text>& label) {
    return label ? label->GetText() : std::string();
}

bool AsksForInput(const CommonDialog::Request& request) {
    return request.input && request.input->_textType != InputTextType::Nothing;
}

// True for whatever the bare notice has no room for. A message with one OK button stays a notice;
// adding a subMessage to it, or a second button, brings the general layout.
bool NeedsGeneralLayout(const CommonDialog::Request& request) {
    return request.showButtons || !request.title.empty() || !request.subTitle.empty() ||
           (!request.message.empty() && !request.subMessage.empty()) || AsksForInput(request) ||
           request.btnParams.size() > 1;
}

// The name serves both as the button's node name and as the key of its caption. Any id other than
// Accepted gets the cancel sound.
CommonDialog::BtnParam StandardButton(int id, const std::string& name, CommonButtonKind kind) {
    const auto sound = id == CommonDialog::Accepted ? &SeManager::PlayTitleTap : &SeManager::PlayTitleCancel;
    return {id, name, MainTexts::GetCommonTxt(name), kind, [sound] { (*SeManager::Instance().*sound)(); }};
}

} // namespace

DESCRIBE(CommonDialog) {
    OPTIONAL_FIELDS(_generalObj, _warningObj, _titleObj, _subTitleObj, _messageObj, _subMessageObj, _inputFieldObj,
                    _warningMessageObj, _title, _subTitle, _message, _subMessage, _inputText, _warningMessage,
                    _inputField, _icon);
    FIELDS(_btnAnchor, _btnSize, _tapArea);
    // Proc plays these states by name.
    type.States({"In", "Out"});
}

std::vector<CommonDialog::BtnParam> CommonDialog::OKButtons() {
    return {StandardButton(Accepted, "OK", CommonButtonKind::Normal)};
}

std::vector<CommonDialog::BtnParam> CommonDialog::YesNoButtons() {
    return {StandardButton(Declined, "No", CommonButtonKind::Negative),
            StandardButton(Accepted, "Yes", CommonButtonKind::Positive)};
}

Routine CommonDialog::ShowDialog(Ref<CommonDialog> prefab, Ref<Node> parent, Action<int> result, Request request) {
    co_await PlayDialog(MakeDialog(prefab, parent), result, request);
}

void CommonDialog::ShowDialog(DlgCtrl& ctrl, const Ref<CommonDialog>& prefab, const Ref<Node>& parent,
                              Request request) {
    ctrl.Entity = MakeDialog(prefab, parent);
    // Entity has to be set by now, because Play starts the routine on it and does nothing without
    // one.
    ctrl.Play(PlayDialog(ctrl.Entity, Bind(&ctrl, &DlgCtrl::Decide), std::move(request)));
}

Ref<CommonDialog> CommonDialog::MakeDialog(const Ref<CommonDialog>& prefab, const Ref<Node>& parent) {
    const Ref<CommonDialog> dialog = Instantiate(prefab, parent);
    OverlapWindowCtrl::AddOverlapWindow(dialog.Get(), &CommonDialog::OnBackButton);
    return dialog;
}

Routine CommonDialog::PlayDialog(Ref<CommonDialog> entity, Action<int> result, Request request) {
    entity->SetCloseAreaEnabled(request.closeAreaEnabled);
    entity->Owner().SetActive(true);
    co_await entity->Proc(request);

    // A dialog that was destroyed with its parent counts as dismissed.
    int answer = Dismissed;
    if (entity) {
        answer = entity->Result.value_or(Dismissed);
        // Empties the button list, so the call from WhenDestroyed finds nothing left to release.
        entity->DisposeBtns();
        Destroy(entity->Owner());
    }
    // Has to stay last: under a DlgCtrl this calls Decide, which may dispose of the handle and so
    // stop this very routine.
    result(answer);
}

void CommonDialog::WhenCreated() {
    Super::WhenCreated();
    _tapArea.SetListener(Bind(this, [this] { Result = Dismissed; }));
}

void CommonDialog::WhenDestroyed() {
    Super::WhenDestroyed();
    // Releases the buttons of a dialog that is destroyed before PlayDialog reaches its own
    // clean-up.
    DisposeBtns();
}

// With the close area disabled, the back key leaves Result alone just as a tap there does, and the
// buttons have to give the answer.
bool CommonDialog::OnBackButton() {
    if (CloseAreaEnabled()) {
        Result = Dismissed;
    }
    return CloseAreaEnabled();
}

Routine CommonDialog::Proc(Request request) {
    // Releases what an earlier run left, since MakeButtons only appends.
    DisposeBtns();
    const bool general = NeedsGeneralLayout(request);
    ComponentEx::SetActive(_title, !request.title.empty());
    ComponentEx::SetActiveSafe(_generalObj, general);
    ComponentEx::SetAllActive({_warningObj, _warningMessageObj}, !general);
    if (general) {
        ShowTexts(request);
        ShowInput(request);
        MakeButtons(request.btnParams);
    } else {
        // The notice has a single label. NeedsGeneralLayout has already ruled out that both
        // messages are set, so none is lost here.
        SetWarningMessage(request.message.empty() ? request.subMessage : request.message);
    }
    ComponentEx::SetActive(_icon, request.haveIcon);

    co_await PlayToEnd("In");
    co_await Seconds(SettleSeconds);
    // A tap during the opening may already have set Result. Without this reset the wait below
    // would end at once.
    Result.reset();
    _hasOpened = true;
    co_await Until([this] { return Result.has_value(); });

    // Kept aside because Result can still be overwritten while "Out" plays: after Accepted (0), a
    // late tap on the close area writes -1, and the copy restores 0.
    const int answer = *Result;
    if (request.input && _inputField) {
        // The caller shares this object, so it can read the typed text once the result arrives.
        // The text is copied back for a dismissal too.
        request.input->_inputString = _inputField->GetText();
    }
    co_await PlayToEnd("Out");

    // Neither does a tap during the closing count.
    Result = answer;
}

void CommonDialog::ShowTexts(const Request& request) {
    SetTitle(request.title);
    SetSubTitle(request.subTitle);
    SetMessage(request.message);
    SetSubMessage(request.subMessage);
    // Tests the label and not the request, so the holder of a label that the layout lacks is
    // hidden as well.
    ComponentEx::SetActiveSafe(_titleObj, !Title().empty());
    ComponentEx::SetActiveSafe(_subTitleObj, !SubTitle().empty());
    ComponentEx::SetActiveSafe(_messageObj, !Message().empty());
    ComponentEx::SetActiveSafe(_subMessageObj, !SubMessage().empty());
}

void CommonDialog::ShowInput(const Request& request) {
    ComponentEx::SetActiveSafe(_inputFieldObj, AsksForInput(request));
    if (AsksForInput(request) && _inputField) {
        const Ref<Text>& initial = request.input->_textComponent;
        _inputField->Init(*request.input);
        // The field starts with the text of the label that the caller supplied, or empty if there
        // is none.
        _inputField->SetText(TextOf(initial));
        _inputField->Focus();
    }
}

void CommonDialog::MakeButtons(const std::vector<BtnParam>& params) {
    // Buttons come from the services, so without them the dialog gets none; DisposeBtns makes the
    // same check.
    if (!FrameworkServices::Available()) {
        return;
    }
    for (const BtnParam& param : params) {
        const Ref<UIButtonObj> button = UiServices::GenerateCommonButton(param.Kind, param.Text, _btnAnchor, _btnSize);
        button->Owner().SetName(param.Name);
        // Captures param by value, so the listener does not depend on how long the request lives.
        // The callback runs before Result ends the wait.
        button->SetListener(Bind(this, [this, param] {
            param.Callback();
            Result = param.Id;
        }));
        _btnBuffer.push_back(button);
    }
}

void CommonDialog::DisposeBtns() {
    // Empties the member before releasing, so a repeated call releases no button twice. Without
    // the services the references are simply dropped.
    const auto buttons = std::exchange(_btnBuffer, {});
    if (FrameworkServices::Available()) {
        for (const Ref<UIButtonObj>& button : buttons) {
            UiServices::ReleseButton(button);
        }
    }
}

std::string CommonDialog::Title() const {
    return TextOf(_title);
}

void CommonDialog::SetTitle(std::string_view text) {
    ComponentEx::SetText(_title, text);
}

std::string CommonDialog::SubTitle() const {
    return TextOf(_subTitle);
}

void CommonDialog::SetSubTitle(std::string_view text) {
    ComponentEx::SetText(_subTitle, text);
}

std::string CommonDialog::Message() const {
    return TextOf(_message);
}

void CommonDialog::SetMessage(std::string_view text) {
    ComponentEx::SetText(_message, text);
}

std::string CommonDialog::SubMessage() const {
    return TextOf(_subMessage);
}

void CommonDialog::SetSubMessage(std::string_view text) {
    ComponentEx::SetText(_subMessage, text);
}

std::string CommonDialog::InputText() const {
    return TextOf(_inputText);
}

void CommonDialog::SetInputText(std::string_view text) {
    ComponentEx::SetText(_inputText, text);
}

std::string CommonDialog::WarningMessage() const {
    return TextOf(_warningMessage);
}

void CommonDialog::SetWarningMessage(std::string_view text) {
    ComponentEx::SetText(_warningMessage, text);
}

} // namespace Tamsel
