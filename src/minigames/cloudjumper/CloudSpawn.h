// A trigger below the view that lays the pool of clouds out in rows, left and right in turn, and goes on with the
// collected ones whenever it meets the last row.
#pragma once

#include "engine/physics2d/BoxCollider2D.h"
#include "engine/scene/SceneObject.h"
#include "minigames/cloudjumper/Strip.h"

namespace vandrel::cloudjumper {

class CloudSpawn : public Component, public ContactHandler2D {
public:
    static void Describe(TypeBuilder<CloudSpawn>& type);

    void OnTriggerEnter(BoxCollider2D& other) override;

private:
    void OnStart() override;

    void Shuffle();
    float NextCloudX();
    void PlaceOnNextRow(const SceneObject& cloud);
    void MakeFirstCloudSafe();
    void OfferCollectable(const SceneObject& cloud) const;

    std::vector<Ref<SceneObject>> clouds;
    std::vector<Ref<SceneObject>> collectors; // the pick-ups
    Ref<SceneObject> player;
    float distanceY = 3;

    Strip strip;
    int controlCloud = 0; // the step of the cycle of sides
    float lastCloudY = 0; // of the next free row
};

} // namespace vandrel::cloudjumper
