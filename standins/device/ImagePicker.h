// The image-picker plugin. Its user always picks the same picture, which it saves in the data folder.
#pragma once

#include "standins/device/StandInObject.h"

namespace vandrel::standins {

class ImagePicker : public StandInObject {
public:
    ImagePicker();

    // When it is not empty, picking fails with this message.
    std::string failure;

private:
    void Show(const std::string& outputFileName, int maxSize) const;
};

} // namespace vandrel::standins
