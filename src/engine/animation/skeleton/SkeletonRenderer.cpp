/*
 * Draws the figure of the Skeleton on the same node, adding one sprite for each visible piece in
 * slot order.
 */
#include "engine/animation/skeleton/SkeletonRenderer.h"

#include "engine/animation/PixelScale.h"
#include "engine/animation/skeleton/Skeleton.h"
#include "engine/reflect/Describe.h"

namespace Engine {

DESCRIBE(SkeletonRenderer) {}

void SkeletonRenderer::Draw(DrawList& list) {
    const Ref<Skeleton> skeleton = GetComponent<Skeleton>();
    if (!skeleton) {
        return;
    }
    const float unit = UnitsPerPixel(Owner());
    for (const auto& [bone, attachment] : skeleton->Pieces()) {
        if (attachment && attachment->sprite && bone->Alpha() > 0) {
            const Mat4& toSkeleton = bone->Matrix();
            const Rect& area = attachment->area;
            // The centre is transformed as a point, with a fourth component of 1. The first two
            // columns are the bone's axes, so they give the sprite's sides its turn and scale
            // without its position.
            AddSpriteAcross(list, *attachment->sprite, Vec2(toSkeleton * Vec4(area.Center(), 0, 1)) * unit,
                            Vec2(toSkeleton[0]) * area.width * unit, Vec2(toSkeleton[1]) * area.height * unit,
                            Color::White.WithAlpha(bone->Alpha()));
        }
    }
}

} // namespace Engine
