/*
 * Collects draw items, sorts them and turns them into batches with the stencil steps between them.
 * Add and AddMask fill the list; Batch then sorts pointers to the entries and feeds them to a
 * Batcher, which writes the final order into sequence. The batches are views into sequence, and
 * that points into entries and masks, so adding items or batching again invalidates them.
 */
#include "engine/render/DrawList.h"

#include "engine/render/Camera.h"
#include "engine/render/Material.h"

#include <glm/gtc/matrix_transform.hpp>

namespace vandrel {

namespace {

constexpr float kOverlayDepthRange = 10000;

bool CanDraw(const DrawItem& item)
{
    return item.geometry && !item.geometry->indices.empty() && item.material && item.material->GetShader();
}

bool SameProperties(const PropertyBlock* a, const PropertyBlock* b)
{
    // A missing block and an empty one count as the same.
    if (a && b)
        return *a == *b;
    return (!a || a->IsEmpty()) && (!b || b->IsEmpty());
}

bool CanShareCall(const DrawItem& a, const DrawItem& b)
{
    return a.material == b.material && a.texture == b.texture && a.mask == b.mask && a.clip == b.clip &&
           SameProperties(a.properties, b.properties);
}

int LevelOf(const StencilMask* mask)
{
    return mask ? mask->level : 0;
}

// Lines items up in batches, with the stencil work that leads from each one's mask to the next one's.
class Batcher {
public:
    explicit Batcher(std::vector<const DrawItem*>& sequence) : sequence(sequence) {}

    void Draw(const DrawItem& item)
    {
        ChangeMask(item.mask);
        // Only the previous item is compared. A stencil step in between ends the run.
        if (!runs.empty() && runs.back().step == StencilStep::Draw && CanShareCall(*sequence.back(), item))
            ++runs.back().count;
        else
            runs.push_back({sequence.size(), 1, StencilStep::Draw, LevelOf(written)});
        sequence.push_back(&item);
    }

    std::vector<DrawBatch> Batches() const
    {
        std::vector<DrawBatch> batches;
        for (const Run& run : runs)
            batches.push_back({std::span(sequence).subspan(run.first, run.count), run.step, run.level});
        return batches;
    }

private:
    // Holds positions instead of spans, because sequence may reallocate while it grows.
    struct Run {
        size_t first, count;
        StencilStep step;
        int level;
    };

    // Lowers masks until the current one is an ancestor of the wanted one, then raises the missing
    // levels from the outside in. From B to C, both inside A, it lowers B and raises C, and A
    // stays. A null mask lowers everything.
    void ChangeMask(const StencilMask* wanted)
    {
        while (written != wanted && LevelOf(written) >= LevelOf(wanted)) {
            AddStencilStep(written->shape, StencilStep::Lower);
            written = written->shape.mask;
        }
        if (written == wanted)
            return;
        ChangeMask(wanted->shape.mask);
        AddStencilStep(wanted->shape, StencilStep::Raise);
        written = wanted;
    }

    void AddStencilStep(const DrawItem& shape, StencilStep step)
    {
        if (!CanDraw(shape))
            return;
        // The level is the one in force before the step, as written changes only afterwards: an
        // outermost mask is raised at 0 and lowered at 1.
        runs.push_back({sequence.size(), 1, step, LevelOf(written)});
        sequence.push_back(&shape);
    }

    std::vector<const DrawItem*>& sequence;
    std::vector<Run> runs;
    const StencilMask* written = nullptr;
};

} // namespace

DrawList::DrawList(Vector2 pixelSize)
    : pixelSize(pixelSize),
      worldToClip(glm::ortho(0.f, pixelSize.x, 0.f, pixelSize.y, -kOverlayDepthRange, kOverlayDepthRange))
{
}

// Initialising worldToClip reads worldToView, so the latter has to stay declared first in the
// class.
DrawList::DrawList(const Camera& camera)
    : camera(&camera), pixelSize(camera.PixelSize()), worldToView(camera.WorldToView()),
      worldToClip(camera.Projection() * worldToView)
{
}

float DrawList::DepthOf(Vector3 worldPoint) const
{
    return MultiplyPoint(worldToView, worldPoint).z;
}

Rect DrawList::ToPixels(Rect rect, const Matrix4& toWorld) const
{
    const Matrix4 toClip = worldToClip * toWorld;
    Vector2 min(INFINITY), max(-INFINITY);
    // All four corners are needed, since a turned rectangle may have its extremes at any of them.
    // In a width of 800, a clip x of 0 lands on pixel 400.
    for (const Vector2& corner : {Vector2(0, 0), Vector2(0, 1), Vector2(1, 1), Vector2(1, 0)}) {
        const Vector4 clip = toClip * Vector4(rect.Min() + rect.Size() * corner, 0, 1);
        const Vector2 pixel = (Vector2(clip) / clip.w + 1.f) / 2.f * pixelSize;
        min = glm::min(min, pixel);
        max = glm::max(max, pixel);
    }
    return Rect::Between(min, max);
}

void DrawList::Add(const DrawItem& item)
{
    if (!CanDraw(item))
        return;
    entries.push_back({item, item.material->RenderQueue()});

    // Not-a-number has no place in an order.
    if (std::isnan(item.depth))
        entries.back().item.depth = 0;
}

const StencilMask* DrawList::AddMask(const DrawItem& shape)
{
    // A deque keeps the addresses of earlier masks valid as it grows, and items and nested masks
    // point at them.
    return &masks.emplace_back(shape, LevelOf(shape.mask) + 1);
}

std::vector<DrawBatch> DrawList::Batch()
{
    std::vector<const Entry*> sorted;
    sorted.reserve(entries.size());
    for (const Entry& entry : entries)
        sorted.push_back(&entry);
    std::ranges::stable_sort(sorted, {}, [](const Entry* entry) {
        // The negated depth puts farther items first: 5 is drawn before 2.
        return std::tuple(entry->item.sortingOrder, entry->queue, -entry->item.depth);
    });

    sequence.clear();
    Batcher batcher(sequence);
    for (const Entry* entry : sorted)
        batcher.Draw(entry->item);
    return batcher.Batches();
}

} // namespace vandrel
