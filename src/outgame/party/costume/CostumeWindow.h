#pragma once

#include "ui/buttons/UIButtonCtrl.h"
#include "util/playback/AnimatorCtrl.h"

#include <memory>
#include <vector>

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace Tamsel {
class IStatusUICharacterParamPack;
} // namespace Tamsel

namespace Tamsel::Party {

/// One costume in the chooser: its face, its name, and which of its two marks it shows, the one of the costume picked
/// or the one of every other.
class CostumeBoxCtrl : public Component {
    DESCRIBED(CostumeBoxCtrl, Component);

public:
    void Initialize(bool nowSetting, int characterId, uint8_t dressId);
    void ChangeButtonStatus(bool nowSetting);
    void ButtonAction(Action<> action);

    int CharacterId() const { return _characterId; }
    void SetCharacterId(int id) { _characterId = id; }
    uint8_t DressId() const { return _dressId; }
    void SetDressId(uint8_t id) { _dressId = id; }

    /// Whether the mark of the costume picked is the one shown.
    bool IsNowSetting() const;

private:
    UIButtonCtrl _setButton;
    Ref<Image> _dressIcon;
    Ref<Text> _dressName;
    Ref<Node> _nowSettingIcon;
    Ref<Node> _reserveSettingIcon;
    int _characterId = 0;
    uint8_t _dressId = 0;
    /// Counts the face requests, so that one answered late does not replace the face of a later costume.
    int _iconRequest = 0;
};

/// Lists the costumes that the player owns for one character, the one worn marked, and keeps the one picked. It sends
/// nothing: its owner hooks the OK and cancel buttons and says what the pick means.
class CostumeWindow : public Component {
    DESCRIBED(CostumeWindow, Component);

public:
    void Open(std::shared_ptr<IStatusUICharacterParamPack> param);
    void Close();
    /// Disposes of its animator, drops the animation's handlers and every click action of the two buttons.
    void Dispose();

    UIButtonCtrl& OKButton() { return _okButton; }
    UIButtonCtrl& CancelButton() { return _cancelButton; }

    /// The costume picked: the one worn at the opening until a panel is tapped; -1 before the first opening.
    int CurrentDressId() const { return _currentDressId; }
    void SetCurrentDressId(int id) { _currentDressId = id; }

    const std::vector<Ref<CostumeBoxCtrl>>& Panels() const { return _panelList; }

private:
    void WhenCreated() override;
    bool IsPlaying() const { return _animator->IsPlaying(); }
    void Choose(const Ref<CostumeBoxCtrl>& panel);
    void RemovePanels();
    bool OnBackButton();

    /// Plays the window's In and Out.
    Ref<AnimatorCtrl> _animator;
    Ref<CostumeBoxCtrl> _costumePanel;
    Ref<Node> _anchor;
    UIButtonCtrl _okButton;
    UIButtonCtrl _cancelButton;
    std::vector<Ref<CostumeBoxCtrl>> _panelList;
    std::shared_ptr<IStatusUICharacterParamPack> _param;
    int _currentDressId = -1;
};

} // namespace Tamsel::Party
