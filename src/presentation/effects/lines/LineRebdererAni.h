// A line that sways from its object towards an apex, each point trailing after the one before.
#pragma once

#include "engine/particles/LineRenderer.h"

namespace vandrel {

class LineRebdererAni : public Component {
public:
    static void Describe(TypeBuilder<LineRebdererAni>& type);

    int lengthOfLineRenderer = 20; // in points
    Vector3 DingDian;              // the apex, from the start
    Vector3 SuiJi;                 // how far a point may jitter
    Vector3 PingPong;              // how far it sways
    float GenSuiSpeed = 3;         // how fast it follows
    float RaoDongSpeed = 0.1f;     // how fast it sways
    bool Follow = false;           // puts the apex ahead of the object...
    float DingDianJuli = 1;        // ...at this distance

private:
    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;

    Vector3 Link() const { return DingDian / static_cast<float>(posDian.size() - 1); }
    Vector3 Sway(size_t point) const;

    Ref<LineRenderer> lineR;
    std::vector<Vector3> posDian;
};

} // namespace vandrel
