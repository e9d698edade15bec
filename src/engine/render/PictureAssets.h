// Picture files as textures and sprites, with the settings of the optional "<picture>.json" beside each.
#pragma once

namespace vandrel {

void AddPictureAssetKinds();

} // namespace vandrel
