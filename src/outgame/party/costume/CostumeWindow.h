#pragma once

#include "ui/buttons/UIButtonCtrl.h"
#include "util/playback/AnimatorCtrl.h"

namespace Engine {
class Text;
} // namespace Engine

namespace Tamsel {
class IStatusUICharacterParamPack;
class UICharaIconImage;
} // namespace Tamsel

namespace Tamsel::Party {

/// One costume in the chooser: its face, its name and the mark of the one picked.
class CostumeCell : public Component {
    DESCRIBED(CostumeCell, Component);

public:
    Ref<UICharaIconImage> Icon;
    Ref<Text> NameText;
    Ref<Node> Selected;
    Ref<Engine::Button> Button;
};

/// Lists the costumes that the player owns for one character, the one worn marked, and keeps the one picked. Its
/// owner hooks the OK and cancel buttons.
class CostumeWindow : public Component {
    DESCRIBED(CostumeWindow, Component);

public:
    void Open(std::shared_ptr<IStatusUICharacterParamPack> param);
    void Close();
    void Dispose();

    int CurrentDressId() const { return _currentDressId; }
    UIButtonCtrl& OKButton() { return _okButton; }
    UIButtonCtrl& CancelButton() { return _cancelButton; }

private:
    void ShowDresses();
    void Pick(int dressId);
    bool OnBackButton();

    Ref<AnimatorCtrl> _animator;
    UIButtonCtrl _okButton;
    UIButtonCtrl _cancelButton;
    Ref<Node> _cellAnchor;
    Ref<CostumeCell> _cellPrefab;
    std::vector<Ref<CostumeCell>> _cells;
    std::vector<int> _dressIds;
    int _characterId = 0;
    int _currentDressId = 0;
};

} // namespace Tamsel::Party
