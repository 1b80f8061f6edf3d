#include "app/arguments/TamselDefine.h"
#include "app/main/GameMainManager.h"
#include "app/text/LangTextManager.h"
#include "util/extensions/StringEx.h"

namespace Tamsel {

std::string GameMainManager::GetCommonTxt(const std::string& key) {
    return StringEx::ReplaceNewLine(LangTextManager::Text(TamselDefine::Home, key));
}

std::string GameMainManager::GetBuffTxt(const std::string& key) {
    return LangTextManager::Text(TamselDefine::Buff, key);
}

std::string GameMainManager::GetHomeHeaderTxt(const std::string& key) {
    return LangTextManager::Text(TamselDefine::HomeHeaderTitle, key);
}

std::string GameMainManager::GetErrorTxt(int code) {
    return LangTextManager::Text(TamselDefine::ErrorCode, std::string(EnumName(static_cast<ResultCode>(code))));
}

void GameMainManager::ShowMessage(const std::string&, float) {
    // TODO(ui): show it on the message line, _sysWnd.
}

void GameMainManager::ShowError(const std::string& error, float disp) {
    ShowMessage(error, disp);
}

void GameMainManager::ShowError(ResultCode code, float disp) {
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

void GameMainManager::OpenDialogOK(std::string, std::string, Action<bool>) {
    // TODO(ui): open the common dialog; add the other dialog forms, the common windows, buttons and mission notices.
}

void GameMainManager::OpenTipsWindow(const std::string&) {
    // TODO(app): open the tips window.
}

bool GameMainManager::IsDispTipsWindow() const {
    // TODO(app): whether the tips window exists.
    return false;
}

} // namespace Tamsel
