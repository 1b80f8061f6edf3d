/*
 * Keeps the list of enabled canvases, fits those that cover the screen, and starts the drawing and
 * hitting of their trees. Enabling puts a canvas into the shared list by its node's instance id.
 * From that list, canvases are refitted before each layout flush and offered screen points by the
 * pointer system, newest first. Questions about mode, camera and visibility are answered by the
 * outermost canvas, so a nested one's own settings for these have no effect.
 */
#include "engine/ui/canvas/Canvas.h"

#include "engine/core/PerRun.h"
#include "engine/input/Pointers.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/canvas/CanvasScaler.h"
#include "engine/ui/canvas/CanvasWalks.h"
#include "engine/ui/layout/Layout.h"

namespace Engine {
namespace {

/// The enabled canvases, oldest node first.
struct Canvases {
    // Both callbacks capture this object, so it must stay where it is for as long as they can be
    // called.
    Canvases() {
        Layout::BeforeFlush().Add([this] {
            for (Canvas* canvas : all) {
                canvas->FitToScreen();
            }
        });
        Pointers::AddHitSource([this](Vec2 screenPoint, std::vector<PointerHit>& hits) {
            for (auto canvas = all.rbegin(); canvas != all.rend(); ++canvas) {
                if ((*canvas)->SortsItself()) {
                    HitCanvas(**canvas, screenPoint, hits);
                }
            }
        });
    }

    std::vector<Canvas*> all;
};

PerRun<Canvases> canvases;

} // namespace

const std::vector<Canvas*>& Canvas::AllEnabled() {
    return canvases->all;
}

DESCRIBE(Canvas) {
    FIELDS(_mode, _planeDistance, _overrideSorting);
    OPTIONAL_FIELDS(_camera);
}

Ref<Canvas> Canvas::Of(const Node& node) {
    return node.GetComponentInParent<Canvas>();
}

// The search starts at the parent because Of() also looks at the node itself and would find this
// canvas again.
const Canvas& Canvas::Root() const {
    const Ref<Node> parent = Owner().Parent();
    const Ref<Canvas> outer = parent ? Of(*parent) : nullptr;
    return outer ? outer->Root() : *this;
}

void Canvas::SetMode(CanvasMode mode) {
    _mode = mode;
    FitToScreen();
}

Ref<Camera> Canvas::GetCamera() const {
    const Canvas& root = Root();
    // A world canvas that names no camera takes the last one in the list that draws to no target
    // and sees it. The result can still be null.
    if (root._mode == CanvasMode::World && !root._camera) {
        const std::vector<Ref<Camera>>& cameras = Camera::All();
        const auto foremost = std::find_if(cameras.rbegin(), cameras.rend(), [&](const Ref<Camera>& camera) {
            return !camera->Target() && IsSeenBy(*camera);
        });
        return foremost == cameras.rend() ? nullptr : *foremost;
    }
    return root._mode == CanvasMode::Overlay ? nullptr : root._camera;
}

void Canvas::SetCamera(Ref<Camera> camera) {
    _camera = std::move(camera);
    FitToScreen();
}

void Canvas::SetPlaneDistance(float distance) {
    _planeDistance = distance;
    FitToScreen();
}

float Canvas::ScaleFactor() const {
    const CanvasScaler* scaler = Layout::FindEnabled<CanvasScaler>(Root().Owner());
    const Ref<Camera> camera = GetCamera();
    return scaler ? scaler->ScaleFor(camera ? camera->PixelSize() : Screen::Size()) : 1;
}

// Only an outermost canvas that neither stands in the world nor overrides its sorting is fitted.
// On a screen of 1080 by 1920 pixels with a scale factor of 1.5, an overlay gets the size 720 by
// 1280 and the scale 1.5.
void Canvas::FitToScreen() {
    if (_mode == CanvasMode::World || _overrideSorting || &Root() != this) {
        return;
    }
    Node& node = Owner();
    const Ref<Camera> camera = GetCamera();
    const Vec2 pixels = camera ? camera->PixelSize() : Screen::Size();
    const Vec2 size = pixels / ScaleFactor();
    const float scale = (camera ? camera->ViewSizeAt(_planeDistance) : pixels).y / size.y;
    const Vec3 outerScale = node.Parent() ? node.Parent()->WorldScale() : Vec3(1);
    node.SetPivot(Vec2(0.5f));
    node.SetSize(size);
    // Dividing by the parent's world scale cancels it out. On an axis where that is 0, the plain
    // scale is taken instead of an infinite one.
    node.SetLocalScale(glm::mix(scale / outerScale, Vec3(scale), glm::equal(outerScale, Vec3(0))));
    node.SetRotation(camera ? camera->Owner().Rotation() : Quat());
    node.SetPosition(camera ? camera->Owner().Position() + camera->Owner().Forward() * _planeDistance
                            : Vec3(pixels / 2.0f, 0));
}

void Canvas::Draw(DrawList& list) {
    if (SortsItself()) {
        PaintCanvas(*this, list);
    }
}

bool Canvas::IsOverlay() const {
    const Canvas& root = Root();
    return root._mode == CanvasMode::Overlay || (root._mode == CanvasMode::Camera && !root._camera);
}

bool Canvas::IsSeenBy(const Camera& camera) const {
    const Canvas& root = Root();
    const bool isItsCamera =
        root._mode == CanvasMode::World || (root._mode == CanvasMode::Camera && root._camera == &camera);
    // The qualified call skips the override, which would otherwise call itself without end.
    return isItsCamera && root.Renderer::IsSeenBy(camera);
}

void Canvas::WhenEnabled() {
    Renderer::WhenEnabled();
    const auto ageOf = [](const Canvas* canvas) { return canvas->Owner().InstanceId(); };
    canvases->all.insert(std::ranges::upper_bound(canvases->all, ageOf(this), {}, ageOf), this);
    FitToScreen();
}

void Canvas::WhenDisabled() {
    Renderer::WhenDisabled();
    std::erase(canvases->all, this);
}

} // namespace Engine
