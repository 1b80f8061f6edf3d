/*
 * Passes a character and the selection state on to the icon it holds, and keeps the pack so that
 * the id can be read back. Init must come first, since both setters drop what they are given while
 * there is no icon.
 */
#include "ui/icons/characters/UICharaIconCtrl.h"

#include "engine/reflect/Describe.h"
#include "userdata/status/StatusUICharaParamPack.h"

namespace Tamsel {

DESCRIBE(UICharaIconCtrl) {
    OPTIONAL_FIELDS(_icon);
}

void UICharaIconCtrl::Init(const Ref<UICharaIconBase>& icon) {
    _icon = icon;
    icon->Owner().SetAnchoredPosition(Vec2(0));
}

void UICharaIconCtrl::SetCharacter(const CharacterPack& pack) {
    if (_icon) {
        Param = pack;
        _icon->SetCharacter(pack);
    }
}

int UICharaIconCtrl::CharaID() const {
    return Param ? Param->ID() : -1;
}

void UICharaIconCtrl::SetCharaID(int id) {
    SetCharacter(StatusUICharaParamPack::Create(id));
}

void UICharaIconCtrl::SetSelected(bool selected) {
    if (_icon) {
        _icon->SetSelected(selected);
    }
}

Ref<UICharaIconBase> UICharaIconCtrl::Dispose() {
    // Must run while _icon is still set, because SetCharacter ignores calls without one; it also
    // clears Param.
    SetCharacter(nullptr);
    return std::exchange(_icon, nullptr);
}

} // namespace Tamsel
