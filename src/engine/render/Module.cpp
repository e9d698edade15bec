/*
 * Makes the render types known to reflection, ties file extensions to their loaders and hooks
 * drawing into the frame's Present phase. Bounds and Rendering are described here in place, while
 * the other types are registered by name.
 */
#include "engine/render/Module.h"

#include "engine/assets/AssetKinds.h"
#include "engine/base/FrameLoop.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PictureAssets.h"
#include "engine/render/Rendering.h"
#include "engine/render/SpriteRenderer.h"

namespace vandrel {

namespace {

void DescribeHelpers()
{
    TypeBuilder<Bounds>()
        .ForBoth()
        .Field("center", &Bounds::center)
        .Field("extents", &Bounds::extents)
        .ForScripts()
        .Property("min", &Bounds::Min)
        .Property("max", &Bounds::Max)
        .Property("size", &Bounds::Size);
    TypeBuilder<Rendering>()
        .ForScripts()
        .StaticProperty("drawCalls", &Rendering::DrawCalls)
        .Function("SaveScreenshot", &Rendering::SaveScreenshot);
}

} // namespace

void RegisterRender()
{
    DescribeHelpers();
    // Base types stand before the types derived from them: Texture before RenderTexture, and
    // Renderer before MeshRenderer.
    Types::Register<Texture, RenderTexture, Sprite, Shader, ScriptPropertyBlock, Material, Mesh>();
    Types::Register<Camera, Renderer, SpriteRenderer, MeshFilter, MeshRenderer>();

    AddPictureAssetKinds();
    // A shader is built by its own loader from what the file holds; materials and meshes are JSON,
    // filled through the properties that their Describe functions list.
    AssetKinds::Add({".shader", &TypeOf<Shader>(), [](const AssetFile& file) { return Shader::Load(file.Read()); }});
    AssetKinds::AddJson(".material", TypeOf<Material>());
    AssetKinds::AddJson(".mesh", TypeOf<Mesh>());

    // The lists are drawn after OnGui, whose widgets are part of the overlay's.
    Rendering::AddSource(Renderer::SubmitAll);
    FrameLoop::Add(Phase::Present, Rendering::RunFrame);
    FrameLoop::Add(Phase::Present, Renderer::ReportVisibility);
}

} // namespace vandrel
