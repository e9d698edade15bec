// Changes the scene. A scene named N is the built-in resource "Scenes/N.scene".
#pragma once

#include "engine/reflect/Event.h"

#include <string>

namespace vandrel {

template <class T>
class TypeBuilder;

// A scene load that is carried out at the start of the next frame.
struct SceneLoad : RefCounted {
    static void Describe(TypeBuilder<SceneLoad>& type);

    bool isDone = false;
    std::string error;
    Event<> completed;
};

class Scenes {
public:
    static void Describe(TypeBuilder<Scenes>& type);
    static void AddToFrame();

    // Destroys every object that is not kept across scenes, the caller's too, and brings the new scene to life.
    // A missing or broken file is thrown and leaves the old scene as it was. From within a load, this is LoadAsync.
    static void Load(const std::string& name);
    static Ref<SceneLoad> LoadAsync(const std::string& name);

    static const std::string& ActiveName() { return activeName; }
    static int ActiveBuildIndex() { return activeBuildIndex; }

    // After the new scene's components have been created and enabled, before they start: name and build index.
    static inline Event<const std::string&, int> loaded;

private:
    static void DestroyRoots(bool keptOnesToo);
    static void Quit();

    static inline std::string activeName;
    static inline int activeBuildIndex = -1;
    static inline bool isLoading = false;
};

} // namespace vandrel
