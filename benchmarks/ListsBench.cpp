// Scrolling a recycling grid over much data, against one over little.
#include "Ratio.h"
#include "engine/base/FrameLoop.h"
#include "presentation/ui/lists/LoopGridLayoutGroup.h"

namespace vandrel {
namespace {

// The sweep goes 30 steps of 50 down, to an offset of 1,500, and the 32 pooled items fill eight
// rows of four.
constexpr int kColumns = 4, kPool = 32, kSweepSteps = 30;
constexpr float kStep = 50;

// Scrolls down and up again, through the same rows whatever the amount.
class ScrolledGrid {
public:
    explicit ScrolledGrid(int amount)
    {
        root->AddComponent<ScrollView>()->GetUiRect()->SetSize({400, 400});
        content =
            SceneObject::New("Content", SceneObject::New("Viewport", root->GetTransform())->MakeUiRect())->MakeUiRect();
        content->SetPivot({0, 1});
        const auto layout = content->GetSceneObject()->AddComponent<GridLayoutGroup>();
        layout->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
        layout->SetConstraintCount(kColumns);

        grid = content->GetSceneObject()->AddComponent<LoopGridLayoutGroup>();
        for (int i = 0; i < kPool; ++i)
            grid->item = SceneObject::New("Item", content)->MakeUiRect();
        grid->minAmount = kPool;
        grid->amount = amount;
        grid->GetContentChild();
        // One frame passes here so that work left over from building the grid stays out of the
        // timing.
        FrameLoop::Step(1.0 / 60);
    }

    // The viewport, the content and the items all hang below root and go with it.
    ~ScrolledGrid() { DestroyNow(root); }

    void operator()()
    {
        // Step -30 gives offset 0, step 0 gives 1,500 and step 29 gives 50, so the next sweep
        // starts again from the top after 60 updates.
        for (int step = -kSweepSteps; step < kSweepSteps; ++step) {
            content->SetAnchoredPosition({0, kStep * static_cast<float>(kSweepSteps - std::abs(step))});
            grid->UpdateChildren();
        }
    }

private:
    Ref<SceneObject> root = SceneObject::New("Bag");
    Ref<UiRect> content;
    Ref<LoopGridLayoutGroup> grid;
};

void RecyclingGridOf100000Against100(benchmark::State& state)
{
    ScrolledGrid large(100'000), small(100);
    // Taken once both grids stand, so the difference covers scrolling alone. The 1 subtracted
    // below is for the second probe object.
    const int lastId = MakeRef<Object>()->InstanceId();
    MeasureAgainst(state, large, small);
    state.counters["objectsMade"] = MakeRef<Object>()->InstanceId() - lastId - 1;
}
BENCHMARK(RecyclingGridOf100000Against100);

} // namespace
} // namespace vandrel
