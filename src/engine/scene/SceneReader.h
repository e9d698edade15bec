// Builds sleeping hierarchies from scene and template files. The format is told in docs/scenes.md.
#pragma once

#include "engine/assets/AssetKinds.h"
#include "engine/scene/SceneObject.h"

namespace vandrel {

class SceneReader {
public:
    struct Scene {
        int buildIndex = -1;
        std::vector<Ref<SceneObject>> roots;
    };

    // A fault is thrown with the place in the file, and nothing that was built is left.
    static Ref<SceneObject> ReadTemplate(const AssetFile& file);
    static Scene ReadScene(const AssetFile& file);

private:
    // A component whose fields wait until every object of the file exists.
    struct Unfilled {
        Ref<Component> component;
        const Json* members;
    };

    explicit SceneReader(const AssetFile& file) : assetRules(file.Rules()) {}

    void ReadRoots(const Json& objects);
    void ReadObject(const Json& json, const Ref<SceneObject>& parent, int templateChildren);
    Ref<SceneObject> MakeObject(const Json& json, const Ref<SceneObject>& parent, int templateChildren);
    void ReadEntry(SceneObject& object, const std::string& key, const Json& value);
    void ReadComponents(SceneObject& object, const Type& type, const Json& value);
    void Fill(const Unfilled& unfilled);

    Ref<RefCounted> Resolve(Transform& from, const std::string& text, const Type& wanted) const;
    Ref<Object> Locate(Transform& from, const std::string& where, const Type& wanted) const;
    Ref<Transform> FindNearest(Transform& from, std::string_view path) const;

    JsonRules assetRules;
    std::vector<Ref<SceneObject>> roots;
    std::vector<Unfilled> unfilled;
};

} // namespace vandrel
