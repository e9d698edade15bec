/*
 * Computes where the bones of a figure stand and what its slots show, and turns that into textured
 * quads. SetToSetup() has to come first, as it sizes the lists to the skeleton; Apply() then lays
 * an animation over them, and BlendTo() mixes in a second pose. AppendQuads() chains the bones
 * into matrices and adds a quad for each slot with a picture. Entries match those of SkeletonData
 * by index, so one pose must stay with one skeleton throughout.
 */
#include "engine/skeleton/SkeletonPose.h"

namespace vandrel {

namespace {

// Falls back to the default skin if the skin or the picture in it is missing. The second call
// carries the default name, so the recursion ends there.
const SkeletonData::Picture* FindPicture(const SkeletonData& data, const std::string& skinName, const std::string& name)
{
    if (const auto skin = data.skins.find(skinName); skin != data.skins.end())
        if (const auto picture = skin->second.find(name); picture != skin->second.end())
            return &picture->second;
    return skinName == SkeletonData::kDefaultSkin ? nullptr : FindPicture(data, SkeletonData::kDefaultSkin, name);
}

void AddPicture(const Sprite& sprite, const glm::mat3& placement, Color32 color, Geometry& mesh)
{
    const Vector2 size = sprite.GetRect().Size();
    // Puts the pivot at the origin: a sprite of 100 by 50 with its pivot at (0.5, 0.5) spans (-50,
    // -25) to (50, 25).
    mesh.AddRect(Rect::Between(-sprite.Pivot() * size, (1.f - sprite.Pivot()) * size), sprite.Uv(), color);
    // The last four vertices are those of the rectangle just added; earlier ones are already
    // placed.
    for (Vertex& vertex : std::span(mesh.vertices).last(4))
        vertex.position = Vector3(Vector2(placement * Vector3(vertex.position.x, vertex.position.y, 1)), 0);
}

} // namespace

void SkeletonPose::SetToSetup(const SkeletonData& data)
{
    bones.assign(data.bones.begin(), data.bones.end());
    slots.clear();
    // Slots keep pointers to the names inside `data`, which therefore has to outlive the pose.
    for (const SkeletonData::Slot& slot : data.slots)
        slots.push_back({&slot.picture, 1});
}

void SkeletonPose::Apply(const SkeletonData& data, const SkeletonData::Animation& animation, float time)
{
    // Combines the curve with the setup value, not with the pose's present one, so applying twice
    // doesn't add up. A setup x of 10 and a curve value of 5 give 15. An empty curve leaves the
    // value as it was.
    const auto key = [time](float& value, const AnimationCurve& curve, float setup, auto combine) {
        if (!curve.IsEmpty())
            value = combine(setup, curve.Evaluate(time));
    };
    for (const auto& [name, keys] : animation.bones) {
        const Placement& setup = data.bones[keys.boneIndex];
        Placement& bone = bones[keys.boneIndex];
        key(bone.position.x, keys.x, setup.position.x, std::plus());
        key(bone.position.y, keys.y, setup.position.y, std::plus());
        key(bone.rotation, keys.rotation, setup.rotation, std::plus());
        key(bone.scale.x, keys.scaleX, setup.scale.x, std::multiplies());
        key(bone.scale.y, keys.scaleY, setup.scale.y, std::multiplies());
    }
    for (const auto& [name, keys] : animation.slots) {
        Slot& slot = slots[keys.slotIndex];
        key(slot.alpha, keys.alpha, 1, std::multiplies());
        // The last key that has been reached wins, so keys need to be in order of time. Before the
        // first one the slot keeps its picture.
        for (const SkeletonData::PictureKey& change : keys.pictures)
            if (change.time <= time)
                slot.picture = &change.picture;
    }
}

void SkeletonPose::BlendTo(const SkeletonPose& other, float share)
{
    for (size_t i = 0; i < bones.size(); ++i) {
        const Placement& to = other.bones[i];
        bones[i].position = Lerp(bones[i].position, to.position, share);
        // Turns the short way round: from 350 to 10 the remainder of -340 is 20, so half a share
        // gives 360 and not 180.
        bones[i].rotation += std::remainder(to.rotation - bones[i].rotation, 360.f) * share;
        bones[i].scale = Lerp(bones[i].scale, to.scale, share);
    }
    // Pictures can't be mixed, so the other pose's picture is taken at once, whatever the share.
    for (size_t i = 0; i < slots.size(); ++i)
        slots[i] = {other.slots[i].picture, Lerp(slots[i].alpha, other.slots[i].alpha, share)};
}

void SkeletonPose::AppendQuads(const SkeletonData& data, const std::string& skin, float scale, Color color,
                               Geometry& mesh, std::vector<int>* boneOfQuad)
{
    const glm::mat3 root = Placement{.scale = Vector2(scale)}.Matrix();
    toFigure.clear();
    for (size_t i = 0; i < bones.size(); ++i) {
        // LinkBones() made sure that a parent stands before its children, so its matrix is already
        // in the list.
        const int parent = data.bones[i].parentIndex;
        toFigure.push_back((parent < 0 ? root : toFigure[parent]) * bones[i].Matrix());
    }
    for (size_t i = 0; i < slots.size(); ++i) {
        const SkeletonData::Picture* picture = FindPicture(data, skin, *slots[i].picture);
        // A slot whose name is in neither skin shows nothing.
        if (!picture || !picture->sprite)
            continue;
        const int bone = data.slots[i].boneIndex;
        AddPicture(*picture->sprite, toFigure[bone] * picture->Matrix(),
                   ToColor32(color.WithAlpha(color.a * slots[i].alpha)), mesh);
        // Reached only for quads that were added, so the list gains one bone index per quad, in
        // the same order.
        if (boneOfQuad)
            boneOfQuad->push_back(bone);
    }
}

} // namespace vandrel
