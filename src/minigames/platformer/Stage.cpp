/*
 * Holds the small helpers for position, facing and sound that the platformer's actors share.
 */
#include "minigames/platformer/Stage.h"

#include "engine/base/Time.h"

namespace vandrel::platformer {

bool IsSamePlace(Vector3 a, Vector3 b)
{
    // Compared with the squared distance, so places less than 0.00001 apart count as the same.
    constexpr float kSquaredTolerance = 1e-10f;
    return glm::dot(a - b, a - b) < kSquaredTolerance;
}

void StepTowards(Transform& mover, Vector3 goal, float speed)
{
    mover.SetPosition(MoveTowards(mover.Position(), goal, speed * Time::Delta()));
}

void Face(Transform& actor, bool right)
{
    actor.SetLocalScale({right ? 1 : -1, 1, 1});
}

float FacingOf(const Transform& actor)
{
    const float scale = actor.LocalScale().x;
    // The exact comparison works because Face writes exactly 1 or -1.
    return std::abs(scale) == 1 ? scale : 0;
}

void PlaySound(AudioSource& source, const std::vector<Ref<AudioClip>>& clips, size_t index)
{
    if (index < clips.size() && clips[index])
        source.PlayOneShot(clips[index]);
}

} // namespace vandrel::platformer
