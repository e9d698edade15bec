#pragma once

namespace vandrel {

void RegisterAnimation();

} // namespace vandrel
