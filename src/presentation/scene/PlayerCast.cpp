/*
 * Switches a character's body renderers between normal and see-through by looking up its root's
 * position in a grid of cells. OnUpdate carries out a pending collection of renderers, and
 * OnLateUpdate then tests the cell at intervals, which ends in SetAlpha, Reset or no change. Both
 * of those return early when the state already holds, unless isFixed demands that it be applied
 * again. The ground and flying grids are static, so one call from the scripts changes them for all
 * characters.
 */
#include "presentation/scene/PlayerCast.h"

#include "core/logging/LoggerHelper.h"
#include "engine/base/Time.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/skeleton/WorldSkeleton.h"
#include "presentation/scene/MapSpace.h"

namespace vandrel {

namespace {

// Sprites, trails and lines keep their look.
bool IsPartOfBody(const Ref<Renderer>& renderer)
{
    return Cast<MeshRenderer>(renderer) || Cast<WorldSkeleton>(renderer) || Cast<ParticleSystem>(renderer);
}

// Gives null for an empty reference, and also for a renderer that has no CustomerMaterials yet.
Ref<CustomerMaterials> MaterialsOf(const Ref<Renderer>& renderer)
{
    return renderer ? renderer->GetComponent<CustomerMaterials>() : nullptr;
}

} // namespace

void PlayerCast::Describe(TypeBuilder<PlayerCast>& type)
{
    type.ForBoth().Field("isAlwaysAlpha", &PlayerCast::isAlwaysAlpha).Field("isFly", &PlayerCast::isFly);
    type.ForScripts()
        .Enum<STATE>({{"NORMAL", STATE::NORMAL}, {"ALPHA", STATE::ALPHA}})
        .Field("AlphaType", &AlphaType)
        .Field("UPDATE_TIME", &UPDATE_TIME)
        .Field("root", &PlayerCast::root)
        .Field("renderers", &PlayerCast::renderers)
        .Field("materialState", &PlayerCast::materialState)
        .Field("isFixed", &PlayerCast::isFixed)
        .Field("isFixShadow", &PlayerCast::isFixShadow)
        .Field("isDelayFixed", &PlayerCast::isDelayFixed)
        .Function("SetCastData", &SetCastData)
        .Function("SetFlyCastData", &SetFlyCastData)
        .Function("SetUpdateState", &SetUpdateState)
        .Method("SetRoot", &PlayerCast::SetRoot)
        .Method("SetFly", &PlayerCast::SetFly)
        .Method("AlwaysAlpha", &PlayerCast::AlwaysAlpha)
        .Method("SetFixed", &PlayerCast::SetFixed)
        .Method("SetAlpha", &PlayerCast::SetAlpha)
        .Method("Reset", &PlayerCast::Reset)
        .Method("Refresh", &PlayerCast::Refresh)
        .Method("Clear", &PlayerCast::Clear)
        .Method("ClearRenderers", &PlayerCast::ClearRenderers)
        .Method("FixedByRenderer", &PlayerCast::FixedByRenderer)
        .Method("FixedRenderer", &PlayerCast::FixedRenderer);
}

void PlayerCast::SetCastData(Cells castData, int row, int gridPixedX, int gridPixedY)
{
    // MakeGrid throws before the assignment, so bad cell sizes leave the former grid in place.
    ground = MakeGrid(std::move(castData), row, gridPixedX, gridPixedY);
}
void PlayerCast::SetFlyCastData(Cells castData, int row, int gridPixedX, int gridPixedY)
{
    flying = MakeGrid(std::move(castData), row, gridPixedX, gridPixedY);
}

PlayerCast::Grid PlayerCast::MakeGrid(Cells cells, int perRow, int cellWidth, int cellHeight)
{
    // Covers divides by both sizes, so zero must not get through. Without cells the sizes are not
    // used, and any values pass.
    if (cells && (cellWidth <= 0 || cellHeight <= 0))
        throw Error("a cell cannot be {} by {} pixels", cellWidth, cellHeight);
    return {std::move(cells), perRow, cellWidth, cellHeight};
}

std::optional<bool> PlayerCast::Grid::Covers(Vector3 position) const
{
    // With cells of 50 by 50 pixels and 20 per row, x = 1.2 and z = -0.7 give row 2 and column 2,
    // so id = 2 + 1 * 20 = 22.
    const double row = -std::floor(position.z * kMapPixelsPerUnit / cellHeight); // the first below the top edge is 1
    const double column = std::floor(position.x * kMapPixelsPerUnit / cellWidth);
    const double id = column + (row - 1) * perRow;
    // Compared as a double before the cast, since casting an out-of-range value is undefined. The
    // negated form also turns away NaN.
    if (!(id >= 0 && id < static_cast<double>(cells->size())))
        return std::nullopt;
    return (*cells)[static_cast<size_t>(id)] >= 1;
}

void PlayerCast::SetAlpha()
{
    if (materialState == STATE::ALPHA && !isFixed)
        return;
    // Walks a copy, so the loop stays valid if adding a component leads to a change of
    // `renderers`.
    for (const Ref<Renderer>& renderer : std::vector(renderers))
        if (renderer)
            renderer->GetSceneObject()->GetOrAddComponent<CustomerMaterials>()->SetAlpha();
    materialState = STATE::ALPHA;
    isFixed = false;
}

void PlayerCast::Reset()
{
    // While isAlwaysAlpha is set, every request for normal ends in see-through instead.
    if (isAlwaysAlpha)
        return SetAlpha();
    if (materialState == STATE::NORMAL && !isFixed)
        return;
    // Adds no CustomerMaterials: a renderer without one was not changed through it.
    for (const Ref<Renderer>& renderer : renderers)
        if (const Ref<CustomerMaterials> materials = MaterialsOf(renderer))
            materials->SetNormal();
    materialState = STATE::NORMAL;
    isFixed = false;
}

void PlayerCast::Clear()
{
    try {
        // The flag must go first, or Reset would turn to SetAlpha. The list is emptied last
        // because Reset walks it.
        isAlwaysAlpha = false;
        Reset();
        ClearRenderers();
    } catch (const std::exception& failure) {
        LoggerHelper::LogError(failure.what(), true);
    }
}

void PlayerCast::FixedByRenderer(const Ref<Renderer>& renderer)
{
    if (const Ref<CustomerMaterials> materials = MaterialsOf(renderer))
        materials->Reset(renderer);
    // Makes the next SetAlpha or Reset act even if the state is the same, so that it reaches the
    // new materials.
    isFixed = isFixShadow = true;
}

void PlayerCast::FixedRenderer()
{
    for (const Ref<Renderer>& renderer : renderers)
        if (const Ref<CustomerMaterials> materials = MaterialsOf(renderer))
            materials->ResetRenderer(renderer);
}

void PlayerCast::OnCreate()
{
    root = GetTransform();
    isDelayFixed = true;
}

void PlayerCast::OnUpdate()
{
    // The flag is cleared before the work, so a request made during it is kept for the next frame.
    if (std::exchange(isDelayFixed, false))
        ExecuseFixed();
}

void PlayerCast::OnLateUpdate()
{
    // The timer stands still while a collection is pending or the tests are paused.
    if (isDelayFixed || _updateState == 1)
        return;
    timeDelta += Time::Delta();
    if (timeDelta < UPDATE_TIME)
        return;
    timeDelta = 0;
    TestCell();
}

void PlayerCast::ExecuseFixed()
{
    renderers = GetSceneObject()->GetComponentsInChildren<Renderer>(true);
    std::erase_if(renderers, std::not_fn(IsPartOfBody));
    // Without this, Refresh would return early and newly found renderers would keep their old
    // look.
    isFixed = true;
    Refresh();
}

void PlayerCast::TestCell()
{
    const Grid& grid = isFly ? flying : ground;
    // A flying character without a grid goes back to normal, whereas one on the ground without a
    // grid keeps its state.
    if (isFly && !grid.cells)
        return Reset();
    // Outside the grid there is no answer, and the character stays as it was.
    if (const std::optional<bool> isCovered = grid.cells && root ? grid.Covers(root->Position()) : std::nullopt)
        *isCovered ? SetAlpha() : Reset();
}

} // namespace vandrel
