#include "util/extensions/ElementEx.h"

#include "app/main/GameMainManager.h"
#include "app/settings/UIUtilIconSetting.h"

namespace Tamsel::EnumEx {
namespace {

std::shared_ptr<const UIUtilIconSetting> Icons() {
    const Ref<GameMainManager> main = GameMainManager::Instance();
    return main && main->IconDisp() ? main->IconDisp() : std::make_shared<UIUtilIconSetting>();
}

} // namespace

std::string GetName(Element element) {
    return Icons()->GetElementTxt(element);
}

std::string GetName(CharacterRole role) {
    return Icons()->GetRoleText(role);
}

std::string GetRichText(Element element) {
    return Icons()->GetElementRichText(element);
}

std::string GetImageFontFormat(Element element) {
    return Icons()->GetElementImageFontFormat(element);
}

Color GetColor(Element element) {
    return Icons()->GetElementColor(element);
}

} // namespace Tamsel::EnumEx
