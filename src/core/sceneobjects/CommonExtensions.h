// Operations that scripts call as methods of the engine class that each one takes first.
#pragma once

#include "engine/reflect/Ref.h"

#include <string_view>
#include <vector>

namespace vandrel {

class Animator;
class AssetBundle;
class Material;
class Object;
class Renderer;

class CommonExtensions {
public:
    static void Describe();

    // The bundle's first asset. The type may be null.
    static Ref<Object> GetMainAsset(AssetBundle& bundle, const Type* type = nullptr);

    // The shared ones: no copy is made for the renderer.
    static Ref<Material> GetMaterial(const Renderer& render);
    static std::vector<Ref<Material>> GetMaterials(const Renderer& render);

    // Of the `layer`-th clip of that name in the animator's controller, counted from 1; 0 when there is none.
    static float GetClipLength(const Ref<Animator>& animator, std::string_view clip, int layer = 1);
};

} // namespace vandrel
