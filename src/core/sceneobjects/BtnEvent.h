// A marker that content may carry. It does nothing.
#pragma once

#include "engine/scene/Component.h"

namespace vandrel {

class BtnEvent : public Component {};

} // namespace vandrel
