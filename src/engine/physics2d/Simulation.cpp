/*
 * Mirrors the enabled bodies and colliders into a Box2D world, solves one step, writes velocities
 * and positions back, and lists the pairs that touch. `bodies` and `shapes` keep the Box2D objects
 * between steps, so a fixture is rebuilt only when its collider has changed. The order within a
 * step matters: stale entries go first, bodies are read before the colliders that attach to them,
 * and masses are set after the last fixture change.
 */
#include "engine/physics2d/Simulation.h"

#include "engine/physics2d/RigidBody2D.h"

#include <box2d/box2d.h>

namespace vandrel {

namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
constexpr int kNoBody = 0;             // such a collider gets a static body of its own
constexpr float kWorldLimit = 1e6f;    // further out, floats are too coarse to solve with
constexpr float kLeastExtent = 0.005f; // Box2D cannot take a box without an area
// Smaller differences, such as rounding in the relative box of a moving body, must not rebuild a
// fixture, since that would drop its contacts.
constexpr float kShapeTolerance = 1e-3f;

b2Vec2 ToBox2D(Vector2 vector)
{
    return {vector.x, vector.y};
}

Vector2 FromBox2D(b2Vec2 vector)
{
    return {vector.x, vector.y};
}

// Not-a-number is outside.
bool IsInsideWorld(Vector2 vector)
{
    return std::abs(vector.x) < kWorldLimit && std::abs(vector.y) < kWorldLimit;
}

bool AreAlike(const BoxCollider2D::Box& a, const BoxCollider2D::Box& b)
{
    return glm::distance(a.center, b.center) < kShapeTolerance &&
           glm::distance(a.extents, b.extents) < kShapeTolerance && std::abs(a.radians - b.radians) < kShapeTolerance;
}

int BodyIdOf(const BoxCollider2D& collider)
{
    // If the body found here is switched off, the search goes no further and the collider counts
    // as having none.
    const Ref<RigidBody2D> body = collider.GetSceneObject()->GetComponentInParent<RigidBody2D>();
    return body && body->IsActiveAndEnabled() ? body->InstanceId() : kNoBody;
}

struct FixtureCollector : b2QueryCallback {
    bool ReportFixture(b2Fixture* fixture) override
    {
        found.push_back(fixture);
        // Asks Box2D to go on; false would end the query at the first fixture.
        return true;
    }

    std::vector<b2Fixture*> found;
};

} // namespace

Simulation::Simulation() : world(std::make_unique<b2World>(ToBox2D(RigidBody2D::kGravity)))
{
    // A sleeper would not notice that the ground under it was moved away.
    world->SetAllowSleeping(false);
}

Simulation::~Simulation() = default;

std::vector<ContactPair> Simulation::Step(float seconds)
{
    RemoveWhatIsGone();
    for (const auto& [id, rigidBody] : RigidBody2D::AllEnabled())
        ReadBody(id, *rigidBody);
    for (const auto& [serial, collider] : BoxCollider2D::AllEnabled())
        ReadCollider(serial, collider);

    // Box2D forgets a body's mass whenever it loses a fixture.
    for (const auto& [id, rigidBody] : RigidBody2D::AllEnabled()) {
        // The centre of mass is put on the body's origin, which is where the transform stands. The
        // inertia can be zero because the rotation is fixed.
        const b2MassData mass = {rigidBody->Mass(), b2Vec2_zero, 0};
        bodies.at(id).body->SetMassData(&mass);
    }

    world->Step(seconds, kVelocityIterations, kPositionIterations);
    for (const auto& [id, rigidBody] : RigidBody2D::AllEnabled())
        WriteBody(bodies.at(id), *rigidBody);

    std::vector<ContactPair> pairs;
    FindCollisions(pairs);
    for (const auto& [serial, shape] : shapes) {
        if (shape.fixture->IsSensor())
            FindOverlaps(*shape.fixture, pairs);
    }
    // Contacts::Report searches this list by bisection and depends on the order.
    std::sort(pairs.begin(), pairs.end());
    return pairs;
}

void Simulation::RemoveWhatIsGone()
{
    for (auto next = shapes.begin(); next != shapes.end();) {
        // The iterator moves on before RemoveShape erases the entry it pointed to; erasing from a
        // map leaves the other iterators valid.
        const auto& [serial, shape] = *next++;
        if (!BoxCollider2D::AllEnabled().contains(serial) || BodyIdOf(*shape.collider) != shape.bodyId)
            RemoveShape(serial);
    }
    // Destroying a body destroys its fixtures as well, so this comes after the shapes that pointed
    // to them have been removed.
    std::erase_if(bodies, [&](const auto& entry) {
        const bool isGone = !RigidBody2D::AllEnabled().contains(entry.first);
        if (isGone)
            world->DestroyBody(entry.second.body);
        return isGone;
    });
}

void Simulation::RemoveShape(int serial)
{
    const auto found = shapes.find(serial);
    if (found == shapes.end())
        return;
    b2Fixture* fixture = found->second.fixture;
    // A static body belongs to this one collider, and its fixture goes with it. A rigid body may
    // carry other fixtures and stays.
    if (found->second.bodyId == kNoBody)
        world->DestroyBody(fixture->GetBody());
    else
        fixture->GetBody()->DestroyFixture(fixture);
    shapes.erase(found);
}

void Simulation::ReadBody(int id, RigidBody2D& rigidBody)
{
    // Creates an empty entry for a body seen for the first time.
    Body& entry = bodies[id];
    if (!entry.body) {
        b2BodyDef definition;
        definition.type = b2_dynamicBody;
        definition.fixedRotation = true;
        entry.body = world->CreateBody(&definition);
    }

    const Vector2 position = rigidBody.GetTransform()->Position();
    entry.body->SetEnabled(IsInsideWorld(position));
    // A new Box2D body starts at the origin, and so does `lastSeen`, so an object that stands at
    // the origin needs no move. A body that nobody moved keeps the solver's own position.
    if (position != entry.lastSeen && entry.body->IsEnabled())
        entry.body->SetTransform(ToBox2D(position), 0);
    entry.body->SetLinearVelocity(ToBox2D(rigidBody.Velocity()));
    entry.body->SetGravityScale(rigidBody.GravityScale());
    entry.body->SetLinearDamping(rigidBody.Drag());
    // The force is taken out as it is handed over, so it acts for one step.
    entry.body->ApplyForceToCenter(ToBox2D(std::exchange(rigidBody.pendingForce, {0, 0})), true);
}

void Simulation::ReadCollider(int serial, const Ref<BoxCollider2D>& collider)
{
    Shape wanted = {.collider = collider,
                    .bodyId = BodyIdOf(*collider),
                    .box = collider->WorldBox(),
                    .friction = Clamp01(collider->friction)};
    const Vector2 center = wanted.box.center;
    // ReadBody has already run for the enabled bodies in this step, so the entry exists.
    b2Body* rigid = wanted.bodyId == kNoBody ? nullptr : bodies.at(wanted.bodyId).body;
    // The shape is dropped until it can be solved again. With a disabled body it has to go as
    // well, because FindOverlaps asks for a sensor's bounding box, and fixtures on disabled bodies
    // have none.
    if (!IsInsideWorld(center) || !IsInsideWorld(wanted.box.extents) || (rigid && !rigid->IsEnabled()))
        return RemoveShape(serial);
    // With a body at (10, 2) and a box centred on (11, 2), this leaves (1, 0). Without a body it
    // leaves (0, 0), as the static body itself stands on the centre; moving such a collider then
    // moves its body and spares the fixture.
    wanted.box.center -= rigid ? FromBox2D(rigid->GetPosition()) : center;

    const auto known = shapes.find(serial);
    // The known box stays as it was when the fixture was built, so slow changes add up until they
    // pass the tolerance.
    if (known == shapes.end() || !AreAlike(known->second.box, wanted.box) ||
        known->second.friction != wanted.friction || known->second.fixture->IsSensor() != collider->isTrigger) {
        RemoveShape(serial);
        AddShape(serial, wanted);
    }

    b2Body* body = shapes.at(serial).fixture->GetBody();
    // Also places a static body that AddShape has just created at the origin.
    if (!rigid && FromBox2D(body->GetPosition()) != center)
        body->SetTransform(ToBox2D(center), 0);
}

void Simulation::AddShape(int serial, Shape shape)
{
    // Extents of (2, 0) become (2, 0.005).
    const Vector2 extents = glm::max(shape.box.extents, kLeastExtent);
    b2PolygonShape polygon;
    polygon.SetAsBox(extents.x, extents.y, ToBox2D(shape.box.center), shape.box.radians);

    b2FixtureDef definition;
    definition.shape = &polygon;
    definition.friction = shape.friction;
    definition.isSensor = shape.collider->isTrigger;
    // The serial leads from a fixture back to its entry in `shapes`, and decides which of two
    // triggers reports their overlap.
    definition.userData.pointer = static_cast<uintptr_t>(serial);

    const b2BodyDef standing;
    b2Body* body = shape.bodyId == kNoBody ? world->CreateBody(&standing) : bodies.at(shape.bodyId).body;
    shape.fixture = body->CreateFixture(&definition);
    shapes[serial] = std::move(shape);
}

void Simulation::WriteBody(Body& entry, RigidBody2D& rigidBody)
{
    if (!entry.body->IsEnabled())
        return;
    Transform& transform = *rigidBody.GetTransform();
    rigidBody.velocity = FromBox2D(entry.body->GetLinearVelocity());
    // The z is kept from the transform, since the solver knows nothing of depth.
    Guarded([&] { transform.SetPosition({FromBox2D(entry.body->GetPosition()), transform.Position().z}); });
    // Read back from the transform instead of the solver, so that rounding on the way, or a failed
    // write, does not look like a move in the next step.
    entry.lastSeen = transform.Position();
}

void Simulation::FindCollisions(std::vector<ContactPair>& pairs) const
{
    for (b2Contact* contact = world->GetContactList(); contact; contact = contact->GetNext()) {
        // The list also holds contacts whose bounding boxes overlap while the shapes are apart.
        if (!contact->IsTouching())
            continue;
        // Pairs with a sensor are left to FindOverlaps, which would otherwise list them a second
        // time.
        if (ContactPair pair = PairOf(*contact->GetFixtureA(), *contact->GetFixtureB()); !pair.isTrigger)
            pairs.push_back(std::move(pair));
    }
}

// Box2D's own sensors are blind unless a dynamic body takes part, and a step behind.
void Simulation::FindOverlaps(b2Fixture& trigger, std::vector<ContactPair>& pairs) const
{
    FixtureCollector nearby;
    world->QueryAABB(&nearby, trigger.GetAABB(0));
    for (b2Fixture* other : nearby.found) {
        // Two triggers find each other, and the one with the lower serial reports it: of 4 and 9,
        // the query for 4 keeps 9, and the query for 9 skips 4.
        const bool isFoundByOther = other->IsSensor() && other->GetUserData().pointer < trigger.GetUserData().pointer;
        // The same body covers the trigger itself, which its own query finds, and its neighbours
        // on one rigid body.
        if (other->GetBody() == trigger.GetBody() || isFoundByOther)
            continue;
        // The query compares bounding boxes only; this tests the shapes themselves.
        if (b2TestOverlap(trigger.GetShape(), 0, other->GetShape(), 0, trigger.GetBody()->GetTransform(),
                          other->GetBody()->GetTransform()))
            pairs.push_back(PairOf(trigger, *other));
    }
}

ContactPair Simulation::PairOf(b2Fixture& one, b2Fixture& other) const
{
    // The braces matter: minmax over a list returns values, while with two arguments it would
    // return references to temporaries. Serials 7 and 3 give 3 first, the order that ContactPair
    // asks for.
    const auto [first, second] =
        std::minmax({static_cast<int>(one.GetUserData().pointer), static_cast<int>(other.GetUserData().pointer)});
    return {first, second, one.IsSensor() || other.IsSensor(), shapes.at(first).collider, shapes.at(second).collider};
}

} // namespace vandrel
