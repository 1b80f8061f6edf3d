/*
 * Places colliders in a scene and checks which one a ray or a point finds. Rays are given by
 * origin alone and run towards positive z; the nearest hit wins, while among flat shapes the
 * lowest z does.
 */
#include "engine/physics/Collider.h"

#include "engine/scene/Layers.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

using ColliderTest = Testing::EngineTest;

TEST_F(ColliderTest, ARayFindsTheNearestEnabledBoxOfItsLayersAndRange) {
    const auto far = Spawn<BoxCollider>();
    far->Owner().SetPosition({0, 0, 8});
    far->Owner().SetLayer(Layers::FromName("Board"));
    const auto flat = Spawn<BoxCollider>();
    flat->SetCenter({1, 0, 0});
    flat->Owner().SetLocalScale({4, 1, 0});
    flat->Owner().SetLocalEulerAngles({0, 0, 90});
    // The centre (1, 0, 0) is scaled to (4, 0, 0), turned to (0, 4, 0) and moved to (0, 1, 2). The
    // box then spans y from -1 to 3 and x from -0.5 to 0.5, so x = 0.6 misses.
    flat->Owner().SetPosition({0, -3, 2});

    const Ray ray{{0, 0, -1}};
    EXPECT_EQ(Physics::Raycast(ray)->point, Vec3(0, 0, 2));
    // The front face is at 8 - 0.5 = 7.5, and the ray starts at -1.
    EXPECT_EQ(Physics::Raycast(ray, 100, Layers::MaskOf("Board"))->distance, 8.5f);
    EXPECT_FALSE(Physics::Raycast(ray, 2));
    EXPECT_FALSE(Physics::Raycast({{0.6f, 0, -1}}));
    EXPECT_FALSE(Physics::Raycast({{0, 0, 9}}));
    flat->SetEnabled(false);
    EXPECT_TRUE(Physics::Raycast(ray)->collider == far);
}

TEST_F(ColliderTest, APointFindsTheFlatShapeWithTheLowestZ) {
    const auto box = Spawn<BoxCollider2D>();
    box->SetSize({4, 4});
    const auto disc = Spawn<CircleCollider2D>();
    disc->SetOffset({0.5f, 0});
    disc->Owner().SetPosition({0, 0, -1});
    disc->Owner().SetLocalScale({2, 2, 0});

    // Scaled by 2, the disc has its centre at x = 1 and radius 1. (1.9, 0.9) is about 1.27 from
    // that centre, so only the box holds it.
    EXPECT_TRUE(Physics::OverlapPoint({1.9f, 0}) == disc);
    EXPECT_TRUE(Physics::OverlapPoint({1.9f, 0.9f}) == box);
    EXPECT_FALSE(Physics::OverlapPoint({2.1f, 0}));
    box->Owner().SetLocalScale({0, 1, 1});
    EXPECT_FALSE(box->OverlapPoint({0, 0}));
}

} // namespace
} // namespace Engine
