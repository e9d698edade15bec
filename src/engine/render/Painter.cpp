/*
 * Merges the geometry of all batches into one buffer in world space, uploads it once and then
 * makes at most one draw call for each batch. The constructor fills the buffer and notes where
 * each batch begins; Paint and PaintDepth walk the batches and leave state, uniforms and the call
 * to PaintBatch. The first item of a batch speaks for the others in everything but geometry,
 * transform and tint. The buffer is shared between painters, so finish with one before making the
 * next.
 */
#include "engine/render/Painter.h"

#include "engine/base/Immortal.h"
#include "engine/base/Time.h"
#include "engine/render/Material.h"

namespace vandrel {

namespace {

constexpr float kLeastMaskAlpha = 0.001f;

// Kept between frames for its capacity.
struct MergedGeometry : Geometry {};

// Items share a call by being moved into world space here.
void Append(Geometry& merged, const DrawItem& item)
{
    const Geometry& geometry = *item.geometry;
    if (geometry.indices.size() % 3 != 0 || std::ranges::max(geometry.indices) >= geometry.vertices.size())
        return;

    // An item's indices count from its own first vertex, so they move up by the vertices merged
    // before it: after an item with 4 vertices, 0, 1, 2 become 4, 5, 6.
    const auto first = static_cast<uint32_t>(merged.vertices.size());
    for (const uint32_t index : geometry.indices)
        merged.indices.push_back(first + index);

    const bool isTinted = item.tint != Color::White();
    // The 3x3 part leaves out the translation, which must not affect a normal.
    const glm::mat3 turn(item.toWorld);
    for (Vertex vertex : geometry.vertices) {
        vertex.position = MultiplyPoint(item.toWorld, vertex.position);
        vertex.normal = turn * vertex.normal;
        if (isTinted)
            vertex.color = ToColor32(ToColor(vertex.color) * item.tint);
        merged.vertices.push_back(vertex);
    }
}

Vector4 ValueFor(const DrawItem& item, const std::string& name, Vector4 initial)
{
    // The item's block lies over the material. FindValue is used because GetVector would answer
    // with an initial value and hide that nothing was set.
    const Vector4* value = item.properties ? item.properties->FindValue(name) : nullptr;
    if (!value)
        value = item.material->FindValue(name);
    return value ? *value : initial;
}

Ref<Texture> TextureFor(const DrawItem& item, const ShaderProperty& property, Texture* cameraDepth)
{
    // The first source that has a texture wins, and the item's own texture counts for _MainTex
    // alone. A null texture stored in the block or the material is passed over as if it were not
    // set.
    if (item.texture && property.name == Material::kMainTexture)
        return item.texture;
    if (cameraDepth && property.name == "_CameraDepthTexture")
        return cameraDepth;
    if (Ref<Texture> texture = item.properties ? item.properties->GetTexture(property.name) : nullptr)
        return texture;
    if (Ref<Texture> texture = item.material->GetTexture(property.name))
        return texture;
    // Initial values stand for a colour here: 1, 1, 1, 1 gives a solid white texture.
    return Texture::Solid({property.initial.x, property.initial.y, property.initial.z, property.initial.w});
}

void SetProperties(const GpuProgram& program, const ShaderFile& shader, const DrawItem& item, Texture* cameraDepth)
{
    int unit = 0;
    for (const ShaderProperty& property : shader.properties) {
        if (property.kind == ShaderProperty::Kind::Float) {
            program.Set(property.name, ValueFor(item, property.name, property.initial).x);
        } else if (property.kind == ShaderProperty::Kind::Vector) {
            program.Set(property.name, ValueFor(item, property.name, property.initial));
        } else {
            const Ref<Texture> texture = TextureFor(item, property, cameraDepth);
            const std::string tiling = PropertyBlock::TilingName(property.name);
            texture->OnGpu().Bind(unit, texture->filter, texture->wrap);
            // The sampler gets the unit that its texture was just bound to, and only then does the
            // count move on: two textures take units 0 and 1.
            program.Set(property.name, unit++);
            program.Set(tiling, ValueFor(item, tiling, PropertyBlock::kNoTiling));
            // A texture of 256 by 128 gives 1/256, 1/128, 256, 128.
            program.Set(property.name + "_TexelSize", Vector4(1.f / texture->Size(), texture->Size()));
        }
    }
}

} // namespace

// Keeps a reference to the list, which must outlive the painter.
Painter::Painter(const DrawList& list, std::vector<DrawBatch> toPaint) : list(list), batches(std::move(toPaint))
{
    Geometry& merged = Immortal<MergedGeometry>();
    merged.Clear();
    // Holds one entry more than there are batches, so that each batch ends where the next begins.
    // Batches of 6 and 12 indices give 0, 6, 18, and the second draws 12 indices from 6 on.
    firstIndices.push_back(0);
    for (const DrawBatch& batch : batches) {
        for (const DrawItem* item : batch.items)
            Append(merged, *item);
        firstIndices.push_back(merged.indices.size());
    }
    Gpu::Require();
    Gpu::Upload(merged);
}

void Painter::Paint(Texture* cameraDepth) const
{
    for (size_t i = 0; i < batches.size(); ++i)
        PaintBatch(i, *batches[i].items.front()->material, cameraDepth);
}

void Painter::PaintDepth() const
{
    const Ref<Material> depth = Material::Shared("Hidden/Depth");
    for (size_t i = 0; i < batches.size(); ++i) {
        const DrawItem& item = *batches[i].items.front();
        // Masks and masked items stay out of the depth picture. The depth material replaces only
        // the shader and its keywords: SetProperties still reads values and textures from the item
        // and its own material.
        if (!item.mask && batches[i].step == StencilStep::Draw && item.material->GetShader()->File().raster.depthWrite)
            PaintBatch(i, *depth, nullptr);
    }
}

void Painter::PaintBatch(size_t index, const Material& material, Texture* cameraDepth) const
{
    Shader& shader = *material.GetShader();
    const GpuProgram* program = shader.Program(material.EnabledKeywords());
    // Without a program for these keywords the batch is left out.
    if (!program)
        return;

    const DrawBatch& batch = batches[index];
    const DrawItem& item = *batch.items.front();
    const bool isMask = batch.step != StencilStep::Draw;
    program->Use();
    program->Set("worldToClip", list.WorldToClip());
    // The size comes first and its reciprocal second, the other way round than in _TexelSize: 800
    // by 600 gives 800, 600, 1/800, 1/600.
    program->Set("screenSize", Vector4(list.PixelSize(), 1.f / list.PixelSize()));
    program->Set("time", static_cast<float>(Time::Now()));
    program->Set("leastAlpha", isMask ? kLeastMaskAlpha : 0.f);
    SetProperties(*program, shader.File(), item, cameraDepth);

    // A mask must be undone on the very pixels that it was written to, whatever depth was drawn in between.
    Gpu::SetRaster(isMask ? RasterState{.depthTest = false} : shader.File().raster);
    Gpu::SetStencil(batch.step, batch.stencilLevel);
    Gpu::SetScissor(item.clip);
    Gpu::DrawTriangles(firstIndices[index], firstIndices[index + 1] - firstIndices[index]);
}

} // namespace vandrel
