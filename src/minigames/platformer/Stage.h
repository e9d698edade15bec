// The names and tags by which the platformer's components find each other, and the few moves that its actors share.
#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/base/Error.h"
#include "engine/scene/SceneObject.h"

namespace vandrel::platformer {

inline constexpr const char* kMainMenuScene = "MG1_MainMenu";
inline constexpr const char* kLevelSelectScene = "MG1_LevelSelect";
inline constexpr const char* kLevelScene = "MG1_Level1";
inline constexpr const char* kLevelPrefix = "Level"; // "Level4" asks for the level scene as level 4

inline constexpr const char* kHero = "Player"; // its name and its tag
inline constexpr const char* kDisplay = "Canvas";

inline constexpr const char* kGroundTag = "Ground";
inline constexpr const char* kPlatformTag = "AirPlatform";
inline constexpr const char* kEnemyTag = "Enemy";
inline constexpr const char* kItemTag = "Item";
inline constexpr const char* kStopPointTag = "StopPoint";
inline constexpr const char* kWeaponTag = "PlayerAttact";

// Empty when there is no such active object, or it has no T.
template <class T>
Ref<T> FindOn(std::string_view path)
{
    const Ref<SceneObject> object = SceneObject::Find(path);
    return object ? object->GetComponent<T>() : nullptr;
}

template <class T>
Ref<T> RequireOn(std::string_view path)
{
    if (const Ref<T> found = FindOn<T>(path))
        return found;
    throw Error("the scene has no \"{}\" with a {}", path, TypeOf<T>().name);
}

bool IsSamePlace(Vector3 a, Vector3 b);

// This frame's share of the way; it ends exactly on the goal.
void StepTowards(Transform& mover, Vector3 goal, float speed);

// The pictures look to the right, and are mirrored by their scale.
void Face(Transform& actor, bool right);

// 1 for right, -1 for left, and 0 for any other scale.
float FacingOf(const Transform& actor);

// A sound that the list does not hold is skipped.
void PlaySound(AudioSource& source, const std::vector<Ref<AudioClip>>& clips, size_t index);

} // namespace vandrel::platformer
