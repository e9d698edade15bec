// Makes a character see-through while it stands where the map's picture covers it, by a grid that the scripts supply.
#pragma once

#include "engine/scene/SceneObject.h"
#include "presentation/scene/CustomerMaterials.h"

namespace vandrel {

class PlayerCast : public Component {
public:
    enum class STATE { NORMAL, ALPHA };

    static constexpr float UPDATE_TIME = 0.2f;

    static void Describe(TypeBuilder<PlayerCast>& type);

    // Cells run row by row from the map's top-left; a value of 1 or more is covered. Nothing takes the grid away.
    using Cells = std::optional<std::vector<int>>;
    static void SetCastData(Cells castData, int row, int gridPixedX, int gridPixedY);
    static void SetFlyCastData(Cells castData, int row, int gridPixedX, int gridPixedY);

    // 1 pauses every character's test.
    static void SetUpdateState(int state) { _updateState = state; }

    void SetRoot(const Ref<Transform>& trans) { root = trans; }
    void SetFly(bool flying) { isFly = flying; }
    void AlwaysAlpha(bool isAlwayAlpha) { isAlwaysAlpha = isAlwayAlpha; }

    // Collects the renderers again in the next frame.
    void SetFixed() { isDelayFixed = true; }

    void SetAlpha();
    void Reset(); // back to normal
    void Refresh() { materialState == STATE::ALPHA ? SetAlpha() : Reset(); }
    void Clear();
    void ClearRenderers() { renderers.clear(); }

    // After the materials of one renderer were replaced, or a shadow came or went on any.
    void FixedByRenderer(const Ref<Renderer>& renderer);
    void FixedRenderer();

    // 0 redraws the main texture with the see-through shader; 1 fades a copy of the material.
    static inline int AlphaType = 1;

    bool isAlwaysAlpha = false;
    Ref<Transform> root; // whose position is looked up
    std::vector<Ref<Renderer>> renderers;
    STATE materialState = STATE::NORMAL;
    bool isFixed = false; // apply the state again though it has not changed
    bool isFly = false;
    bool isFixShadow = false;
    bool isDelayFixed = false;

private:
    struct Grid {
        // Nothing for a point outside the grid.
        std::optional<bool> Covers(Vector3 position) const;

        Cells cells;
        int perRow, cellWidth, cellHeight;
    };

    static Grid MakeGrid(Cells cells, int perRow, int cellWidth, int cellHeight);

    void OnCreate() override;
    void OnUpdate() override;
    void OnLateUpdate() override;
    void ExecuseFixed();
    void TestCell();

    static inline Grid ground, flying;
    static inline int _updateState = 0;

    float timeDelta = 0;
};

} // namespace vandrel
