// Turns vector art into the pictures that the client reads: "x.svg" becomes "x.png", at the size that it declares.
#pragma once

#include "engine/base/Files.h"

namespace vandrel::svg {

bool IsVectorArt(const fs::path& file);

// The name that a file goes by once its art is rasterised; other files keep theirs.
std::string PictureNameOf(const std::string& name);

// The PNG file's bytes. Throws with the converter's own words when the drawing cannot be read.
std::string Rasterise(const fs::path& file);

} // namespace vandrel::svg
