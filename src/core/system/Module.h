#pragma once

namespace vandrel {

// Describes the file operations and the local time that scripts share with the client.
void RegisterSystem();

} // namespace vandrel
