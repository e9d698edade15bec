/*
 * Drives tweens from Lua, lets simulated seconds pass and checks in Lua where the values stand and
 * which completion callbacks ran.
 */
#include "support/ScriptTest.h"

namespace vandrel::test {
namespace {

using Tweens = ScriptTest;

TEST_F(Tweens, ATweenWaitsEasesAndCompletesOnce)
{
    Lua(R"(
        transform, completions = SceneObject.New().transform, 0
        Tween.LocalPosition(transform, {x = 6}, 1):SetDelay(0.5):OnComplete(function() completions = completions + 1 end)
        Tween.Number(0, 8, 2, function(value) number = value end):SetEase(Ease.Linear)
        transform.localPosition = {x = 2}
    )");
    // The move has run for half of its second, from the x of 2 set after its creation: halfway to
    // 6 would be 4, and the default easing is already at 5. The number runs linearly, so half of
    // its time gives 4.
    RunSeconds(1);
    Lua("near(transform.localPosition.x, 5); near(number, 4); equal(completions, 0)");
    RunSeconds(2);
    Lua("equal({transform.localPosition.x, number, completions}, {6, 8, 1})");
}

TEST_F(Tweens, AKillCompletesOnlyWhenAskedAndATargetTakesItsTweensAlong)
{
    // The plain kill leaves the scale at 1, while the one with true jumps to 3 and calls back.
    // Destroying the object ends its tween silently.
    Lua(R"(
        ended = {}
        for _, name in ipairs({"killed", "completed", "destroyed"}) do
            _G[name] = SceneObject.New().transform
            Tween.Scale(_G[name], {x = 3}, 1):OnComplete(function() ended[#ended + 1] = name end)
        end
        Tween.KillAll(killed)
        Tween.KillAll(completed, true)
        Object.Destroy(destroyed.sceneObject)
    )");
    RunSeconds(2);
    Lua("equal({killed.localScale.x, completed.localScale.x, ended}, {1, 3, {'completed'}})");
}

} // namespace
} // namespace vandrel::test
