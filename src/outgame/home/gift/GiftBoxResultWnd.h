#pragma once

#include "ui/buttons/UIButtonCtrl.h"
#include "userdata/UserData.h"
#include "util/playback/AnimatorCtrl.h"

namespace Engine {
class Text;
} // namespace Engine

namespace Tamsel::Home::Gift {

/// One opened item: its name, and its count when above 1.
class GiftBoxResultPanel : public Component {
    DESCRIBED(GiftBoxResultPanel, Component);

public:
    void Init(const UserItemDataResponse& item);

private:
    Ref<Text> _name;
    Ref<Text> _num;
};

/// A list of opened items. The gift box shows its receipts in the reward window instead.
class GiftBoxResultWnd : public AnimatorCtrl {
    DESCRIBED(GiftBoxResultWnd, AnimatorCtrl);

public:
    void Init(const UserData::UserGiftOpenResponse& response);

    /// Opens, waits for the close button, and closes.
    Routine ProcWindow();

    /// Destroys every panel. (Dispose, of the animator control, runs at the end of each play.)
    void DisposePanels();

private:
    void WhenCreated() override;

    Ref<Node> _errorLine;
    UIButtonCtrl _close;
    Ref<Node> _title;
    Ref<Node> _list;
    Ref<GiftBoxResultPanel> _panelPrefab;
    std::vector<Ref<GiftBoxResultPanel>> _panels;
    int _useCount = 0;
    bool _pressClose = false;
};

} // namespace Tamsel::Home::Gift
