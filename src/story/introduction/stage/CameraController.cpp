/*
 * Moves and zooms the stage camera and lets it follow a node. The controller holds the current
 * position, zoom and area, with at most one move model and one zoom model; starting another
 * cancels the one before. A model hands its values through its update callback to SetPosition or
 * SetZoom, which push them to the camera components that Init found. Areas are the background's
 * rectangle less margins; shrunk by half the view, they clamp what a move model reports.
 */
#include "story/introduction/stage/CameraController.h"

#include "engine/animation/Tween.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Camera.h"
#include "engine/ui/canvas/Canvas.h"
#include "story/introduction/stage/BackgroundUI.h"
#include "util/playback/AnimatorCtrl.h"

namespace Tamsel::Introduct {
namespace {

// Spans -10000 to 10000 on both axes and stands for no limit; a move model uses it until
// SetMoveArea is called.
const Rect Unbounded{-10000, -10000, 20000, 20000};

float XMax(const Rect& rect) {
    return rect.x + rect.width;
}

float YMax(const Rect& rect) {
    return rect.y + rect.height;
}

} // namespace

DESCRIBE(CameraController) {
    FIELDS(_mainCamera);
    OPTIONAL_FIELDS(_slideRatio, _animationRoot, _animator, _background, _moveAreaMarginSets);
}

DESCRIBE(CameraAnimationCaller) {
    METHODS(PlayAnimation);
}

DESCRIBE(CanvasScaleResolver) {}

DESCRIBE(WorldSizeCalcurator) {}

DESCRIBE(IntroductionCamera) {
    FIELDS(_camera);
    OPTIONAL_FIELDS(_position, _tweenZoom);
}

// Margins are fractions of the half size, not lengths. For the rectangle (-10, -5, 20, 10), Left
// 0.1 and Right 0.2 move the sides to -9 and 8, so the width is 17. Left and Right that add up to
// more than 2 make it negative.
Rect RectEx::CalcurateMarginSet(const Rect& rect, const MarginSet& margins) {
    const float halfWidth = rect.width / 2;
    const float halfHeight = rect.height / 2;
    const float xMin = rect.x + margins.Left * halfWidth;
    const float yMin = rect.y + margins.Bottom * halfHeight;
    const float xMax = XMax(rect) - margins.Right * halfWidth;
    const float yMax = YMax(rect) - margins.Top * halfHeight;
    return {xMin, yMin, xMax - xMin, yMax - yMin};
}

// Turns the area that the view may show into the one that the camera's centre may occupy. With x
// from -10 to 10, a view 8 wide leaves -6 to 6; a view 24 wide gives a negative width, which
// ClampPosition handles. The view is measured at the time of the call.
Rect CameraUtils::AdjustMoveArea(const Ref<Camera>& camera, const Rect& area) {
    if (!camera) {
        return area;
    }
    const float z = camera->Owner().Position().z;
    const Vec3 lower = camera->ViewportToWorld(Vec3(0, 0, -z));
    const Vec3 upper = camera->ViewportToWorld(Vec3(1, 1, -z));
    const float halfWidth = (upper.x - lower.x) / 2;
    const float halfHeight = (upper.y - lower.y) / 2;
    const float xMin = area.x + halfWidth;
    const float yMin = area.y + halfHeight;
    return {xMin, yMin, XMax(area) - halfWidth - xMin, YMax(area) - halfHeight - yMin};
}

Vec3 CameraUtils::ClampPosition(Vec3 position, const Rect& area) {
    // An area narrower than the view keeps the camera at its middle.
    const auto clamp = [](float value, float low, float high) {
        // std::clamp needs low <= high, so the crossed case is tested first: low 2 and high -2
        // give 0.
        return high < low ? (low + high) / 2 : std::clamp(value, low, high);
    };
    return {clamp(position.x, area.x, XMax(area)), clamp(position.y, area.y, YMax(area)), position.z};
}

// Moves

TweenMoveModel::TweenMoveModel(Ref<Camera> camera, float duration, Vec3 from, Vec3 to)
    : _camera(std::move(camera)), _duration(duration), _moveArea(Unbounded), _from(from), _to(to) {}

ICameraMoveModel& TweenMoveModel::SetOnUpdate(Action<Vec3> onUpdate) {
    _onUpdate = std::move(onUpdate);
    return *this;
}

ICameraMoveModel& TweenMoveModel::SetOnComplete(Action<> onComplete) {
    _onComplete = std::move(onComplete);
    return *this;
}

// Clamps each step, not the target: going from x 0 to 10 in an area that ends at 6, the camera
// rests at 6 from ratio 0.6 on, yet the move completes only after its full duration.
void TweenMoveModel::Start() {
    const Vec3 delta = _to - _from;
    const Ref<Node> owner = _camera ? Ref<Node>(&_camera->Owner()) : Ref<Node>();
    // The callbacks capture this, so they check the token before touching a member; it has expired
    // once the model is destroyed or cancelled.
    std::weak_ptr<bool> alive = _alive;
    _tween = Tween::Value(owner, 0.0f, 1.0f, _duration,
                          [this, alive, delta](float ratio) {
                              if (!alive.expired() && _onUpdate) {
                                  _onUpdate(CameraUtils::ClampPosition(_from + delta * ratio, _moveArea));
                              }
                          },
                          {.onComplete = [this, alive] {
                              if (alive.expired()) {
                                  return;
                              }
                              _tween = {};
                              // The callback may end this model.
                              if (const Action<> complete = _onComplete) {
                                  complete();
                              }
                          }});
}

void TweenMoveModel::Cancel() {
    _tween.Dispose();
    // A new token turns the callbacks of the earlier start into no-ops and lets the model be
    // started again.
    _alive = std::make_shared<bool>(true);
}

void TweenMoveModel::SetMoveArea(const Rect& area) {
    _moveArea = CameraUtils::AdjustMoveArea(_camera, area);
}

// Distance 10 at speed 4 gives duration 2.5; a speed of zero or less gives 0.
TweenSpeedMoveModel::TweenSpeedMoveModel(Ref<Camera> camera, float speed, Vec3 from, Vec3 to)
    : TweenMoveModel(std::move(camera), speed > 0 ? glm::distance(from, to) / speed : 0, from, to) {}

LookAtMoveModel::LookAtMoveModel(Ref<Camera> camera, Ref<Node> target, Vec3 offset)
    : _camera(std::move(camera)), _target(std::move(target)), _offset(offset), _moveArea(Unbounded) {}

ICameraMoveModel& LookAtMoveModel::SetOnUpdate(Action<Vec3> onUpdate) {
    _onUpdate = std::move(onUpdate);
    return *this;
}

void LookAtMoveModel::Start() {
    _running = true;
    Follow();
}

void LookAtMoveModel::Cancel() {
    _running = false;
}

void LookAtMoveModel::SetMoveArea(const Rect& area) {
    _moveArea = CameraUtils::AdjustMoveArea(_camera, area);
}

void LookAtMoveModel::Follow() {
    if (!_running || !_target) {
        _running = false;
        return;
    }
    const Vec3 local = _target->LocalPosition();
    // A target that stands still reports nothing, so a position set by other means stays until the
    // target moves again.
    if (_seen && *_seen == local) {
        return;
    }
    _seen = local;
    if (_onUpdate) {
        _onUpdate(CameraUtils::ClampPosition(local + _offset, _moveArea));
    }
}

TweenZoomModel::TweenZoomModel(Ref<Node> owner, float duration, float from, float to)
    : _owner(std::move(owner)), _duration(duration), _from(from), _to(to) {}

ICameraZoomModel& TweenZoomModel::SetOnUpdate(Action<float> onUpdate) {
    _onUpdate = std::move(onUpdate);
    return *this;
}

ICameraZoomModel& TweenZoomModel::SetOnComplete(Action<> onComplete) {
    _onComplete = std::move(onComplete);
    return *this;
}

void TweenZoomModel::Start() {
    std::weak_ptr<bool> alive = _alive;
    _tween = Tween::Value(_owner, 0.0f, 1.0f, _duration,
                          [this, alive](float ratio) {
                              if (!alive.expired() && _onUpdate) {
                                  _onUpdate(_from + (_to - _from) * ratio);
                              }
                          },
                          {.onComplete = [this, alive] {
                              if (alive.expired()) {
                                  return;
                              }
                              if (const Action<> complete = _onComplete) {
                                  complete();
                              }
                          }});
}

void TweenZoomModel::Cancel() {
    _tween.Dispose();
    _alive = std::make_shared<bool>(true);
}

// The speed's sign has to match the direction: from 1 to 2 at 0.5 and from 2 to 1 at -0.5 both
// last 2. Speed 0 gives duration 0.
TweenSpeedZoomModel::TweenSpeedZoomModel(Ref<Node> owner, float speed, float from, float to)
    : TweenZoomModel(std::move(owner), speed != 0 ? (to - from) / speed : 0, from, to) {}

// The controller

void CameraController::Init() {
    // Takes the first movable and the first zoomable component below this node, inactive ones
    // included; one component may fill both roles.
    for (const Ref<Component>& below : Owner().GetComponentsInChildren<Component>(Inactive::Include)) {
        if (&below->Owner() == &Owner()) {
            continue;
        }
        {
            Component* component = below.Get();
            if (auto* movable = dynamic_cast<IMovableCamera*>(component); movable && !_moveCamera) {
                _moveCamera = movable;
                _moveCameraComponent = component;
            }
            if (auto* zoomable = dynamic_cast<IZoomableCamera*>(component); zoomable && !_zoomCamera) {
                _zoomCamera = zoomable;
                _zoomCameraComponent = component;
            }
        }
    }
    CalcurateMoveAreas();
    SetArea(CameraArea::Infinite);
    _position = StartPosition;
    UpdatePosition();
}

void CameraController::CalcurateMoveAreas() {
    if (!_background) {
        return;
    }
    _moveRectBase = _background->GetRect();
    _background->SetRect(_moveRectBase);
    // Margin sets pair with areas by index, and an area without a set keeps its value.
    for (size_t i = 0; i < _moveAreas.size() && i < _moveAreaMarginSets.size(); ++i) {
        _moveAreas[i] = RectEx::CalcurateMarginSet(_moveRectBase, _moveAreaMarginSets[i]);
    }
}

Rect CameraController::AreaOf(CameraArea area) const {
    // The enumeration's value is the index into _moveAreas, so both have to keep the same order.
    if (area == CameraArea::Labo || area == CameraArea::Gacha) {
        return _moveAreas[static_cast<size_t>(area)];
    }
    return Unbounded;
}

// _currentMoveArea stays unadjusted because its users shrink it by the view themselves: the clamp
// here and the model's SetMoveArea. Handing over an adjusted area would shrink it twice.
void CameraController::SetArea(CameraArea area) {
    _currentMoveArea = AreaOf(area);
    _position = CameraUtils::ClampPosition(_position, CameraUtils::AdjustMoveArea(_mainCamera, _currentMoveArea));
    UpdatePosition();
    if (_moveModel) {
        _moveModel->SetMoveArea(_currentMoveArea);
    }
}

void CameraController::SetPosition(Vec3 position) {
    _position = position;
    UpdatePosition();
}

void CameraController::SetZoom(float zoom) {
    _zoom = zoom;
    UpdateZoom();
}

void CameraController::PlayAnimation(CameraAnimation animation) {
    if (_animator) {
        _animator->Play(std::string(EnumName(animation)));
    }
}

void CameraController::MoveTo(Vec3 target, float duration, Action<> onComplete) {
    StartMove(std::make_shared<TweenMoveModel>(_mainCamera, duration, _position, target), std::move(onComplete));
}

void CameraController::MoveAtSpeed(Vec3 target, float speed, Action<> onComplete) {
    StartMove(std::make_shared<TweenSpeedMoveModel>(_mainCamera, speed, _position, target), std::move(onComplete));
}

void CameraController::StartMove(std::shared_ptr<TweenMoveModel> model, Action<> onComplete) {
    CancelMove();
    model->SetMoveArea(_currentMoveArea);
    // The model stores the callback below, so a strong pointer in it would keep the model alive
    // through itself.
    std::weak_ptr<ICameraMoveModel> weak = model;
    model->SetOnUpdate(Bind(this, [this](Vec3 position) { SetPosition(position); }))
        .SetOnComplete(Bind(this, [this, weak, onComplete] {
            if (_moveModel == weak.lock()) {
                // May destroy the model along with its stored callback; the model runs a local
                // copy, so onComplete is still valid below.
                _moveModel = nullptr;
            }
            if (onComplete) {
                onComplete();
            }
        }));
    // Stored before Start, so a completion that came during Start would find the model here and
    // clear it.
    _moveModel = model;
    model->Start();
}

// A null target only cancels the current move. A follow has no completion callback, since it lasts
// until another move, CancelMove or the loss of its target.
void CameraController::LookAt(const Ref<Node>& target, Vec3 offset) {
    CancelMove();
    if (!target) {
        return;
    }
    auto model = std::make_shared<LookAtMoveModel>(_mainCamera, target, offset);
    model->SetMoveArea(_currentMoveArea);
    model->SetOnUpdate(Bind(this, [this](Vec3 position) { SetPosition(position); }));
    _moveModel = model;
    model->Start();
}

void CameraController::CancelMove() {
    if (const std::shared_ptr<ICameraMoveModel> model = std::exchange(_moveModel, nullptr)) {
        model->Cancel();
    }
}

void CameraController::ZoomTween(float zoom, float duration, Action<> onComplete) {
    CancelZoom();
    auto model = std::make_shared<TweenZoomModel>(&Owner(), duration, _zoom, zoom);
    std::weak_ptr<ICameraZoomModel> weak = model;
    model->SetOnUpdate(Bind(this, [this](float factor) { SetZoom(factor); }))
        .SetOnComplete(Bind(this, [this, weak, onComplete] {
            if (_zoomModel == weak.lock()) {
                _zoomModel = nullptr;
            }
            if (onComplete) {
                onComplete();
            }
        }));
    _zoomModel = model;
    model->Start();
}

void CameraController::CancelZoom() {
    if (const std::shared_ptr<ICameraZoomModel> model = std::exchange(_zoomModel, nullptr)) {
        model->Cancel();
    }
}

void CameraController::UpdatePosition() {
    if (_moveCameraComponent && _moveCamera) {
        _moveCamera->SetPosition(_position);
    }
}

void CameraController::UpdateZoom() {
    if (_zoomCameraComponent && _zoomCamera) {
        _zoomCamera->SetZoom(_zoom);
    }
}

Vec3 CameraController::ScreenToWorldPoint(Vec3 point) const {
    return _mainCamera ? _mainCamera->ScreenToWorld(point) : point;
}

Vec3 CameraController::WorldToScreenPoint(Vec3 point) const {
    return _mainCamera ? _mainCamera->WorldToScreen(point) : point;
}

Vec3 CameraController::WorldToViewportPoint(Vec3 point) const {
    return _mainCamera ? _mainCamera->WorldToViewport(point) : point;
}

void CameraController::EachLateFrame() {
    // Only a follow needs this call; tween moves get their steps from the tween.
    if (auto* follow = dynamic_cast<LookAtMoveModel*>(_moveModel.get())) {
        follow->Follow();
    }
}

void CameraAnimationCaller::PlayAnimation(int animation) {
    if (const Ref<CameraController> controller = CameraController::Instance()) {
        controller->PlayAnimation(static_cast<CameraAnimation>(animation));
    }
}

void CanvasScaleResolver::WhenStarted() {
    if (const Ref<Canvas> canvas = GetComponent<Canvas>()) {
        canvas->SetMode(CanvasMode::World);
    }
}

void WorldSizeCalcurator::WhenCreated() {
    _canvas = Owner().GetComponentInParent<Canvas>();
}

void WorldSizeCalcurator::EachFrame() {
    // The canvas only decides whether to measure; a size delta of 200 by 100 at scale 0.5 gives
    // 100 by 50.
    if (_canvas) {
        const Vec3 scale = Owner().LocalScale();
        _size = {Owner().SizeDelta().x * scale.x, Owner().SizeDelta().y * scale.y};
    }
}

void IntroductionCamera::SetPosition(Vec3 position) {
    _position = position;
    Apply();
}

void IntroductionCamera::Apply() {
    if (_camera) {
        // The size is inverse to the zoom: AnimatorZoom 2 and _tweenZoom 1.5 multiply to 3 and
        // show a third of the default height. Neither factor may be 0.
        _camera->SetOrthographicSize(cameraDefaultSize / (AnimatorZoom * _tweenZoom));
    }
    // The node keeps its own z, so the z given to SetPosition has no effect here.
    Owner().SetLocalPosition(Vec3(_position.x, _position.y, Owner().LocalPosition().z));
}

} // namespace Tamsel::Introduct
