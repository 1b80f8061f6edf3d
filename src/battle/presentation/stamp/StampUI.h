#pragma once

#include "Prelude.h"
#include "engine/render/Sprite.h"
#include "framework/assets/AssetBundleResourceCtrl.h"
#include "util/input/EventTriggerCtrl.h"
#include "util/playback/AnimatorCtrl.h"

#include <array>

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace Tamsel {
class UserStampPack;
}

namespace Tamsel::Entities {
struct Stamp;
}

namespace Tamsel::Battle::UI::Stamp {

/// The frame around the chosen icon. It rides on the icon's anchor while a finger is over it.
class StampUISelectedFrame : public Component {
    DESCRIBED(StampUISelectedFrame, Component);

public:
    /// Places the frame under `parent` at its origin, unscaled.
    void SetParent(const Ref<Node>& parent);
    void Parent(const Ref<Node>& parent) { SetParent(parent); }

    void Left(bool on);
    void Right(bool on);

private:
    Ref<Node> _left;
    Ref<Node> _right;
};

/// One stamp of the picker. It lights up while a finger is over it.
class StampUIIcon : public Component, public IPointerEnterHandler, public IPointerExitHandler {
    DESCRIBED(StampUIIcon, Component);

public:
    /// True when the finger has come onto the icon, false when it has left it.
    Event<bool> OnSelectedCallBack;

    void Selected(bool selected);
    const Ref<Node>& Anchor() const { return _anchor; }

    /// Shows that stamp's picture once it has loaded; null shows nothing.
    void Stamp(const std::shared_ptr<Entities::Stamp>& stamp);
    void Position(Vec2 position);
    Vec2 Size() const;

    void OnPointerEnter(PointerEvent& event) override;
    void OnPointerExit(PointerEvent& event) override;

protected:
    void WhenDestroyed() override;

private:
    Ref<Image> _icon;
    Ref<Animator> _animator;
    Ref<Node> _anchor;
    AssetBundleResourceCtrl<Sprite> _abStamp;
};

/// The row of five stamps of the chosen pack. A release reports the icon under the finger, or -1.
class StampUIIconsCtrl : public Component {
    DESCRIBED(StampUIIconsCtrl, Component);

public:
    static constexpr int IconDisplayLimit = 5;

    Event<int> OnClickCallBack;

    /// Makes the frame and the five icons; once.
    void Ready();

    /// Icon i shows stamp i of the pack, and only when the pack has it.
    void ReadyIcons(const UserStampPack* pack);

    int SelectedId() const { return _selectedId; }
    const Ref<StampUIIcon>& Icon(int index) const { return _icons[index]; }
    const Ref<StampUISelectedFrame>& SelectedFrame() const { return _selectedFrame; }

protected:
    void EachFrame() override;

private:
    void OnIconSelected(int index, bool selected);
    void ReturnFrame();

    Ref<StampUIIcon> _iconPrefab;
    Ref<StampUISelectedFrame> _selectedFramePrefab;
    float _span = 5;
    std::array<Ref<StampUIIcon>, IconDisplayLimit> _icons;
    Ref<StampUISelectedFrame> _selectedFrame;
    int _selectedId = -1;
};

/// A pack's tab. Sliding onto it is enough to choose it.
class StampUITabButton : public Component, public IPointerEnterHandler {
    DESCRIBED(StampUITabButton, Component);

public:
    Event<bool> OnSelectedCallBack;

    void Selected(bool selected);
    void Title(const std::string& title);

    void OnPointerEnter(PointerEvent& event) override;

private:
    Ref<Node> _selected;
    Ref<Text> _text;
};

/// The tabs of the packs along the top of the picker.
class StampUITabsCtrl : public Component {
    DESCRIBED(StampUITabsCtrl, Component);

public:
    Event<int> OnClickCallBack;

    /// Shows one tab for each of `count` packs, reusing the ones made before.
    void Ready(int count);
    void SetTitle(int index, const std::string& title);
    void Select(int index);
    int Count() const { return static_cast<int>(_tabs.size()); }
    const Ref<StampUITabButton>& Tab(int index) const { return _tabs[index]; }

private:
    void OnTabSelected(int index, bool selected);

    Ref<StampUITabButton> _tabPrefab;
    std::vector<Ref<StampUITabButton>> _tabs;
};

/// The stamp picker of the shared battle: press, slide over the stamps and let go on the one to send.
class StampUI : public AnimatorCtrl {
    DESCRIBED(StampUI, AnimatorCtrl);

public:
    /// Gets the stamp chosen; the picker closes after it.
    Action<const Entities::Stamp&> OnStampSelectCallBack;

    void Open();
    void Close();
    bool Opend() const { return _opend; }
    int SelectedTabID() const { return _selectedTabID; }

protected:
    void WhenCreated() override;
    void WhenDisabled() override;
    void WhenDestroyed() override;

private:
    void Ready();
    void ReadyIcons();
    void OnIconClick(int index);
    void OnTabClick(int index);

    Ref<StampUIIconsCtrl> _icons;
    Ref<StampUITabsCtrl> _tabs;
    Ref<Image> _window;
    EventTriggerCtrl _screenEventCtrl;
    EventTriggerCtrl _windowEventCtrl;
    bool _opend = false;
    int _selectedTabID = 0;
    bool _outside = false;
};

} // namespace Tamsel::Battle::UI::Stamp
