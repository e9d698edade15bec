#pragma once

namespace vandrel {

// Describes the emoji labels and the emoji index.
void RegisterUiEmoji();

} // namespace vandrel
