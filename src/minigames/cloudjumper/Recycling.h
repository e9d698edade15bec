// The triggers above the view that hand what has passed back to its pool, and what the spawners below it share.
#pragma once

#include "engine/physics2d/BoxCollider2D.h"
#include "engine/scene/SceneObject.h"
#include "minigames/cloudjumper/Names.h"

namespace vandrel::cloudjumper {

inline bool IsCloud(const BoxCollider2D& collider)
{
    return collider.Tag() == kCloudTag || collider.Tag() == kDarkCloudTag;
}

inline bool LiesOnRow(const BoxCollider2D& collider, float rowY)
{
    constexpr float kTolerance = 0.1f;
    return std::abs(collider.GetTransform()->LocalPosition().y - rowY) < kTolerance;
}

class CloudCollector : public Component, public ContactHandler2D {
public:
    void OnTriggerEnter(BoxCollider2D& other) override
    {
        if (IsCloud(other))
            other.GetSceneObject()->SetActive(false);
    }
};

// Takes anything, so the pick-ups that the hero missed come back too.
class BGCollector : public Component, public ContactHandler2D {
public:
    void OnTriggerEnter(BoxCollider2D& other) override { other.GetSceneObject()->SetActive(false); }
};

// Marks a pick-up.
class CollectObject : public Component {};

} // namespace vandrel::cloudjumper
