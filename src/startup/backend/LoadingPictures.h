// The pictures with which the back-end dresses the loading screen.
#pragma once

#include "engine/ui/Image.h"

namespace vandrel {

class LoadingPictures {
public:
    // Asks which they are, and shows them as they arrive. A failure changes nothing.
    static Routine GetLoadingPicture();

    // Fetches a picture through the image cache, and gives it to the image at its native size, refitted.
    static void Load(const std::string& url, const Ref<Image>& image);
};

} // namespace vandrel
