// A switch that turns the text on its object grey. The colour that it goes back to is the one of its first frame.
#pragma once

#include "engine/scene/SceneObject.h"

namespace vandrel {

class TextGray : public Component {
public:
    static void Describe(TypeBuilder<TextGray>& type);

    bool Gray() const { return _gray; }
    void SetGray(bool gray);

private:
    void OnStart() override;

    void Apply();

    bool _isInit = false;
    bool _gray = false;
    Color _originalColor;
};

} // namespace vandrel
