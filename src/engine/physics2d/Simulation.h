// The Box2D world. Each step reads the scene, solves, and writes the scene back; in between the world is left alone, so
// nothing that a component does can reach into the solver.
#pragma once

#include "engine/physics2d/Contacts.h"

class b2Body;
class b2Fixture;
class b2World;

namespace vandrel {

class RigidBody2D;

class Simulation {
public:
    Simulation();
    ~Simulation();

    // Answers with what touches afterwards, sorted.
    std::vector<ContactPair> Step(float seconds);

private:
    struct Body {
        b2Body* body = nullptr;
        Vector2 lastSeen{0}; // where its transform was left; any other place means that somebody moved it
    };

    struct Shape {
        Ref<BoxCollider2D> collider;
        b2Fixture* fixture = nullptr;
        int bodyId = 0;
        BoxCollider2D::Box box; // relative to the body
        float friction = 0;
    };

    void RemoveWhatIsGone();
    void RemoveShape(int serial);
    void ReadBody(int id, RigidBody2D& rigidBody);
    void ReadCollider(int serial, const Ref<BoxCollider2D>& collider);
    void AddShape(int serial, Shape shape);
    void WriteBody(Body& body, RigidBody2D& rigidBody);
    void FindCollisions(std::vector<ContactPair>& pairs) const;
    void FindOverlaps(b2Fixture& trigger, std::vector<ContactPair>& pairs) const;
    ContactPair PairOf(b2Fixture& one, b2Fixture& other) const;

    std::unique_ptr<b2World> world;
    std::map<int, Body> bodies;  // by the rigid body's instance id
    std::map<int, Shape> shapes; // by the collider's serial number
};

} // namespace vandrel
