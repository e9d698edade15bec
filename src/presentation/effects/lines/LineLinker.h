// Keeps its line running through some targets.
#pragma once

#include "engine/particles/LineRenderer.h"

namespace vandrel {

class LineLinker : public Component {
public:
    static void Describe(TypeBuilder<LineLinker>& type);

    void AddTarget(const Ref<Transform>& target);
    void Clear();

    std::vector<Ref<Transform>> targets; // those that have been destroyed are left out of the line

private:
    void OnCreate() override;
    void OnStart() override { Link(); }
    void OnUpdate() override { Link(); }
    void Link();

    Ref<LineRenderer> _line;
    std::vector<Vector3> points;
};

} // namespace vandrel
