// Turns a draw list's batches into pixels on the graphics device's current target.
#pragma once

#include "engine/render/DrawList.h"

namespace vandrel {

class Painter {
public:
    // Sends the geometry to the device, where it stays until the next painter is made.
    Painter(const DrawList& list, std::vector<DrawBatch> batches);

    // Shaders that declare _CameraDepthTexture get `cameraDepth` for it.
    void Paint(Texture* cameraDepth = nullptr) const;

    // Paints how far away whatever writes depth is.
    void PaintDepth() const;

private:
    void PaintBatch(size_t index, const Material& material, Texture* cameraDepth) const;

    const DrawList& list;
    std::vector<DrawBatch> batches;
    std::vector<size_t> firstIndices; // of each batch, and then the end of the last
};

} // namespace vandrel
