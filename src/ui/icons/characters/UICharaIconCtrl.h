#pragma once

#include "ui/icons/characters/UICharaIconBase.h"

namespace Tamsel {

/// Holds a character icon in a screen's grid. UICharaIconManager makes and deletes both.
class UICharaIconCtrl : public Component {
    DESCRIBED(UICharaIconCtrl, Component);

public:
    void Init(const Ref<UICharaIconBase>& icon);

    /// Without an icon nothing is kept.
    virtual void SetCharacter(const CharacterPack& pack);
    virtual CharacterPack Character() const { return Param; }
    virtual Ref<Node> IconAnchor() const { return Owner(); }

    /// -1 without a character.
    int CharaID() const;

    /// Shows the character as the tables have it, whether or not the player owns it.
    void SetCharaID(int id);

    const Ref<UICharaIconBase>& Icon() const { return _icon; }
    bool IsExistIcon() const { return static_cast<bool>(_icon); }
    Ref<Node> OrganaizedAnchor() const { return _icon ? _icon->OrganaizedAnchor() : nullptr; }
    void SetSelected(bool selected);

    /// Called after a list has changed; the plain holder has nothing of its own to redraw.
    virtual void Reupdate() {}

    /// Empties the icon and hands it over.
    Ref<UICharaIconBase> Dispose();

protected:
    CharacterPack Param;

private:
    Ref<UICharaIconBase> _icon;
};

} // namespace Tamsel
