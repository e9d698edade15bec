// Catches the pointer over its rectangle and draws nothing.
#pragma once

#include "engine/ui/Graphic.h"

namespace vandrel {

class EmptyImage : public Graphic {
public:
    void SetVerticesDirty() override {}

private:
    void PopulateMesh(Geometry&) override {}
};

} // namespace vandrel
