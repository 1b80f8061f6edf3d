/*
 * Darkens the screen around one target with a tap button over it, and places a separate animated
 * pointer. Each Show overload leads to the one that takes a screen rectangle, which moves the
 * button's node in its parent's units. On each late frame that node's position and size are copied
 * into the mask material, so the clear rectangle follows the node. Init has to come before the
 * first Show: it creates the material, decides how alpha is applied and finds the node and its
 * canvas.
 */
#include "battle/core/events/FocusFrame.h"

#include "battle/core/facade/BattleSceneFacade.h"
#include "battle/core/manager/BattleManager.h"
#include "battle/core/party/PartyData.h"
#include "battle/presentation/effects/BattleUIPopAnchor.h"
#include "battle/puzzle/board/PuzzleBattle.h"
#include "battle/puzzle/panel/PanelBase.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/canvas/UiSpace.h"
#include "engine/ui/graphics/Image.h"
#include "util/camera/CameraCtrl.h"
#include "util/playback/AnimatorCtrl.h"

namespace Tamsel::Battle {

// The camera is looked up anew on each call, so the result fits the camera in force at that
// moment.
Vec2 PanelOnScreen(const Puzzle::PanelBase& panel) {
    const Ref<BattleManager> manager = BattleManager::Instance();
    Ref<Camera> camera = manager && manager->MainCamera() ? manager->MainCamera()->GetCamera() : nullptr;
    if (!camera) {
        // Until the battle has its camera control, the camera that draws the board.
        const Ref<Puzzle::PuzzleBattle> battle = Puzzle::PuzzleBattle::Instance();
        camera = battle ? battle->BoardCamera() : nullptr;
    }
    return UiSpace::WorldToScreen(panel.Owner().Position(), camera);
}

DESCRIBE(FocusFrame) {
    FIELDS(_btn, _frameDisp, _screen, _tapDisp, _margine);
}

DESCRIBE(BattleTutorialFocusIcon) {
    FIELDS(_refAnimator);
}

// Without an image no setter is stored, and later SetAlpha calls do nothing.
void EventScreenCtrl::Init() {
    if (!_image) {
        return;
    }
    if (const Ref<CanvasGroup> group = _image->GetComponent<CanvasGroup>()) {
        // The images are made opaque so that the group's alpha alone decides how dark they look.
        for (const Ref<Image>& image : _image->Owner().GetComponentsInChildren<Image>(Inactive::Include)) {
            Color color = image->GetColor();
            color.a = 1;
            image->SetColor(color);
        }
        // The setter captures the group and not this object, so a copied or moved control still
        // drives the same group.
        _alphaSetter = [group](float alpha) {
            if (group) {
                group->SetAlpha(alpha);
            }
        };
    } else {
        _alphaSetter = [image = _image](float alpha) {
            if (image) {
                image->SetAlpha(alpha);
            }
        };
    }
    // The screen starts clear; SetDeafault brings in the dimming when a target is shown.
    SetAlpha(0);
}

void EventScreenCtrl::SetAlpha(float alpha) {
    if (_alphaSetter) {
        _alphaSetter(alpha);
    }
}

void EventScreenCtrl::SetActive(bool active) {
    if (_image) {
        _image->Owner().SetActive(active);
    }
}

void FocusFrame::Init() {
    // Made once, so a second Init keeps the same material. Without an image there is no mask, and
    // SetSquareMaskShader does nothing.
    if (!backgroundMaterial && _screen.GetImage()) {
        backgroundMaterial = Material::Create("UI/SquareMask");
        _screen.GetImage()->SetMaterial(backgroundMaterial);
    }
    _screen.Init();
    // This is the button's own node, so placing the frame also places the area that takes the tap.
    _frameRect = _btn.Transform();
    // A template without a drawn frame still places its button on the button's own canvas.
    const Ref<Node> framed = _frameDisp ? _frameDisp : _frameRect;
    _canvas = framed ? Canvas::Of(*framed) : nullptr;
    // Comes last because it needs the material, the alpha setter and the button's node set above.
    Hide();
}

void FocusFrame::Hide() {
    if (_frameDisp) {
        _frameDisp->SetActive(false);
    }
    // Zeroed here because UpdateMaterial skips an inactive frame and would leave the last
    // rectangle in the material.
    SetSquareMaskShader({0, 0}, {0, 0});
    _screen.SetAlpha(0);
    _btn.SetActive(false);
}

// A null target changes nothing, so a failed lookup by tag or path leaves the frame as it was.
void FocusFrame::Show(const Ref<Node>& target, bool dispFrame) {
    if (target) {
        Show(GetScreenRect(target), dispFrame);
    }
}

void FocusFrame::Show(const std::string& tag, const std::string& name, bool dispFrame) {
    Show(FindObjectFromTag(tag, name), dispFrame);
}

void FocusFrame::Show(const std::string& path) {
    Show(FindObjectFromPath(path), true);
}

// The point is the centre: point (100, 50) with size (40, 20) gives the corners (80, 40) and (120,
// 60).
void FocusFrame::Show(Vec2 point, Vec2 size) {
    Show(Rect::FromCorners(point - size / 2.0f, point + size / 2.0f), true);
}

void FocusFrame::Show(Rect screenRect, bool dispFrame) {
    _btn.SetActive(true);
    if (!_frameRect || !_frameRect->Parent()) {
        return;
    }
    const Ref<Node> parent = _frameRect->Parent();
    const Ref<Camera> camera = _canvas ? _canvas->GetCamera() : UiSpace::CameraOf(*_frameRect);
    // The screen corners are turned into the parent's units, since the node is placed relative to
    // its parent. If either cannot be converted, position, size and dimming stay as they were.
    const auto low = UiSpace::ScreenToLocal(*parent, screenRect.Min(), camera);
    const auto high = UiSpace::ScreenToLocal(*parent, screenRect.Max(), camera);
    if (!low || !high) {
        return;
    }
    const Vec2 middle = (*low + *high) / 2.0f;
    _frameRect->SetLocalPosition(Vec3(middle, 0));
    // The margin is added on both sides. With a margin of 5, corners (-50, 20) and (50, 60) give
    // the centre (0, 40) and the size (110, 50).
    _frameRect->SetSizeDelta(*high - *low + _margine * 2.0f);
    _frameRect->SetActive(true);
    if (_frameDisp) {
        _frameDisp->SetActive(dispFrame);
    }
    // Only the dimming is set here; the clear rectangle appears with the next UpdateMaterial.
    _screen.SetDeafault();
}

Ref<Node> FocusFrame::FindObjectFromTag(const std::string& tag, const std::string& name) {
    const auto tagged = Scenes::FindAllWithTag(tag);
    if (tagged.empty()) {
        Log::Error("tag:{} is not found", tag);
    }
    // The first match wins when several tagged nodes share the name. An unknown tag is logged
    // twice, since the empty list fails this search too.
    const auto found =
        std::ranges::find_if(tagged, [&](const Ref<Node>& node) { return node && node->Name() == name; });
    if (found == tagged.end()) {
        Log::Error("tag:{}/{} is not found", tag, name);
        return nullptr;
    }
    return *found;
}

Ref<Node> FocusFrame::FindObjectFromPath(const std::string& path) {
    Ref<Node> found = Scenes::Find(path);
    if (!found) {
        Log::Error("{} is not found", path);
    }
    return found;
}

Rect FocusFrame::GetScreenRect(const Ref<Node>& rect) {
    if (!rect) {
        return {};
    }
    // The target may be drawn by another canvas than the frame, so its own camera is used here,
    // and Show converts back with the frame's camera.
    const Ref<Camera> camera = UiSpace::CameraOf(*rect);
    const auto corners = UiSpace::WorldCorners(*rect);
    const Vec2 topLeft = UiSpace::WorldToScreen(corners[1], camera);
    const Vec2 bottomRight = UiSpace::WorldToScreen(corners[3], camera);
    // Pairs the left with the bottom and the right with the top: top left (10, 90) and bottom
    // right (60, 30) give the corners (10, 30) and (60, 90).
    return Rect::FromCorners({topLeft.x, bottomRight.y}, {bottomRight.x, topLeft.y});
}

void FocusFrame::SetTapDisp(bool show) {
    if (_tapDisp) {
        _tapDisp->SetActive(show);
    }
}

bool FocusFrame::Showing() const {
    return _frameRect && _frameRect->ActiveSelf();
}

Vec2 FocusFrame::FrameSize() const {
    return _frameRect ? _frameRect->Size() : Vec2();
}

Vec2 FocusFrame::FramePosition() const {
    return _frameRect ? Vec2(_frameRect->LocalPosition()) : Vec2();
}

void FocusFrame::UpdateMaterial() {
    if (!_frameRect || !_frameRect->ActiveSelf() || !_frameRect->Parent()) {
        return;
    }
    const Vec2 canvas = _frameRect->Parent()->Size();
    // A parent without an area would make the divisions below divide by zero.
    if (canvas.x <= 0 || canvas.y <= 0) {
        return;
    }
    // The mask takes the centre and half the size as fractions of the parent. In a parent of 1000
    // by 2000, a frame at (100, -500) sized (200, 400) gives position (0.6, 0.25) and size (0.1,
    // 0.1).
    SetSquareMaskShader(TapFrameMath::MathToTex(FramePosition(), canvas),
                        TapFrameMath::SizeToTex(_frameRect->Size() / 2.0f, canvas));
}

void FocusFrame::SetSquareMaskShader(Vec2 position, Vec2 size) {
    if (backgroundMaterial) {
        backgroundMaterial->SetFloat("_PosX", position.x);
        backgroundMaterial->SetFloat("_PosY", position.y);
        backgroundMaterial->SetFloat("_SizeX", size.x);
        backgroundMaterial->SetFloat("_SizeY", size.y);
    }
}

void BattleTutorialFocusIcon::PlayState(const std::string& state) {
    Owner().SetActive(true);
    if (_refAnimator) {
        // PlayOut leaves a handler that hides the pointer; if it stayed, the end of this state
        // would hide it too.
        _refAnimator->OnAnimationEnd().Clear();
        _refAnimator->Play(state);
    }
}

// Fractions of the location are cut off, so (2.9, 3) means cell (2, 3). Without a panel the
// pointer is left untouched.
Ref<Puzzle::PanelBase> BattleTutorialFocusIcon::PlayPanel(Vec2 location) {
    const Ref<BattleSceneFacade> facade = BattleSceneFacade::Instance();
    const Ref<Puzzle::PanelBase> panel =
        facade ? facade->GetPanel(static_cast<int>(location.x), static_cast<int>(location.y)) : nullptr;
    if (!panel) {
        return nullptr;
    }
    const Vec2 screen = PanelOnScreen(*panel);
    Owner().SetPosition(Vec3(screen, 0));
    PlayState("Panel");
    return panel;
}

// Points at the first member with that character id, and answers null, without moving, when there
// is no such member or it has no anchor.
std::shared_ptr<Party::PartyMember> BattleTutorialFocusIcon::PlayMember(int charaId) {
    const Ref<BattleManager> manager = BattleManager::Instance();
    if (!manager || !manager->Party()) {
        return nullptr;
    }
    for (const auto& member : manager->Party()->GetMembers()) {
        if (member && member->CharacterId() == charaId) {
            const Ref<BattleSceneFacade> facade = BattleSceneFacade::Instance();
            const Ref<Presentation::BattleUIPopAnchorBase> anchor = facade ? facade->GetAnchorBase(member) : nullptr;
            if (!anchor) {
                return nullptr;
            }
            Owner().SetPosition(Vec3(UiSpace::ScreenRect(anchor->Owner()).Center(), 0));
            PlayState("Member");
            return member;
        }
    }
    return nullptr;
}

// Sets no position, so the node stays where it last stood unless the state's animation moves it.
void BattleTutorialFocusIcon::PlayBorad() {
    PlayState("Board");
}

void BattleTutorialFocusIcon::PlayFever() {
    PlayState("Fever");
}

void BattleTutorialFocusIcon::PlayOut() {
    if (_refAnimator) {
        // The node has to stay active until the state has played, so it is switched off from the
        // end handler.
        _refAnimator->OnAnimationEnd().Set(Bind(this, [this] { Owner().SetActive(false); }));
        _refAnimator->Play("Out");
    }
}

} // namespace Tamsel::Battle
