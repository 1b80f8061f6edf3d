/*
 * Walks the scene from its roots and works out which nodes show, where they lie in screen pixels
 * and what they say. On the way down, Enter narrows the clip and multiplies the alpha; on the way
 * up, Look joins the areas of the children to decide whether a parent shows. LookForTexts is a
 * narrower walk under the same rules of visibility. Each walk's result is kept until
 * ForgetWhatWasSeen, which has to be called once the screen may have changed, or callers go on
 * reading the old frame. ObstacleTo asks a raycast instead, since the walks take no account of
 * what covers what.
 */
#include "pilot/screen/Sight.h"

#include "engine/core/PerRun.h"
#include "engine/format/Strings.h"
#include "engine/input/Pointers.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Readying.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/canvas/UiSpace.h"
#include "engine/ui/controls/Selectable.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/layout/Layout.h"
#include "pilot/screen/Target.h"
#include "ui/dialog/CommonDialog.h"

#include <optional>
#include <unordered_set>

namespace Tamsel::Pilot {
namespace {

constexpr float FaintestVisible = 0.02f;

/// What the nodes above have settled for those below.
struct Surroundings {
    // In screen pixels. An empty clip lets nothing show, except below a canvas that sets its own.
    Rect clip;
    float alpha = 1;
    bool isOnCanvas = false;
};

// Rectangles that merely touch have nothing in common: 0 to 10 and 10 to 20 share a width of 0.
std::optional<Rect> Intersection(const Rect& a, const Rect& b) {
    const Rect common = Rect::FromCorners(glm::max(a.Min(), b.Min()), glm::min(a.Max(), b.Max()));
    return common.width > 0 && common.height > 0 ? std::optional(common) : std::nullopt;
}

// A missing side counts as no area, so the other is returned as it is, and two missing sides give
// nothing.
std::optional<Rect> Union(const std::optional<Rect>& a, const std::optional<Rect>& b) {
    return a && b ? Rect::FromCorners(glm::min(a->Min(), b->Min()), glm::max(a->Max(), b->Max())) : a ? a : b;
}

// Runs of spaces and line breaks shrink to one space and the ends are trimmed: "Level\n  5"
// becomes "Level 5". Texts are compared with what a script asks for in this form.
std::string OnOneLine(std::string_view text) {
    return Strings::Join(Strings::Split(Strings::Replace(text, "\n", " "), " ", Strings::Empty::Drop), " ");
}

/// What a node of the world covers in its own plane: its collider or sprite, or just its place.
std::optional<Rect> WorldBounds(const Node& node) {
    // The first match decides, so a collider takes precedence over the sprite, and a node with an
    // enabled collider has bounds even if its sprite is faded out.
    if (const auto* box = Layout::FindEnabled<BoxCollider2D>(node)) {
        return Rect::FromCorners(box->Offset() - box->Size() / 2.0f, box->Offset() + box->Size() / 2.0f);
    }
    if (const auto* circle = Layout::FindEnabled<CircleCollider2D>(node)) {
        return Rect::FromCorners(circle->Offset() - circle->Radius(), circle->Offset() + circle->Radius());
    }
    if (const auto* box = Layout::FindEnabled<BoxCollider>(node)) {
        return Rect::FromCorners(box->Center() - box->Size() / 2.0f, box->Center() + box->Size() / 2.0f);
    }
    const Renderer* renderer = Layout::FindEnabled<Renderer>(node);
    // A canvas is a Renderer too, but has no bounds in the world; its area comes from its
    // rectangle on the screen.
    if (!renderer || dynamic_cast<const Canvas*>(renderer) || renderer->Tint().a < FaintestVisible) {
        return std::nullopt;
    }
    const auto* sprite = dynamic_cast<const SpriteRenderer*>(renderer);
    if (sprite && sprite->GetColor().a < FaintestVisible) {
        return std::nullopt;
    }
    // A renderer that is no sprite gives an empty rectangle at the node's origin, which WorldArea
    // widens to a pixel.
    return sprite ? sprite->LocalBounds() : Rect();
}

std::optional<Rect> WorldArea(const Node& node) {
    const std::optional<Rect> bounds = WorldBounds(node);
    const std::vector<Ref<Camera>>& cameras = Camera::All();
    // Searches from the back for the last camera that has no target of its own and whose mask has
    // the bit of the node's layer: for layer 5, the mask shifted right by 5 must be odd.
    const auto camera = std::find_if(cameras.rbegin(), cameras.rend(), [&](const Ref<Camera>& candidate) {
        return !candidate->Target() && (candidate->CullingMask() >> node.Layer() & 1);
    });
    if (!bounds || camera == cameras.rend()) {
        return std::nullopt;
    }
    const Vec2 first = (*camera)->WorldToScreen(node.LocalToWorld({bounds->Min(), 0}));
    const Vec2 second = (*camera)->WorldToScreen(node.LocalToWorld({bounds->Max(), 0}));
    // A turned or mirrored node can swap the corners, hence min and max. The half pixel on each
    // side keeps a bare place from being dropped by Intersection: a point at 100,200 covers 99.5
    // to 100.5 by 199.5 to 200.5.
    return Rect::FromCorners(glm::min(first, second) - 0.5f, glm::max(first, second) + 0.5f);
}

/// Nothing when the node hides itself and all below it.
std::optional<Surroundings> Enter(const Node& node, const CanvasParts& parts, Surroundings around) {
    if (parts.canvas && !parts.canvas->IsActiveAndEnabled()) {
        return std::nullopt;
    }
    // Such a canvas escapes the masks above it, so the clip starts again from the whole screen.
    // The alpha from above still applies.
    if (parts.canvas && parts.canvas->SortsItself()) {
        around.clip = Rect::FromCorners({0, 0}, Screen::Size());
        around.isOnCanvas = true;
    }
    if (parts.mask || parts.rectMask) {
        // A mask that is wholly clipped leaves an empty clip and doesn't end the walk, because a
        // canvas further down may reset it.
        around.clip = Intersection(UiSpace::ScreenRect(node), around.clip).value_or(Rect());
    }
    around.alpha *= parts.group ? parts.group->Alpha() : 1;
    // Groups multiply: one of 0.1 inside another of 0.1 gives 0.01, below 0.02, and the whole
    // branch is left out.
    return around.alpha < FaintestVisible ? std::nullopt : std::optional(around);
}

/// Lists the node and what is below it, and returns the area that they show in.
std::optional<Rect> Look(Node& node, const Surroundings& outside, std::vector<Seen>& seen) {
    // What the game readies is drawn unseen, and is not on the screen yet.
    const CanvasParts parts = CanvasParts::Of(node);
    const auto around = node.ActiveSelf() && !Readying::IsRoot(node) ? Enter(node, parts, outside) : std::nullopt;
    if (!around) {
        return std::nullopt;
    }
    // The node is listed before its children to keep the order of the tree. It is reached by index
    // from here on, because the children's entries may make the vector reallocate and would leave
    // a reference dangling.
    const size_t index = seen.size();
    seen.push_back({node});

    const std::optional<Rect> inWorld = WorldArea(node);
    std::optional<Rect> shown = inWorld ? Intersection(*inWorld, around->clip) : std::nullopt;
    const auto rectangle = around->isOnCanvas ? Intersection(UiSpace::ScreenRect(node), around->clip) : shown;
    if (parts.graphic && around->isOnCanvas && rectangle) {
        const auto* label = dynamic_cast<const Text*>(parts.graphic);
        const bool isDrawn = parts.graphic->Alpha() * around->alpha >= FaintestVisible;
        seen[index].text = label && isDrawn ? OnOneLine(label->PlainText()) : "";
        const bool isHit = parts.graphic->IsRaycastTarget();
        // A graphic that takes raycasts counts even when it is transparent, as an unseen touch
        // area does. Otherwise a label needs text that is drawn, and another graphic needs to be
        // drawn itself.
        shown = isHit || (label ? !seen[index].text.empty() : isDrawn) ? rectangle : shown;
    }
    for (const auto& child : node.OwnedChildren()) {
        shown = Union(shown, Look(*child, *around, seen));
    }

    if (shown) {
        // The node's own rectangle is preferred. One without a rectangle, such as an empty holder
        // in the world, gets the area that its children cover together.
        seen[index].area = rectangle.value_or(*shown);
    } else {
        // Nothing below shows either, or the union would hold an area. The children have thus
        // removed their own entries, and the last one is this node's.
        seen.pop_back();
    }
    return shown;
}

/// The nodes on the way from the roots to each canvas: the only ones off a canvas that may lead to a text.
using WaysToCanvases = std::unordered_set<const Node*>;

WaysToCanvases FindWaysToCanvases() {
    WaysToCanvases ways;
    for (const Canvas* canvas : Canvas::AllEnabled()) {
        // The climb ends at a node that is already in the set, since its ancestors were added
        // along with it.
        for (const Node* node = &canvas->Owner(); node && ways.insert(node).second; node = node->Parent().Get()) {
        }
    }
    return ways;
}

/// Lists the texts of the node and below it as Look does, and only those. Off a canvas it goes only the ways to one.
void LookForTexts(Node& node, const Surroundings& outside, const WaysToCanvases& ways, std::vector<Seen>& seen) {
    // Once the walk is on a canvas it visits the active nodes below without asking the set, which
    // holds just the ways down to canvases.
    if (!outside.isOnCanvas && !ways.contains(&node)) {
        return;
    }
    const CanvasParts parts = CanvasParts::Of(node);
    const auto around = node.ActiveSelf() && !Readying::IsRoot(node) ? Enter(node, parts, outside) : std::nullopt;
    if (!around) {
        return;
    }
    const auto* label = around->isOnCanvas ? dynamic_cast<const Text*>(parts.graphic) : nullptr;
    // These tests match the ones Look makes for a text. A change to what counts as visible belongs
    // in both, or the two lists no longer agree.
    if (label && parts.graphic->Alpha() * around->alpha >= FaintestVisible) {
        if (const auto rectangle = Intersection(UiSpace::ScreenRect(node), around->clip)) {
            if (std::string text = OnOneLine(label->PlainText()); !text.empty()) {
                seen.push_back({Ref<Node>(&node), *rectangle, std::move(text)});
            }
        }
    }
    for (const auto& child : node.OwnedChildren()) {
        LookForTexts(*child, *around, ways, seen);
    }
}

// Inactive branches are not searched, so a control that is switched off doesn't count.
bool HoldsControls(Node& node) {
    return node.ActiveSelf() && (TakesTouches(node) || std::ranges::any_of(node.OwnedChildren(), [](const auto& child) {
                                     return HoldsControls(*child);
                                 }));
}

// The nearest node that takes touches, starting with the node itself; null when there is none up
// to the root.
Ref<Node> ControlOf(Ref<Node> node) {
    while (node && !TakesTouches(node)) {
        node = node->Parent();
    }
    return node;
}

/// What the screen showed when it was last walked, and its texts, until it may have changed.
PerRun<std::optional<std::vector<Seen>>> LastSight;
PerRun<std::optional<std::vector<Seen>>> LastTexts;

} // namespace

// The reference is good until ForgetWhatWasSeen, which destroys the list. Copy what has to outlive
// a step of the game.
const std::vector<Seen>& LookAtScreen() {
    std::optional<std::vector<Seen>>& sight = *LastSight;
    if (!sight) {
        std::vector<Seen> seen;
        for (const Ref<Node>& root : Scenes::AllRoots()) {
            Look(*root, {Rect::FromCorners({0, 0}, Screen::Size())}, seen);
        }
        sight = std::move(seen);
    }
    return *sight;
}

const std::vector<Seen>& LookAtTexts() {
    std::optional<std::vector<Seen>>& texts = *LastTexts;
    if (!texts) {
        std::vector<Seen> seen;
        const WaysToCanvases ways = FindWaysToCanvases();
        for (const Ref<Node>& root : Scenes::AllRoots()) {
            LookForTexts(*root, {Rect::FromCorners({0, 0}, Screen::Size())}, ways, seen);
        }
        texts = std::move(seen);
    }
    return *texts;
}

void ForgetWhatWasSeen() {
    LastSight->reset();
    LastTexts->reset();
}

bool TakesTouches(const Ref<Node>& node) {
    return Layout::FindEnabled<IPointerClickHandler>(*node) || Layout::FindEnabled<IPointerDownHandler>(*node) ||
           Layout::FindEnabled<IDragHandler>(*node);
}

std::string ObstacleTo(const Ref<Node>& node, Vec2 point) {
    if (const auto dialog = node->GetComponentInParent<CommonDialog>(); dialog && !dialog->IsWaiting()) {
        return "is in a dialog that is opening or closing";
    }
    const Ref<Node> control = ControlOf(node);
    // A plain label or picture, with no control above or below it, has nothing that a touch could
    // fail to work.
    if (!control && !HoldsControls(*node)) {
        return "";
    }
    const PointerHit hit = Pointers::Raycast(point);
    if (!hit) {
        return "takes no touches at " + PlaceText(point);
    }
    // The hit may be anywhere in the control: for a label inside a button, the button's background
    // will do. A node that merely holds controls accepts a hit on itself or anything below it.
    if (!hit.node->IsSelfOrBelow(control ? *control : *node)) {
        return "is covered by " + WithoutCloneMarks(hit.node->Path());
    }
    const Ref<Selectable> selectable = control ? control->GetComponent<Selectable>() : nullptr;
    return selectable && !selectable->AcceptsInput() ? "is locked" : "";
}

std::string WithoutCloneMarks(std::string_view path) {
    return Strings::Replace(path, "(Clone)", "");
}

} // namespace Tamsel::Pilot
