// Frames of a screen with 1,000 graphics, against the same frame with every mesh and the layout rebuilt.
#include "Ratio.h"
#include "engine/base/FrameLoop.h"
#include "engine/events/EventSystem.h"
#include "engine/layout/GridLayoutGroup.h"
#include "engine/render/Rendering.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/MeshEffect.h"
#include "engine/ui/Text.h"

namespace vandrel {
namespace {

constexpr int kGraphics = 1000;

struct RebuildCounter : MeshEffect {
    void ModifyMesh(Geometry&) override { ++count; }
    static inline int count = 0;
};

struct CountingGrid : GridLayoutGroup {
    void Arrange(int axis) override
    {
        count += axis == kHorizontal;
        GridLayoutGroup::Arrange(axis);
    }
    static inline int count = 0;
};

void RunFrame()
{
    FrameLoop::Step(1.0 / 60);
}

class Crowd {
public:
    explicit Crowd(const std::function<Ref<Graphic>(SceneObject&)>& addGraphic)
    {
        root->AddComponent<EventSystem>();
        root->AddComponent<Canvas>();
        root->AddComponent<GraphicRaycaster>();
        root->AddComponent<CountingGrid>()->SetCellSize({28, 28});
        for (int i = 0; i < kGraphics; ++i) {
            const Ref<SceneObject> object = SceneObject::New("Item", root->GetTransform());
            graphics.push_back(addGraphic(*object));
            object->AddComponent<RebuildCounter>();
        }
        RunFrame();
    }

    ~Crowd() { DestroyNow(root); }

    // Measures frames that open with `change`, and counts the work in one of them.
    void Measure(benchmark::State& state, const std::function<void()>& change)
    {
        const auto frame = [&] {
            change();
            RunFrame();
        };
        MeasureAgainst(state, frame, [&] { RebuildEverything(); });

        RebuildCounter::count = CountingGrid::count = 0;
        frame();
        state.counters["meshes"] = RebuildCounter::count;
        state.counters["layouts"] = CountingGrid::count;
        state.counters["drawCalls"] = Rendering::DrawCalls();
    }

    Graphic& First() const { return *graphics.front(); }

private:
    void RebuildEverything()
    {
        isWhite = !isWhite;
        for (const Ref<Graphic>& graphic : graphics)
            graphic->SetColor(isWhite ? Color::White() : Color::Black());
        Layout::MarkDirty(*root->GetTransform());
        RunFrame();
    }

    Ref<SceneObject> root = SceneObject::New("Canvas");
    std::vector<Ref<Graphic>> graphics;
    bool isWhite = true;
};

Ref<Graphic> AddLabel(SceneObject& object)
{
    const Ref<Text> label = object.AddComponent<Text>();
    label->SetText("等级");
    return label;
}

void UiStillScreen(benchmark::State& state)
{
    Crowd(AddLabel).Measure(state, [] {});
}

void UiOneLabelChanges(benchmark::State& state)
{
    Crowd crowd(AddLabel);
    int number = 0;
    crowd.Measure(state, [&] { static_cast<Text&>(crowd.First()).SetText(std::to_string(++number % 100)); });
}

void UiIconsFromOneTexture(benchmark::State& state)
{
    const auto sheet = MakeRef<Texture>(kGraphics, 1);
    float column = 0;
    Crowd crowd([&](SceneObject& object) {
        const Ref<Image> icon = object.AddComponent<Image>();
        icon->SetSprite(MakeRef<Sprite>(sheet, Rect{column++, 0, 1, 1}));
        return icon;
    });
    crowd.Measure(state, [] {});
}

BENCHMARK(UiStillScreen);
BENCHMARK(UiOneLabelChanges);
BENCHMARK(UiIconsFromOneTexture);

} // namespace
} // namespace vandrel
