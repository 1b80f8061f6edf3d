#pragma once

#include "Prelude.h"

namespace Engine {
class Camera;
} // namespace Engine

namespace Tamsel {

class PlayMotionModuleCtrlObject;
class PositioningCtrl;

/// What the battle does with its camera: shakes, swings, anchor positions, billboards and culling.
class CameraCtrl final : public Component {
    DESCRIBED(CameraCtrl, Component);

public:
    std::string DamagedShakeName = "ShakeS";

    const Ref<Camera>& GetCamera() const { return _camera; }
    const Ref<Node>& AtkEffectShotAnchor() const { return _atkEffectShotAnchor; }

    /// Whether the camera draws effects, if it has an EffectCamera.
    void SetEnableBishamon(bool enable);
    Event<>& OnCameraMotionUpdated();

    void Shake() { Shake(DamagedShakeName); }
    void Shake(const std::string& name);

    /// Turns the node so that it looks the way that the camera sees it.
    void Builbord(const Ref<Node>& node) const;

    /// Moves the anchor to one of its positions, at once or over `sec` seconds.
    void SetPositionIndex(int id, float sec = 0);

    /// Swings to a named placement, or the default one. A duration above 0 is kept for later swings too.
    void Motion(const std::string& name = {}, float sec = 0);
    void ResetMotion(const std::string& name = {});
    bool IsMotionPlaying() const;

    void SetCullingMask(uint32_t mask, bool on);

private:
    void WhenDestroyed() override;

    Ref<Camera> _camera;
    Ref<PlayMotionModuleCtrlObject> _shaker;
    Ref<PositioningCtrl> _motion;
    Ref<Node> _atkEffectShotAnchor;
    std::vector<Vec3> _anchorPositions;
    Ref<Node> _anchor;
};

} // namespace Tamsel
