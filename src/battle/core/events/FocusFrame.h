#pragma once

#include "Prelude.h"
#include "ui/buttons/UIButtonCtrl.h"

#include <memory>

namespace Engine {
class Image;
class Material;
class Canvas;
} // namespace Engine

namespace Tamsel {
class AnimatorCtrl;
} // namespace Tamsel

namespace Tamsel::Battle::Puzzle {
class PanelBase;
} // namespace Tamsel::Battle::Puzzle

namespace Tamsel::Battle::Party {
class PartyMember;
} // namespace Tamsel::Battle::Party

namespace Tamsel::Battle {

/// From canvas space, measured from the centre, to the mask's texture space.
namespace TapFrameMath {
inline Vec2 MathToTex(Vec2 center, Vec2 canvasSize) {
    return {center.x / canvasSize.x + 0.5f, center.y / canvasSize.y + 0.5f};
}
inline Vec2 SizeToTex(Vec2 size, Vec2 canvasSize) {
    return {size.x / canvasSize.x, size.y / canvasSize.y};
}
} // namespace TapFrameMath

/// Where a board panel shows on the screen, through the battle's main camera.
Vec2 PanelOnScreen(const Puzzle::PanelBase& panel);

/// A full-screen image that darkens the screen by one alpha value.
class EventScreenCtrl {
public:
    /// Chooses how alpha is applied: through the image's canvas group when it has one, else its own colour.
    void Init();
    void SetAlpha(float alpha);
    void SetActive(bool active);
    const Ref<Image>& GetImage() const { return _image; }
    void SetDeafault() { SetAlpha(_defAlpha); }
    float DefaultAlpha() const { return _defAlpha; }

    Ref<Image> _image;
    float _defAlpha = 0.6f;

    RECORD(EventScreenCtrl, _image, _defAlpha);

private:
    Action<float> _alphaSetter;
};

/// Darkens everything but a rectangle over one target, frames it, and lays a button over it that takes the tap.
class FocusFrame final : public Component {
    DESCRIBED(FocusFrame, Component);

public:
    void Init();
    void Hide();

    void Show(const Ref<Node>& target, bool dispFrame);
    void Show(const std::string& tag, const std::string& name, bool dispFrame);
    void Show(const std::string& path);
    void Show(Vec2 point, Vec2 size);
    void Show(Rect screenRect, bool dispFrame);

    /// The UI object of that tag and name; logs an error and answers null when there is none.
    static Ref<Node> FindObjectFromTag(const std::string& tag, const std::string& name);
    static Ref<Node> FindObjectFromPath(const std::string& path);

    /// The box of the node on the screen; empty for null.
    static Rect GetScreenRect(const Ref<Node>& rect);

    void SetTapDisp(bool show);
    void SetListener(Action<> listener) { _btn.SetListener(std::move(listener)); }

    /// Whether the frame's button is up.
    bool Showing() const;

    void UpdateMaterial();
    void SetSquareMaskShader(Vec2 position, Vec2 size);

    /// The frame's rectangle, in its parent's units.
    Vec2 FrameSize() const;
    Vec2 FramePosition() const;

protected:
    void EachLateFrame() override { UpdateMaterial(); }

private:
    UIButtonCtrl _btn;
    Ref<Node> _frameDisp;
    EventScreenCtrl _screen;
    Ref<Node> _tapDisp;
    Vec2 _margine{5, 5};
    std::shared_ptr<Material> backgroundMaterial;
    /// The canvas that draws the frame; its camera turns screen points into the frame's units.
    Ref<Canvas> _canvas;
    Ref<Node> _frameRect;
};

/// A pointer that can be placed on a panel, a party member, the board or the fever button.
class BattleTutorialFocusIcon final : public Component {
    DESCRIBED(BattleTutorialFocusIcon, Component);

public:
    Ref<Puzzle::PanelBase> PlayPanel(Vec2 location);
    std::shared_ptr<Party::PartyMember> PlayMember(int charaId);
    void PlayBorad();
    void PlayFever();
    void PlayOut();

private:
    void PlayState(const std::string& state);

    Ref<AnimatorCtrl> _refAnimator;
};

} // namespace Tamsel::Battle
