// Everything that one camera, or the overlay, draws in a frame. World renderers and canvases submit to the same list.
// It is drawn by sorting order, then render queue, then depth; items that tie keep the order they were added in, and
// neighbours that differ only in geometry, placement and tint share a draw call.
#pragma once

#include "engine/gpu/Geometry.h"
#include "engine/gpu/Gpu.h"

#include <deque>
#include <optional>
#include <span>

namespace vandrel {

class Camera;
class Material;
class PropertyBlock;
class Texture;
struct StencilMask;

// Points at what it draws. A list is drawn as soon as it has been filled, so nothing has to be copied or counted.
struct DrawItem {
    const Geometry* geometry = nullptr;
    Matrix4 toWorld{1};
    Color tint = Color::White(); // multiplies the vertex colours

    const Material* material = nullptr;
    Texture* texture = nullptr; // stands in for the material's _MainTex
    const PropertyBlock* properties = nullptr;

    int sortingOrder = 0;
    float depth = 0; // see DrawList::DepthOf; the graphics of a canvas all give the canvas's

    const StencilMask* mask = nullptr; // from DrawList::AddMask
    std::optional<Rect> clip;          // in pixels; see DrawList::ToPixels
};

// Lets items show only where its shape is not transparent, and within the shape's own mask.
struct StencilMask {
    DrawItem shape;
    int level; // 1 for an outermost mask
};

// Items that are drawn in one call. The first one speaks for the state of all.
struct DrawBatch {
    std::span<const DrawItem* const> items;
    StencilStep step;
    int stencilLevel;
};

class DrawList {
public:
    // The list of the overlay, whose world units are pixels from the bottom-left.
    explicit DrawList(Vector2 pixelSize);
    explicit DrawList(const Camera& camera);

    // Null for the overlay.
    const Camera* GetCamera() const { return camera; }
    const Matrix4& WorldToClip() const { return worldToClip; }
    Vector2 PixelSize() const { return pixelSize; }

    // The distance in front of the camera.
    float DepthOf(Vector3 worldPoint) const;

    // The pixels that a rectangle in the x-y plane of `toWorld` spans.
    Rect ToPixels(Rect rect, const Matrix4& toWorld) const;

    // An item without triangles, or whose material is missing or has no shader, is dropped.
    void Add(const DrawItem& item);

    // The shape itself is not shown; Add it as well for that. The list writes and undoes the stencil as its items need
    // it, so they may be sorted apart.
    const StencilMask* AddMask(const DrawItem& shape);

    // Sorts the items and groups them. The batches point into this list.
    std::vector<DrawBatch> Batch();

private:
    struct Entry {
        DrawItem item;
        int queue;
    };

    const Camera* camera = nullptr;
    Vector2 pixelSize;
    Matrix4 worldToView{1};
    Matrix4 worldToClip;

    std::vector<Entry> entries;
    std::deque<StencilMask> masks;
    std::vector<const DrawItem*> sequence;
};

} // namespace vandrel
