#pragma once

#include "ui/buttons/UIButtonCtrl.h"
#include "util/playback/AnimatorCtrl.h"

namespace Engine {
class Text;
} // namespace Engine

namespace Tamsel {

class ItemID;
struct PassportResponse;
class UIItemIcon;
} // namespace Tamsel

namespace Tamsel::Home {

/// One passport and the time that is left on it.
class PassportBox final : public Component {
    DESCRIBED(PassportBox, Component);

public:
    void SetPassportInfo(const ItemID& item, const std::string& name, const std::string& duration);

private:
    Ref<UIItemIcon> _passportIcon;
    Ref<Text> _passName;
    Ref<Text> _passDuration;
};

/// Lists the player's passports.
class PassportWindow final : public AnimatorCtrl {
    DESCRIBED(PassportWindow, AnimatorCtrl);

public:
    void Open();
    void SetPassportInfo(const PassportResponse& response);
    void Close();

    /// The player asks to close it, which is for the listener to do.
    Event<>& OnClose() { return _closeSubject; }

private:
    void RequestClose();
    bool OnBackButton();

    Ref<PassportBox> _boxPrefab;
    Ref<Node> _boxAnchor;
    UIButtonCtrl _closeButton;
    UIButtonCtrl _tapArea;
    Event<> _closeSubject;
    std::vector<Ref<PassportBox>> _boxList;
    bool _playing = false;
};

} // namespace Tamsel::Home
