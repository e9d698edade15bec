// The heads-up display: the stored counts of lives, blades and stones.
#pragma once

#include "engine/ui/Text.h"

namespace vandrel::platformer {

class CusCanvas : public Component {
public:
    static void Describe(TypeBuilder<CusCanvas>& type);

    void lifeUpdate();
    void KunaiUpdate();
    void StoneUpdate();

private:
    void OnCreate() override;

    Ref<Text> lifeText, kunaiText, stoneText;
};

} // namespace vandrel::platformer
