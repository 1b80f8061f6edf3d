/*
 * Answers each kind of text from one fixed category of LangTextManager, so callers pass only a
 * key.
 */
#include "masterdata/text/MainTexts.h"

#include "masterdata/enums/ResultCode.h"
#include "masterdata/text/LangTextManager.h"
#include "util/arguments/TamselDefine.h"
#include "util/extensions/StringEx.h"

namespace Tamsel {

std::string MainTexts::GetCommonTxt(const std::string& key) {
    return StringEx::ReplaceNewLine(LangTextManager::Text(TamselDefine::Home, key));
}

std::string MainTexts::GetBuffTxt(const std::string& key) {
    return LangTextManager::Text(TamselDefine::Buff, key);
}

std::string MainTexts::GetHomeHeaderTxt(const std::string& key) {
    return LangTextManager::Text(TamselDefine::HomeHeaderTitle, key);
}

std::string MainTexts::GetErrorTxt(int code) {
    // Error texts are keyed by the enumerator's name, not by its number, so renaming a ResultCode
    // also changes the key that is looked up.
    return LangTextManager::Text(TamselDefine::ErrorCode, std::string(EnumName(static_cast<ResultCode>(code))));
}

} // namespace Tamsel
