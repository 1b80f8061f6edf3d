/*
 * Walks a canvas's tree twice over: forward to paint it and backward to find what lies under a
 * screen point. Each walk first gathers what the nodes above the canvas impose, then descends from
 * the canvas's own node, reading every node's parts afresh. Painting hands a copy of its look down
 * to the children, while hitting drops a whole branch as soon as one node refuses the point. Both
 * leave out branches that are being readied, except that painting draws them in the unseen pass.
 */
#include "engine/ui/canvas/CanvasWalks.h"

#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Readying.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/canvas/InlineRenderer.h"
#include "engine/ui/canvas/Masks.h"
#include "engine/ui/canvas/UiSpace.h"
#include "engine/ui/controls/Selectable.h"
#include "engine/ui/graphics/Graphic.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>

namespace Engine {
namespace {

// A nested canvas stays in the walk only while it is enabled and does not override its sorting.
// The canvas being walked is let through without either test.
bool BelongsTo(const Canvas& canvas, const CanvasParts& parts) {
    return !parts.canvas || parts.canvas == &canvas || (parts.canvas->IsEnabled() && !parts.canvas->OverridesSorting());
}

/// What a canvas that sorts itself still takes from the nodes above it.
struct Inheritance {
    // Goes all the way up, past other canvases, and starts at the parent because the walk itself
    // handles the canvas's own node. Two groups above with alpha 0.5 each leave 0.25.
    explicit Inheritance(const Canvas& canvas) {
        for (Ref<Node> node = canvas.Owner().Parent(); node; node = node->Parent()) {
            const CanvasParts parts = CanvasParts::Of(*node);
            isShown = isShown && (!parts.canvas || parts.canvas->IsEnabled());
            alpha *= parts.group ? parts.group->Alpha() : 1;
            takesHits = takesHits && (!parts.group || parts.group->BlocksRaycasts());
        }
    }

    bool isShown = true;
    bool takesHits = true;
    float alpha = 1;
};

/// What a node passes on to its children as they are drawn.
struct Look {
    Color tint;

    /// How a pressed control above distorts the world, if one does.
    const Mat4* squeeze = nullptr;

    /// For graphics that have no material of their own.
    const Material* material = nullptr;

    /// Within what is being readied, drawn unseen: whatever its alpha, it is drawn as it will look at full.
    bool isReadied = false;
};

class Painter {
public:
    Painter(const Canvas& canvas, DrawList& list) : _canvas(canvas), _list(list), _readies(Readying::Any()) {}

    void Paint(const Node& node, Look look) {
        if (_readies && Readying::IsRoot(node)) {
            if (!Readying::IsDrawingUnseen()) {
                return;
            }
            look.isReadied = true;
        }
        const CanvasParts parts = CanvasParts::Of(node);
        // Within what is being readied, groups are ignored and alpha is put back to 1 at each
        // node, so a branch faded to 0 is drawn too. Elsewhere, an alpha of 0 ends the branch
        // here.
        look.tint.a = look.isReadied ? 1 : look.tint.a * (parts.group ? parts.group->Alpha() : 1);
        if (look.tint.a <= 0 || !BelongsTo(_canvas, parts)) {
            return;
        }
        // Lives in this call's frame. The children get a pointer to it, which holds because they
        // are painted before this call returns.
        Mat4 squeeze;
        if (parts.control) {
            look.tint = look.tint * parts.control->LookTint();
            // The outermost control that has a material wins over those below it.
            look.material = look.material ? look.material : parts.control->LookMaterial();
            if (const float scale = parts.control->LookScale(); scale != 1) {
                const Vec3 center = node.LocalToWorld(Vec3(node.LocalRect().Center(), 0));
                // Scales about the middle of the rectangle, in world space, before any outer
                // squeeze applies. With scale 0.9 and a center at x = 100, a point at 110 moves to
                // 109.
                squeeze = glm::translate(look.squeeze ? *look.squeeze : Mat4(1), center);
                squeeze = glm::translate(glm::scale(squeeze, Vec3(scale)), -center);
                look.squeeze = &squeeze;
            }
        }
        PaintParts(node, parts, look);
    }

private:
    void PaintParts(const Node& node, const CanvasParts& parts, const Look& look) {
        if (parts.graphic || parts.renderer || parts.rectMask) {
            _list.SetTransform(look.squeeze ? *look.squeeze * node.WorldMatrix() : node.WorldMatrix());
        }
        const bool isMasked = parts.mask && parts.graphic;
        // Children of a masked node can show only inside it, so the whole branch may be skipped
        // when its rectangle is out of view. Without a mask they may stick out, so no such test is
        // made.
        if ((isMasked || parts.rectMask) && !_list.IsVisible(node.LocalRect())) {
            return;
        }
        if (parts.graphic && (!isMasked || parts.mask->ShowsGraphic())) {
            parts.graphic->Paint(_list, look.tint, look.material);
        }
        if (parts.renderer) {
            parts.renderer->Paint(_list, look.tint);
        }
        // The graphic is painted a second time as the shape of the mask, in plain white so that
        // tint and fading don't alter that shape. The mask stays in force for the children until
        // PopMask.
        if (isMasked) {
            _list.BeginMask();
            parts.graphic->Paint(_list, Color::White, nullptr);
            _list.EndMask();
        }
        if (parts.rectMask) {
            _list.PushClip(node.LocalRect());
        }
        for (const auto& child : node.OwnedChildren()) {
            if (child->ActiveSelf()) {
                Paint(*child, look);
            }
        }
        if (parts.rectMask) {
            _list.PopClip();
        }
        if (isMasked) {
            _list.PopMask();
        }
    }

    const Canvas& _canvas;
    DrawList& _list;
    bool _readies;
};

class HitFinder {
public:
    HitFinder(const Canvas& canvas, Vec2 screenPoint, std::vector<PointerHit>& hits)
        : _canvas(canvas), _camera(canvas.GetCamera()), _point(screenPoint), _hits(hits) {}

    void Search() {
        // A null camera alone does not mean an overlay: a world canvas that no camera sees has
        // none either, and must not be searched.
        const bool isSeen = _camera ? _camera->IsActiveAndEnabled() && !_camera->Target() && _canvas.IsSeenBy(*_camera)
                                    : _canvas.IsOverlay();
        if (!isSeen) {
            return;
        }
        _depth = {std::numeric_limits<float>::infinity(), SortingLayers::RankOf(_canvas.SortingLayer()),
                  _canvas.SortingOrder()};
        if (_camera) {
            _depth.camera = _camera->Depth();
            // Grows as the canvas comes closer: with a near plane of 1, a depth of 3 gives -2 and
            // a depth of 5 gives -4.
            _depth.nearness = _camera->NearPlane() - _camera->WorldToScreen(_canvas.Owner().Position()).z;
        }
        Visit(_canvas.Owner());
    }

private:
    void Visit(Node& node) {
        const CanvasParts parts = CanvasParts::Of(node);
        // What is being readied is not on the screen yet.
        if (!BelongsTo(_canvas, parts) || !Admits(node, parts) || (_readies && Readying::IsRoot(node))) {
            return;
        }
        // The reverse of the painting order: last child first, and the node's own graphic after
        // all its children, so that hits are added foremost first.
        for (auto child = node.OwnedChildren().rbegin(); child != node.OwnedChildren().rend(); ++child) {
            if ((*child)->ActiveSelf()) {
                Visit(**child);
            }
        }
        if (parts.graphic && parts.graphic->IsRaycastTarget()) {
            const std::optional<Vec2> local = UiSpace::ScreenToLocal(node, _point, _camera);
            if (local && parts.graphic->HitRect().Contains(*local)) {
                _hits.push_back({node, node.LocalToWorld(Vec3(*local, 0)), _camera, _depth});
            }
        }
    }

    bool Admits(const Node& node, const CanvasParts& parts) const {
        if (node.LocalScale().x == 0 || node.LocalScale().y == 0 || (parts.group && !parts.group->BlocksRaycasts())) {
            return false;
        }
        // Either mask is tested by its node's rectangle, so transparent parts of a Mask's graphic
        // still let hits through to the children.
        if ((parts.mask || parts.rectMask) && !UiSpace::ContainsScreenPoint(node, _point, _camera)) {
            return false;
        }
        return std::ranges::all_of(node.OwnedComponents(), [this](const auto& component) {
            const auto* filter =
                component->IsEnabled() ? dynamic_cast<const IRaycastFilter*>(component.get()) : nullptr;
            return !filter || filter->IsRaycastLocationValid(_point, _camera);
        });
    }

    const Canvas& _canvas;
    bool _readies = Readying::Any();
    Ref<Camera> _camera;
    Vec2 _point;
    PointerHit::Depth _depth;
    std::vector<PointerHit>& _hits;
};

} // namespace

void PaintCanvas(const Canvas& canvas, DrawList& list) {
    if (const Inheritance above(canvas); above.isShown) {
        // A canvas that sorts itself can lie inside a branch being readied without the walk
        // passing that branch's root, so this is found out here.
        const bool isReadied = Readying::IsDrawingUnseen() && Readying::IsWithin(canvas.Owner());
        Painter(canvas, list)
            .Paint(canvas.Owner(), {.tint = canvas.Tint() * Color::White.WithAlpha(isReadied ? 1 : above.alpha),
                                    .isReadied = isReadied});
    }
}

void HitCanvas(const Canvas& canvas, Vec2 screenPoint, std::vector<PointerHit>& hits) {
    if (const Inheritance above(canvas); above.isShown && above.takesHits) {
        HitFinder(canvas, screenPoint, hits).Search();
    }
}

} // namespace Engine
