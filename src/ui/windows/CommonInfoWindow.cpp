/*
 * Runs a shared window that shows one content at a time: a node, a copied template or the units of
 * a setter. Opening first disposes of what was there, then places the new content and plays "In";
 * closing plays "Out" and releases the content. The routines wait on the window's state, and
 * compare `_content` or `_setter` with their own before closing, because another caller may have
 * taken the window over in the meantime.
 */
#include "ui/windows/CommonInfoWindow.h"

#include "api/records/QuestRecords.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/graphics/Text.h"
#include "ui/UiServices.h"
#include "ui/windows/OverlapWindowCtrl.h"
#include "ui/windows/QuestListContent.h"
#include "util/arguments/TamselDefine.h"
#include "util/extensions/ComponentEx.h"

namespace Tamsel {
DESCRIBE(CommonInfoWindow) {
    FIELDS(_title, _anchor, _bottomFrame, _close, _titleObj);
    OPTIONAL_FIELDS(_questsContent);
    type.States({"In", "Out"});
}

void CommonInfoWindow::WhenCreated() {
    Super::WhenCreated();
    _close.SetListener(Bind(this, [this] { Close(); }));
    OverlapWindowCtrl::AddOverlapWindow(this, &CommonInfoWindow::OnBackButton);
}

void CommonInfoWindow::SetTitle(std::string_view title) {
    ComponentEx::SetText(_title, title);
}

void CommonInfoWindow::OpenCopy(const std::string& title, const Ref<Node>& copy, bool closeEnable) {
    OpenContents(title, copy);
    // Can follow Open, because the value is read only when the opening animation ends.
    _enableCloseBtn = closeEnable;
}

void CommonInfoWindow::OpenContents(const std::string& title, const Ref<Node>& content) {
    // Has to come before `_content` is set, or the release would destroy the new node instead of
    // the old one.
    DisposeWindow();
    _content = content;
    content->SetParent(_anchor);
    content->SetLocalPosition(Vec3(0));
    content->SetLocalScale(Vec3(1));
    Open(title);
}

void CommonInfoWindow::Open(const std::string& title) {
    Owner().SetActive(true);
    SetTitle(title);
    _titleObj->SetActive(!title.empty());
    _bottomFrame->SetAsLastSibling();
    // Locked until "In" has ended. OnBackButton checks the same button, so the back button cannot
    // cut the opening short either.
    _close.SetEnable(false);
    _display = true;
    Play("In");
    OnAnimationEnd().Add(this, [this] { _close.SetEnable(_enableCloseBtn); });
}

bool CommonInfoWindow::OpenCmnContents(const Ref<ICmnWndSetter>& setter) {
    if (!setter) {
        return false;
    }
    DisposeWindow();
    _enableCloseBtn = true;
    _setter = setter;

    // The setter may start routines on the window, which has to be active for that.
    Owner().SetActive(true);
    setter->Make(this, _anchor);
    Open(setter->Title());
    return true;
}

Routine CommonInfoWindow::OpenCmnWindow(Ref<ICmnWndSetter> setter) {
    if (OpenCmnContents(setter)) {
        // Ends when the setter stops playing or is gone, when another content replaces it, or when
        // the window is hidden.
        co_await While([&] { return _setter == setter && setter && setter->Playing() && Owner().ActiveSelf(); });

        // Another content that has taken the window meanwhile is not this routine's to close.
        if (!_content && _setter == setter) {
            Close();
        }
    }
    co_await WhileShown();
}

void CommonInfoWindow::OpenStandaloneCmnWindow(const Ref<ICmnWndSetter>& setter) {
    if (setter) {
        DisposeWindow();
        Owner().SetActive(true);
        _current = StartRoutine(OpenCmnWindow(setter));
    }
}

Routine CommonInfoWindow::RunStandalone(Ref<IStandaloneContents> contents) {
    contents->Ready();
    co_await While([&] { return contents && contents->Active(); });
    Close();
}

Routine CommonInfoWindow::OpenQuests(std::string title, int groupId, int stageId, UIParamArgument param) {
    // A window without a list of quests ends at once.
    const Ref<QuestListContent> list = OpenCloneContents(title, _questsContent);
    if (!list) {
        co_return;
    }
    // Shared with the callback, which only records the pick. It is acted on after the list has
    // ended, and stays null if nothing was picked.
    const Cell<std::shared_ptr<QuestDto>> chosen;
    co_await list->ProcQuests(groupId, stageId, [chosen](std::shared_ptr<QuestDto> quest) { chosen.Set(quest); });

    // A list that is gone was closed by the player, or replaced.
    if (list && _content == &list->Owner()) {
        _close.SetEnable(false);
        if (*chosen) {
            UiServices::MoveToQuest(*chosen, param);
        }
        Close();
    }
    co_await WhileShown();
}

// The character's id takes the place of the stage id, within one fixed map group.
Routine CommonInfoWindow::OpenCharaStorys(std::string title, int charaId, UIParamArgument param) {
    return OpenQuests(std::move(title), TamselDefine::CharaStoryMapGroupId, charaId, std::move(param));
}

Wait CommonInfoWindow::WhileShown() const {
    return While([this] { return Owner().ActiveSelf(); });
}

void CommonInfoWindow::Close(bool force) {
    if (!_display || !Owner().ActiveSelf() || (!force && _setter && !_setter->Closable())) {
        return;
    }
    Play("Out");
    // The node is hidden only after "Out" has played. If OnClose opens the window again,
    // DisposeWindow clears this callback, and the window stays visible.
    OnAnimationEnd().Set(Bind(this, [this] { Owner().SetActive(false); }));

    // Last, since OnClose may open the window again.
    ReleaseContent();
}

// Gives false while the close button is locked. Otherwise gives true, even when a running
// animation holds the close back.
bool CommonInfoWindow::OnBackButton() {
    if (!_close.Enable()) {
        return false;
    }
    if (!IsPlaying()) {
        Close();
    }
    return true;
}

void CommonInfoWindow::DisposeWindow() {
    Dispose();
    OnAnimationEnd().Clear();
    ReleaseContent();
}

// Members are emptied before what they held is disposed of, so a nested call cannot release the
// same thing twice. OnClose is also taken out before it runs, which lets it open the window and
// set a new OnClose without losing that.
void CommonInfoWindow::ReleaseContent() {
    _close.SetEnable(false);
    if (const Ref<ICmnWndSetter> setter = std::exchange(_setter, nullptr)) {
        setter->Dispose();
    }
    _current.Stop();
    ComponentEx::Discard(std::exchange(_content, nullptr));
    std::exchange(OnClose, nullptr)();
}

} // namespace Tamsel
