// Lets scripts change the length and the texture scale of an effect's trails, and go back to those of the template.
#pragma once

#include "engine/particles/TrailRenderer.h"

namespace vandrel {

class TrailController : public Component {
public:
    static void Describe(TypeBuilder<TrailController>& type);

    // Takes the trails as they now are for those to go back to.
    void reInit();

    // A faster effect leaves a shorter trail. A speed that is not positive changes nothing.
    void SetSpeed(float speed);
    void ResetSpeed() { SetSpeed(1); }
    void SetScale(float scaleX, float scaleY);
    void ResetScale();

private:
    void OnStart() override { Record(); }
    void Record();

    std::map<Ref<TrailRenderer>, float> _trailDic;
    std::map<Ref<TrailRenderer>, Vector2> _trailScaleDic;
};

} // namespace vandrel
