/*
 * Passes messages, mission notices, buttons and tips to the components that show them. Each error
 * form looks up its text if it has only a code or a key, and ends in ShowMessage. Buttons are
 * borrowed from one factory and go back to it through ReleseButton. For tips, `_tutorialWindow` is
 * both the window and the sign that it is open, which TutorialTips waits on.
 */
#include "app/main/GameMainManager.h"
#include "app/tips/TutorialTipsWindow.h"
#include "masterdata/enums/ResultCode.h"
#include "masterdata/text/LangTextManager.h"
#include "ui/buttons/CommonButtonFactory.h"
#include "ui/notices/MissionInfoDisp.h"
#include "ui/notices/SystemMessageWindow.h"
#include "util/arguments/TamselDefine.h"
#include "util/extensions/StringEx.h"

namespace Tamsel {

void GameMainManager::ShowMessage(const std::string& msg, float disp) {
    _sysWnd->ShowMessage(msg, disp);
}

bool GameMainManager::IsSystemMessageBusy() const {
    return _sysWnd->Busy();
}

void GameMainManager::ShowError(const std::string& error, float disp) {
    ShowMessage(error, disp);
}

void GameMainManager::ShowError(ResultCode code, float disp) {
    // A code without a text still results in a message, an empty one.
    ShowError(GetErrorTxt(static_cast<int>(code)), disp);
}

void GameMainManager::ShowErrorCBT() {
    constexpr float BriefSeconds = 1;
    ShowError(GetCommonTxt("CbtError"), BriefSeconds);
}

void GameMainManager::ShowNetWorkError() {
    ShowError(GetCommonTxt(TamselDefine::NetWorkError));
}

void GameMainManager::ShowInvalidDataError() {
    ShowError(GetCommonTxt(TamselDefine::InvalidDataError));
}

void GameMainManager::NotifyMission(std::shared_ptr<const MissionResponse> mission) {
    _missionDisp->Add(std::move(mission));
}

void GameMainManager::LockMissionNotify(bool enable) {
    // The flag is inverted: true deactivates the notices' node, false activates it again.
    // NotifyMission does not check the lock and calls Add either way.
    _missionDisp->Owner().SetActive(!enable);
}

Ref<UIButtonObj> GameMainManager::GenerateCommonButton(CommonButtonKind kind, const std::string& text,
                                                       const Ref<Node>& parent, std::optional<Vec2> size) {
    return _cmnBtnFactory->GenerateButton(kind, text, parent, size);
}

Ref<UIButtonObj> GameMainManager::GenerateNormalButton(const std::string& text, const Ref<Node>& parent,
                                                       std::optional<Vec2> size) {
    return GenerateCommonButton(CommonButtonKind::Normal, text, parent, size);
}

Ref<UIButtonObj> GameMainManager::GenerateNegativeButton(const std::string& text, const Ref<Node>& parent,
                                                         std::optional<Vec2> size) {
    return GenerateCommonButton(CommonButtonKind::Negative, text, parent, size);
}

Ref<UIButtonObj> GameMainManager::GeneratePositiveButton(const std::string& text, const Ref<Node>& parent,
                                                         std::optional<Vec2> size) {
    return GenerateCommonButton(CommonButtonKind::Positive, text, parent, size);
}

void GameMainManager::ReleseButton(const Ref<UIButtonObj>& button) {
    // The pool may die before its borrowers when the game ends.
    if (_cmnBtnFactory) {
        _cmnBtnFactory->ReleseButton(button);
    }
}

void GameMainManager::OpenTipsWindow(const std::string& key) {
    // A call while a window is open reuses that window for the new key and does not put a second
    // one on top.
    if (!_tutorialWindow) {
        _tutorialWindow = Instantiate(_tutorialTipsWindowPrefab, _wndAnchor);
    }
    // The window receives DisposeTipsWindow as its callback; clearing `_tutorialWindow` there is
    // what lets TutorialTips end.
    _tutorialWindow->Tutorial(key, Bind(this, &GameMainManager::DisposeTipsWindow));
}

Routine GameMainManager::TutorialTips(std::string key) {
    OpenTipsWindow(key);
    // Waits for the shared window, not for this key: if another key is opened in the meantime, the
    // routine goes on waiting until that window is gone as well.
    co_await While([this] { return IsDispTipsWindow(); });
}

void GameMainManager::DisposeTipsWindow() {
    // The member is emptied before the window is torn down, so a repeated or nested call finds
    // null and does nothing.
    if (const Ref<TutorialTipsWindow> window = std::exchange(_tutorialWindow, nullptr)) {
        window->Destory();
        Destroy(window->Owner());
    }
}

bool GameMainManager::IsDispTipsWindow() const {
    return _tutorialWindow != nullptr;
}

} // namespace Tamsel
