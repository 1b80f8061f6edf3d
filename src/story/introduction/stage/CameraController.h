#pragma once

#include "engine/reflect/Enum.h"
#include "util/instances/SingltonSafe.h"

#include <array>
#include <memory>

namespace Engine {
class Camera;
class Canvas;
} // namespace Engine

namespace Tamsel {
class AnimatorCtrl;
}

namespace Tamsel::Introduct {

class BackgroundUI;

/// The stage's two regions, and the unbounded area.
ENUM(CameraArea, int32_t, Labo, Gacha, Max, Infinite);

/// The shakes, by the names of their animator states.
ENUM(CameraAnimation, int32_t, Idle, ShakeS, ShakeM, ShakeL, ShakeS_Loop);

/// Margins that shrink a rectangle, each a fraction of half its width (left, right) or half its height (top, bottom).
struct MarginSet {
    float Left = 0;
    float Right = 0;
    float Top = 0;
    float Bottom = 0;

    RECORD(MarginSet, Left, Right, Top, Bottom);
};

namespace RectEx {
Rect CalcurateMarginSet(const Rect& rect, const MarginSet& margins);
}

/// What a camera model moves.
class IMovableCamera {
public:
    virtual ~IMovableCamera() = default;
    virtual Vec3 Position() const = 0;
    virtual void SetPosition(Vec3 position) = 0;
};

/// What a zoom model zooms; greater is closer.
class IZoomableCamera {
public:
    virtual ~IZoomableCamera() = default;
    virtual float Zoom() const = 0;
    virtual void SetZoom(float zoom) = 0;
};

namespace CameraUtils {
/// The area in which the camera's centre may move for its view to stay inside `area`, at the camera's zoom now.
Rect AdjustMoveArea(const Ref<Camera>& camera, const Rect& area);
Vec3 ClampPosition(Vec3 position, const Rect& area);
} // namespace CameraUtils

/// A running move or follow of the camera.
class ICameraMoveModel {
public:
    virtual ~ICameraMoveModel() = default;
    virtual ICameraMoveModel& SetOnUpdate(Action<Vec3> onUpdate) = 0;
    virtual ICameraMoveModel& SetOnComplete(Action<> onComplete) = 0;
    virtual void Start() = 0;
    virtual void Cancel() = 0;
    virtual void SetMoveArea(const Rect& area) = 0;
};

/// A running zoom.
class ICameraZoomModel {
public:
    virtual ~ICameraZoomModel() = default;
    virtual ICameraZoomModel& SetOnUpdate(Action<float> onUpdate) = 0;
    virtual ICameraZoomModel& SetOnComplete(Action<> onComplete) = 0;
    virtual void Start() = 0;
    virtual void Cancel() = 0;
};

/// A move from one point to another over a time, kept inside an area.
class TweenMoveModel : public ICameraMoveModel {
public:
    TweenMoveModel(Ref<Camera> camera, float duration, Vec3 from, Vec3 to);
    ICameraMoveModel& SetOnUpdate(Action<Vec3> onUpdate) override;
    ICameraMoveModel& SetOnComplete(Action<> onComplete) override;
    void Start() override;
    void Cancel() override;
    void SetMoveArea(const Rect& area) override;

private:
    Ref<Camera> _camera;
    float _duration;
    Rect _moveArea;
    Vec3 _from;
    Vec3 _to;
    Subscription _tween;
    Action<Vec3> _onUpdate;
    Action<> _onComplete;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

/// A TweenMoveModel whose time follows from a speed.
class TweenSpeedMoveModel final : public TweenMoveModel {
public:
    TweenSpeedMoveModel(Ref<Camera> camera, float speed, Vec3 from, Vec3 to);
};

/// Keeps the camera on a node, with an offset, until cancelled or the node is gone. It never completes.
class LookAtMoveModel final : public ICameraMoveModel {
public:
    LookAtMoveModel(Ref<Camera> camera, Ref<Node> target, Vec3 offset);
    ICameraMoveModel& SetOnUpdate(Action<Vec3> onUpdate) override;
    ICameraMoveModel& SetOnComplete(Action<>) override { return *this; }
    void Start() override;
    void Cancel() override;
    void SetMoveArea(const Rect& area) override;

    /// Once a frame, from the controller.
    void Follow();

private:
    Ref<Camera> _camera;
    Ref<Node> _target;
    Vec3 _offset;
    Rect _moveArea;
    Action<Vec3> _onUpdate;
    std::optional<Vec3> _seen;
    bool _running = false;
};

/// A zoom from one factor to another over a time.
class TweenZoomModel : public ICameraZoomModel {
public:
    TweenZoomModel(Ref<Node> owner, float duration, float from, float to);
    ICameraZoomModel& SetOnUpdate(Action<float> onUpdate) override;
    ICameraZoomModel& SetOnComplete(Action<> onComplete) override;
    void Start() override;
    void Cancel() override;

protected:
    Ref<Node> _owner;
    float _duration;
    float _from;
    float _to;
    Action<float> _onUpdate;
    Action<> _onComplete;
    Subscription _tween;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

/// A zoom whose time follows from a speed of the factor. Nothing makes one: the speed command hands its number on as a
/// time.
class TweenSpeedZoomModel final : public TweenZoomModel {
public:
    TweenSpeedZoomModel(Ref<Node> owner, float speed, float from, float to);
};

/// Owns the stage camera's position and zoom: moves by time or speed, follows a character, zooms, keeps the camera
/// inside one of the stage's areas and plays its shakes.
class CameraController final : public SingltonSafe<CameraController> {
    DESCRIBED(CameraController, Component);

public:
    /// Where the camera stands when the stage starts.
    static constexpr Vec3 StartPosition{1.72f, 0, 0};

    void Init();

    Vec3 Position() const { return _position; }
    void SetPosition(Vec3 position);
    float Zoom() const { return _zoom; }
    void SetZoom(float zoom);

    void SetArea(CameraArea area);
    const Rect& CurrentMoveArea() const { return _currentMoveArea; }
    void PlayAnimation(CameraAnimation animation);

    void MoveTo(Vec3 target, float duration, Action<> onComplete);
    void MoveAtSpeed(Vec3 target, float speed, Action<> onComplete);
    /// Without a target the camera stays where it is: this is how a follow ends.
    void LookAt(const Ref<Node>& target, Vec3 offset);
    void CancelMove();
    void ZoomTween(float zoom, float duration, Action<> onComplete);
    void CancelZoom();

    void UpdatePosition();
    void UpdateZoom();

    Vec3 ScreenToWorldPoint(Vec3 point) const;
    Vec3 WorldToScreenPoint(Vec3 point) const;
    Vec3 WorldToViewportPoint(Vec3 point) const;

    void CalcurateMoveAreas();
    const std::array<Rect, 2>& MoveAreas() const { return _moveAreas; }
    const Ref<Camera>& MainCamera() const { return _mainCamera; }
    bool IsMoving() const { return static_cast<bool>(_moveModel); }

private:
    void EachLateFrame() override;
    Rect AreaOf(CameraArea area) const;
    /// Cancels the running move and starts this one inside the current area.
    void StartMove(std::shared_ptr<TweenMoveModel> model, Action<> onComplete);

    Ref<Camera> _mainCamera;
    float _slideRatio = 0;
    Ref<Node> _animationRoot;
    Ref<AnimatorCtrl> _animator;
    Ref<BackgroundUI> _background;
    std::vector<MarginSet> _moveAreaMarginSets;

    std::array<Rect, 2> _moveAreas{};
    Rect _moveRectBase{};
    Rect _currentMoveArea{};
    std::shared_ptr<ICameraMoveModel> _moveModel;
    IMovableCamera* _moveCamera = nullptr;
    Ref<Component> _moveCameraComponent;
    Vec3 _position{0};
    std::shared_ptr<ICameraZoomModel> _zoomModel;
    IZoomableCamera* _zoomCamera = nullptr;
    Ref<Component> _zoomCameraComponent;
    float _zoom = 1;
};

/// Sends the camera's shake from an animation event.
class CameraAnimationCaller final : public Component {
    DESCRIBED(CameraAnimationCaller, Component);

public:
    void PlayAnimation(int animation);
};

/// Makes its canvas one of the stage's, in the world.
class CanvasScaleResolver final : public Component {
    DESCRIBED(CanvasScaleResolver, Component);

private:
    void WhenStarted() override;
};

/// Keeps, for whoever builds the stage, how large its rectangle is in the world.
class WorldSizeCalcurator final : public Component {
    DESCRIBED(WorldSizeCalcurator, Component);

public:
    Vec2 Size() const { return _size; }

private:
    void WhenCreated() override;
    void EachFrame() override;

    Ref<Canvas> _canvas;
    Vec2 _size{0};
};

/// The stage's camera: shows the controller's position and makes its view smaller as the zoom grows.
class IntroductionCamera final : public Component, public IMovableCamera, public IZoomableCamera {
    DESCRIBED(IntroductionCamera, Component);

public:
    static constexpr float cameraDefaultSize = 7.5f;

    Vec3 Position() const override { return _position; }
    void SetPosition(Vec3 position) override;
    float Zoom() const override { return _tweenZoom; }
    void SetZoom(float zoom) override { _tweenZoom = zoom; }

    /// Animations drive it.
    float AnimatorZoom = 1;

    /// Applies the position and the view size at once.
    void Apply();

private:
    void EachLateFrame() override { Apply(); }

    Ref<Camera> _camera;
    Vec3 _position{0};
    float _tweenZoom = 1;
};

} // namespace Tamsel::Introduct
