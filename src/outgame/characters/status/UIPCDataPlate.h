#pragma once

#include "ui/icons/characters/UICharaIconBase.h"

namespace Tamsel {

class UIBaseStatus;
class UIItemIcon;

/// A character's icon, status and equipment on one plate.
class UIPCDataPlate : public UICharaIconBase {
    DESCRIBED(UIPCDataPlate, UICharaIconBase);

public:
    // Where content gives only an anchor, these are made on first use.
    const Ref<UICharaIconBase>& CharaIcon();
    const Ref<UIItemIcon>& EquipIcon();

    void SetSelected(bool selected) override;
    Ref<Node> OrganaizedAnchor() override;
    void SetCharacter(const CharacterPack& pack) override;

    /// Shows a candidate against the last character. It must not be null.
    void SetComparison(const CharacterPack& pack);
    void Dispose() override;

private:
    void ShowIcons(const CharacterPack& pack);

    Ref<UIBaseStatus> _status;
    Ref<UICharaIconBase> _charaIcon;
    Ref<Node> _charaIconAnchor;
    Ref<Node> _equipAnchor;
    Ref<UIItemIcon> _equipIcon;
};

} // namespace Tamsel
