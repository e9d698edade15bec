// A cut-out figure as an asset: bones, slots that hang pictures on them, skins and animations. See docs/map.md.
#pragma once

#include "engine/animation/AnimationCurve.h"
#include "engine/render/Sprite.h"

#include <map>

namespace vandrel {

// A place in the plane of the figure, in pixels and degrees.
struct Placement {
    glm::mat3 Matrix() const;

    Vector2 position;
    float rotation = 0;
    Vector2 scale{1};
};

class SkeletonData : public Object {
public:
    struct Bone : Placement {
        std::string name;
        std::string parent; // listed before it; empty for a root
        int parentIndex = -1;
    };

    // Slots are drawn in the order of their list.
    struct Slot {
        std::string name;
        std::string bone;
        std::string picture; // a name in the skin; the slot's own when empty
        int boneIndex = 0;
    };

    struct Picture : Placement {
        Ref<Sprite> sprite;
    };
    using Skin = std::map<std::string, Picture>;

    // Offsets and the rotation are added to the bone's own; the scale multiplies it.
    struct BoneKeys {
        AnimationCurve x, y, rotation, scaleX, scaleY;
        int boneIndex = 0;
    };

    struct PictureKey {
        float time = 0;
        std::string picture;
    };

    struct SlotKeys {
        AnimationCurve alpha;
        std::vector<PictureKey> pictures;
        int slotIndex = 0;
    };

    struct Animation {
        float duration = 0;
        std::map<std::string, BoneKeys> bones;
        std::map<std::string, SlotKeys> slots;
    };

    static constexpr const char* kDefaultSkin = "default";

    static void Describe(TypeBuilder<SkeletonData>& type);

    // Turns the names into indexes, once. Throws for a name that is missing, and for bones that form a loop.
    void Link();

    // Both throw for an unknown name.
    const Animation& FindAnimation(const std::string& name) const;
    const Skin& FindSkin(const std::string& name) const;

    // The one sheet that holds all the pictures.
    const Ref<Texture>& Sheet() const { return sheet; }

    std::vector<Bone> bones;
    std::vector<Slot> slots;
    std::map<std::string, Skin> skins; // the default one fills in what another lacks
    std::map<std::string, Animation> animations;
    float defaultMix = 0.15f;

private:
    void LinkBones();
    void FindSheet();

    Ref<Texture> sheet;
    bool isLinked = false;
};

} // namespace vandrel
