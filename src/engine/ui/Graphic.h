// The base of everything that a canvas draws, one to an object. Its mesh is rebuilt only when something in it changed.
#pragma once

#include "engine/layout/Layout.h"
#include "engine/render/Material.h"
#include "engine/ui/UiMesh.h"

namespace vandrel {

class Canvas;

class Graphic : public LayoutComponent {
public:
    static void Describe(TypeBuilder<Graphic>& type);
    static Ref<Material> DefaultMaterial();

    Color GetColor() const { return color; }
    void SetColor(Color value) { ChangeMesh(color, value); }

    // Empty stands for the default, which everybody shares.
    const Ref<Material>& GetMaterial() const { return material; }
    void SetMaterial(Ref<Material> value) { material = std::move(value); }
    Ref<Material> MaterialForDrawing() const { return material ? material : DefaultMaterial(); }

    // Empty for the material's own.
    virtual Ref<Texture> MainTexture() const { return {}; }

    // The nearest one; empty when it is on none.
    Ref<Canvas> GetCanvas() const;

    // As last built, in the space of its rectangle.
    const Geometry& Mesh() const { return mesh; }
    virtual void SetVerticesDirty();
    void RebuildIfStale(float canvasScale);

    // Moves a point of its rectangle onto the nearest screen pixel, if its canvas is pixel perfect.
    Vector2 PixelAdjustPoint(Vector2 point) const;
    Rect PixelAdjustedRect() const;

    // Whether the mesh was made for the screen's pixels, as glyphs are: it then depends on the canvas's scale and on
    // the glyph atlas, and is drawn on the pixel grid.
    virtual bool IsMadeOfPixels() const { return false; }

    bool raycastTarget = true;
    bool maskable = true;

    // Multiplies the colours as they are drawn, without a rebuild. Controls show their state with it.
    Color tint = Color::White();

    Event<> onVerticesDirty;

protected:
    // Fills an empty mesh; by default with one quad over the rectangle. The object's mesh effects run afterwards.
    // What it changes of the graphic while it runs asks for no further rebuild.
    virtual void PopulateMesh(Geometry& mesh);

    // Anchors both corners at one point and takes this size.
    void TakeNativeSize(Vector2 size);

    template <class T>
    void ChangeMesh(T& field, std::type_identity_t<T> value)
    {
        if (std::exchange(field, std::move(value)) != field)
            SetVerticesDirty();
    }

    template <class T>
    void ChangeMeshAndLayout(T& field, std::type_identity_t<T> value)
    {
        if (std::exchange(field, std::move(value)) == field)
            return;
        SetVerticesDirty();
        if (!isRebuilding)
            Layout::MarkDirty(*this);
    }

    void OnEnable() override;
    void OnRectSizeChanged() override { SetVerticesDirty(); }

private:
    void Rebuild();

    Color color = Color::White();
    Ref<Material> material;

    Geometry mesh;
    bool isStale = true;
    bool isRebuilding = false;
    float builtAtScale = 0;
    int builtWithAtlas = 0;
};

} // namespace vandrel
