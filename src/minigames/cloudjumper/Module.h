#pragma once

namespace vandrel {

// Describes the components of the cloud jumper, whose first scene is "MainMenu".
void RegisterCloudJumper();

} // namespace vandrel
