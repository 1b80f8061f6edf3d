/*
 * Works out a placement in an order that matters. The anchors come first, because the default
 * pivot and the meaning of `inset` depend on them. Position and size are read next, and the insets
 * are applied to them last, separately for each axis.
 */
#include "pack/nodes/Placement.h"

namespace Pack {
namespace {

using Engine::Vec2;
using Engine::Vec3;

struct Anchors {
    Vec2 min;
    Vec2 max;

    // Serves as the pivot that goes with an anchor: "top-stretch" spans (0, 1) to (1, 1), so its
    // middle is (0.5, 1).
    Vec2 Middle() const { return (min + max) / 2.0f; }
};

/// Distances from the lower left and from the upper right.
struct Insets {
    Vec2 low;
    Vec2 high;
};

Anchors AnchorsOf(const Doc& doc) {
    static const std::map<std::string, Anchors> named = {
        {"top-left", {{0, 1}, {0, 1}}},
        {"top", {{0.5f, 1}, {0.5f, 1}}},
        {"top-right", {{1, 1}, {1, 1}}},
        {"left", {{0, 0.5f}, {0, 0.5f}}},
        {"center", {{0.5f, 0.5f}, {0.5f, 0.5f}}},
        {"right", {{1, 0.5f}, {1, 0.5f}}},
        {"bottom-left", {{0, 0}, {0, 0}}},
        {"bottom", {{0.5f, 0}, {0.5f, 0}}},
        {"bottom-right", {{1, 0}, {1, 0}}},
        {"top-stretch", {{0, 1}, {1, 1}}},
        {"middle-stretch", {{0, 0.5f}, {1, 0.5f}}},
        {"bottom-stretch", {{0, 0}, {1, 0}}},
        {"left-stretch", {{0, 0}, {0, 1}}},
        {"center-stretch", {{0.5f, 0}, {0.5f, 1}}},
        {"right-stretch", {{1, 0}, {1, 1}}},
        {"fill", {{0, 0}, {1, 1}}},
    };
    if (doc.IsScalar() && !doc.IsNumber()) {
        const auto found = named.find(doc.Text());
        if (found == named.end()) {
            doc.Refuse("unknown anchor '{}'", doc.Text());
        }
        return found->second;
    }
    // Four numbers are the lower left corner followed by the upper right one. Anything else that
    // is not a name is read as a single point, which serves as both corners.
    if (doc.IsList() && doc.Items().size() == 4) {
        const std::vector<Doc>& numbers = doc.Items();
        return {{numbers[0].Number(), numbers[1].Number()}, {numbers[2].Number(), numbers[3].Number()}};
    }
    return {doc.Vector(), doc.Vector()};
}

Insets InsetsOf(const Doc& doc) {
    if (doc.IsList() && doc.Items().size() == 4) {
        const std::vector<Doc>& sides = doc.Items();
        // The sides are written as left, top, right, bottom. [10, 20, 30, 40] gives low (10, 40)
        // and high (30, 20).
        return {{sides[0].Number(), sides[3].Number()}, {sides[2].Number(), sides[1].Number()}};
    }
    return doc ? Insets{doc.Vector(), doc.Vector()} : Insets();
}

Vec3 VectorOf(const Doc& doc, Vec3 fallback) {
    if (doc.IsList() && doc.Items().size() == 3) {
        return {doc.Items()[0].Number(), doc.Items()[1].Number(), doc.Items()[2].Number()};
    }
    // Two values leave z at the fallback, so a scale of [2, 2] keeps a depth of 1.
    return doc ? Vec3(doc.Vector(), fallback.z) : fallback;
}

} // namespace

Engine::PackedFormat::Placement PlacementOf(const Doc& properties) {
    Engine::PackedFormat::Placement placement;
    const Doc inset = properties["inset"];
    // An inset without an anchor means distances from all sides of the parent, so the node is
    // stretched over it.
    const Doc anchor = !properties["anchor"] && inset ? Doc("fill") : properties["anchor"];
    if (anchor) {
        const Anchors anchors = AnchorsOf(anchor);
        placement.anchorMin = anchors.min;
        placement.anchorMax = anchors.max;
        // The pivot follows an anchor given as a scalar, such as a name. An anchor given as a list
        // leaves the pivot at the format's default, unless `pivot` is set.
        placement.pivot = anchor.IsScalar() ? anchors.Middle() : placement.pivot;
    }
    if (const Doc pivot = properties["pivot"]) {
        // A pivot takes the same names as an anchor. A single point is its own middle.
        placement.pivot = AnchorsOf(pivot).Middle();
    }
    const Doc rotation = properties["rotation"];
    placement.eulerAngles = rotation.IsScalar() ? Vec3(0, 0, rotation.Number()) : VectorOf(rotation, Vec3(0));
    placement.scale = VectorOf(properties["scale"], Vec3(1));
    placement.position = VectorOf(properties["pos"], Vec3(0));

    const Vec2 size = VectorOf(properties["size"], Vec3(0));
    // `width` and `height` each override their own axis of `size`.
    placement.sizeDelta = {properties["width"].NumberOr(size.x), properties["height"].NumberOr(size.y)};

    const auto [low, high] = InsetsOf(inset);
    for (int axis = 0; axis < 2; ++axis) {
        if (placement.anchorMin[axis] != placement.anchorMax[axis]) {
            // On a stretched axis the size is the difference from the anchors' span, so the insets
            // decide it and replace any size given. With low 10, high 30 and a pivot of 0.5, the
            // size is -40 and the position moves by 10 - 20 = -10.
            placement.sizeDelta[axis] = -low[axis] - high[axis];
            placement.position[axis] += low[axis] + placement.sizeDelta[axis] * placement.pivot[axis];
        } else if (placement.anchorMin[axis] == 0) {
            // With both anchors on one edge, the inset moves the node inwards from that edge:
            // "top-left" with [8, 8] adds 8 to x and takes 8 from y. Anchors elsewhere, such as
            // the centre, ignore it.
            placement.position[axis] += low[axis];
        } else if (placement.anchorMin[axis] == 1) {
            placement.position[axis] -= high[axis];
        }
    }
    return placement;
}

} // namespace Pack
