// Walks a root canvas and submits its graphics, each with the order, alpha and masks that it inherits.
#pragma once

namespace vandrel {

class Canvas;
class DrawList;

void PaintCanvas(const Canvas& root, DrawList& list);

} // namespace vandrel
