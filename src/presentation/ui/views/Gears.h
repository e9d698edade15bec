// Gears: each changes one thing when its controller enters their state, and may put it back when the state is left.
// A target that is missing is skipped.
#pragma once

#include "engine/ui/Image.h"

namespace vandrel {

class IGearBase : public RefCounted {
public:
    static void Describe(TypeBuilder<IGearBase>& type);

    virtual void OnStateEnter() {}

    // Called on every change to another state, whether or not the gear had entered.
    virtual void OnStateExit() {}
};

class ActiveGear : public IGearBase {
public:
    static void Describe(TypeBuilder<ActiveGear>& type);

    void OnStateEnter() override { SetActive(true); }
    void OnStateExit() override { SetActive(false); }

    std::string note;
    std::vector<Ref<SceneObject>> activeObjs{nullptr};

private:
    void SetActive(bool active) const;
};

class EnableGear : public IGearBase {
public:
    static void Describe(TypeBuilder<EnableGear>& type);

    void OnStateEnter() override { SetEnabled(true); }
    void OnStateExit() override { SetEnabled(false); }

    Ref<Component> component;

private:
    void SetEnabled(bool enabled) const;
};

struct ColorSettings : RefCounted {
    static void Describe(TypeBuilder<ColorSettings>& type);

    Ref<Graphic> graphic;
    Color color = Color::White();
    Color originalColor = Color::Clear();
};

class ColorGear : public IGearBase {
public:
    static void Describe(TypeBuilder<ColorGear>& type);

    void OnStateEnter() override;
    void OnStateExit() override;

    bool enabled = false; // it has entered, and holds the original colours
    std::vector<Ref<ColorSettings>> colorSettings{MakeRef<ColorSettings>()};
};

struct ImageSettings : RefCounted {
    static void Describe(TypeBuilder<ImageSettings>& type);

    Ref<Image> image;
    Ref<Sprite> sprite;
    bool isClearOnExit = true;
};

class ImageGear : public IGearBase {
public:
    static void Describe(TypeBuilder<ImageGear>& type);

    void OnStateEnter() override;
    void OnStateExit() override;

    std::vector<Ref<ImageSettings>> imageSettings{MakeRef<ImageSettings>()};
};

// Puts nothing back.
class ScaleGear : public IGearBase {
public:
    static void Describe(TypeBuilder<ScaleGear>& type);

    void OnStateEnter() override;

    Ref<Transform> scaleObjTransform;
    Vector3 localScale{1};
};

class AnchorPosGear : public IGearBase {
public:
    static void Describe(TypeBuilder<AnchorPosGear>& type);

    void OnStateEnter() override;
    void OnStateExit() override;

    Ref<UiRect> rectTransform;
    bool isChangeAnchor = false;
    Vector2 anchorMin{0.5f}, anchorMax{0.5f};
    bool isChangePivot = false;
    Vector2 pivot{0.5f};
    bool isChangePos = true;
    Vector2 anchorPos;
    bool isChangeRotation = false;
    Quaternion rotation; // in the world
    bool isChangeSizeDelta = false;
    Vector2 sizeDelta;
    bool enabled = false; // it has entered, and holds the originals

private:
    // Calls `visit(value, original, getter, setter)` for each aspect that is switched on.
    template <class Visit>
    void ForEachAspect(Visit visit);

    Vector2 originalAnchorMin, originalAnchorMax, originalPivot, originalPos, originalSizeDelta;
    Quaternion originalRotation;
};

} // namespace vandrel
