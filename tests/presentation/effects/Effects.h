// What the tests of effects share.
#pragma once

#include "support/ScriptTest.h"

namespace vandrel {

namespace test {

MATCHER_P(IsNear, expected, "")
{
    *result_listener << "(" << arg.x << ", " << arg.y << ", " << arg.z << ")";
    return glm::distance(arg, expected) < 0.001f;
}

class EffectsTest : public ScriptTest {
protected:
    // Eighths of a second, which add up exactly.
    void RunEighths(int count) { RunFrames(count, 0.125); }

    static void Replay(const Ref<SceneObject>& effect)
    {
        effect->SetActive(false);
        effect->SetActive(true);
    }

    static Ref<SceneObject> Child(const Ref<SceneObject>& parent, int index)
    {
        return parent->GetTransform()->GetChild(index)->GetSceneObject();
    }
};

} // namespace test

} // namespace vandrel
