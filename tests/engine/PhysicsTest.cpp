/*
 * Builds small worlds of boxes and walking bodies and checks what rays and physics steps make of
 * them. Box and Walker create the objects, Cast fills the shared hits array, and Walk drives a
 * body through Physics::Update. The expected numbers follow from the helpers' sizes, so changing a
 * default there shifts them.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/RigidBody.h"
#include "engine/scene/World.h"

#include <gtest/gtest.h>

#include <array>

namespace engine {
namespace {

class PhysicsTest : public testing::Test {
protected:
    ~PhysicsTest() override { World::Clear(); }

    static BoxCollider* Box(Vec3 position, Vec3 size = Vec3(1), bool solid = false) {
        auto* box = GameObject::Create("Box")->Add<BoxCollider>();
        box->transform->SetPosition(position);
        box->transform->SetLocalScale(size);
        box->solid = solid;
        return box;
    }

    static RigidBody* Walker() {
        auto* body = GameObject::Create("Walker")->Add<RigidBody>();
        body->center = {0, 3, 0};
        body->radius = 1;
        body->height = 6;
        return body;
    }

    // Sets the velocity again before each step, because a collision in the step before may have
    // changed it.
    static void Walk(RigidBody* body, Vec3 velocity, float seconds, float frame = 1 / 60.0f) {
        for (float time = 0; time < seconds; time += frame) {
            body->velocity = velocity;
            Physics::Update(frame);
        }
    }

    int Cast(float range = 100, uint32_t layers = Physics::kAllLayers) {
        return Physics::Raycast({Vec3(0), kForward}, hits, range, layers);
    }

    std::array<RaycastHit, 2> hits;
};

TEST_F(PhysicsTest, ARayKeepsItsNearestHitsInOrder) {
    Box({0, 0, 30});
    BoxCollider* middle = Box({0, 0, 20});
    // Its near face lies at 10 - 0.005 = 9.995. The middle box begins at 20 - 0.5 = 19.5, so a
    // range of 19 misses it, and the box at 30 finds no room in the two hits.
    BoxCollider* nearest = Box({0, 0, 10}, {40, 40, 0.01f});
    Box({0, 0, 0});          // Around the origin.
    Box({0, 0, -5});         // Behind.
    Box({0.6f, 0, 5});       // Beside.
    Box({0, 0, 5}, Vec3(0)); // Shrunk to nothing.
    middle->gameObject->layer = 11;

    ASSERT_EQ(Cast(), 2);
    EXPECT_EQ(hits[0].collider, nearest);
    EXPECT_NEAR(hits[0].distance, 9.995f, 1e-3f);
    EXPECT_EQ(hits[1].collider, middle);
    EXPECT_NEAR(hits[1].point.z, 19.5f, 1e-3f);
    EXPECT_EQ(Cast(19), 1);
    ASSERT_EQ(Cast(100, 1 << 11), 1);
    EXPECT_EQ(hits[0].collider, middle);
}

TEST_F(PhysicsTest, CollidersFollowTheirObjects) {
    GameObject* parent = GameObject::Create("Parent");
    BoxCollider* box = Box({10, 0, 0}, Vec3(2));
    box->transform->SetParent(parent->transform);
    box->transform->SetLocalEuler({0, 45, 0});
    EXPECT_EQ(Cast(), 0);

    // The turn swings the box from x = 10 to z = 10, where it stands at 45 degrees to the ray with
    // an edge √2 nearer than its centre.
    parent->transform->SetEuler({0, -90, 0});
    Physics::Update(0.01f);
    ASSERT_EQ(Cast(), 1);
    EXPECT_NEAR(hits[0].distance, 10 - std::sqrt(2.0f), 1e-3f);

    parent->SetActive(false);
    EXPECT_EQ(Cast(), 0) << "the same ray in the same frame must not answer from memory";
}

TEST_F(PhysicsTest, ABodySlidesAlongAWallIntoACorner) {
    Box({0, -0.4f, 0}, {30, 1, 30}, true); // A floor that it stands a little way in.
    Box({0, 5, 7.5f}, {30, 10, 1}, true);
    Box({7.5f, 5, 0}, {1, 10, 30}, true);
    Box({1, 3, 3}); // Not solid.
    RigidBody* body = Walker();

    // Unhindered it would reach z = 10; the wall's face at 7 less the radius of 1 holds it at 6,
    // while x still gains 2 * 2 = 4.
    Walk(body, {2, 0, 5}, 2);
    EXPECT_NEAR(body->transform->Position().x, 4, 0.1f);
    EXPECT_NEAR(body->transform->Position().z, 6, 0.01f);

    Walk(body, {4, 0, 4}, 2);
    EXPECT_LT(glm::distance(body->transform->Position(), Vec3(6, 0, 6)), 0.01f);
}

TEST_F(PhysicsTest, ALongFrameDoesNotCarryABodyThroughAThinWall) {
    Box({0, 5, 3}, {30, 10, 0.02f}, true);
    RigidBody* body = Walker();
    // A single step of 6 units; the wall's face at 2.99 less the radius gives 1.99.
    Walk(body, {0, 0, 60}, 0.1f, 0.1f);
    EXPECT_NEAR(body->transform->Position().z, 1.99f, 0.01f);
    EXPECT_NEAR(body->velocity.z, 0, 0.01f);
}

} // namespace
} // namespace engine
