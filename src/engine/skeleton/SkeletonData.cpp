/*
 * Describes the skeleton asset to reflection and turns what was read from a file into something
 * that can be posed. Link() runs once after reading: it replaces names by indexes, checks the
 * order of the bones and finds the texture that the pictures share. SkeletonPose uses those
 * indexes without checking them, so linking has to come before any posing. The Find methods look
 * up by name and throw an error that tells which skeleton lacks it.
 */
#include "engine/skeleton/SkeletonData.h"

#include "engine/reflect/TypeBuilder.h"

namespace vandrel {

namespace {

// A linear search, in which the first of several items with the same name wins.
template <class Item>
int IndexOf(const std::vector<Item>& items, const std::string& name, const char* kind)
{
    const auto found = std::ranges::find(items, name, &Item::name);
    if (found == items.end())
        throw Error("there is no {} \"{}\"", kind, name);
    return static_cast<int>(found - items.begin());
}

// Adds the fields that bones and pictures inherit. The builder is the caller's temporary, so
// further fields have to be chained within the same statement.
template <class T>
TypeBuilder<T>& DescribePlacement(TypeBuilder<T>&& type)
{
    return type.ForFiles()
        .Field("position", &Placement::position)
        .Field("rotation", &Placement::rotation)
        .Field("scale", &Placement::scale);
}

} // namespace

// The columns are the scaled x axis, the scaled y axis and the position, so a point is scaled,
// then rotated, then moved. With a rotation of 90 and a scale of (2, 1), the point (1, 0) lands at
// (0, 2) from the position.
glm::mat3 Placement::Matrix() const
{
    const float cosine = std::cos(glm::radians(rotation)), sine = std::sin(glm::radians(rotation));
    return {Vector3(cosine, sine, 0) * scale.x, Vector3(-sine, cosine, 0) * scale.y, Vector3(position, 1)};
}

// The index fields are left out on purpose: they don't belong in a file, as Link() works them out
// from the names.
void SkeletonData::Describe(TypeBuilder<SkeletonData>& type)
{
    DescribePlacement(TypeBuilder<Bone>()).Field("name", &Bone::name).Field("parent", &Bone::parent);
    DescribePlacement(TypeBuilder<Picture>()).Field("sprite", &Picture::sprite);
    TypeBuilder<Slot>()
        .ForFiles()
        .Field("name", &Slot::name)
        .Field("bone", &Slot::bone)
        .Field("picture", &Slot::picture);
    TypeBuilder<BoneKeys>()
        .ForFiles()
        .Field("x", &BoneKeys::x)
        .Field("y", &BoneKeys::y)
        .Field("rotation", &BoneKeys::rotation)
        .Field("scaleX", &BoneKeys::scaleX)
        .Field("scaleY", &BoneKeys::scaleY);
    TypeBuilder<PictureKey>().ForFiles().Field("time", &PictureKey::time).Field("picture", &PictureKey::picture);
    TypeBuilder<SlotKeys>().ForFiles().Field("alpha", &SlotKeys::alpha).Field("pictures", &SlotKeys::pictures);
    TypeBuilder<Animation>()
        .ForFiles()
        .Field("duration", &Animation::duration)
        .Field("bones", &Animation::bones)
        .Field("slots", &Animation::slots);

    type.ForScripts()
        .ForFiles()
        .Field("bones", &SkeletonData::bones)
        .Field("slots", &SkeletonData::slots)
        .Field("skins", &SkeletonData::skins)
        .Field("animations", &SkeletonData::animations)
        .Field("defaultMix", &SkeletonData::defaultMix);
}

void SkeletonData::Link()
{
    if (isLinked)
        return;
    LinkBones();
    for (Slot& slot : slots) {
        slot.boneIndex = IndexOf(bones, slot.bone, "bone");
        // Written back into the slot, since SkeletonPose points at this very string and looks it
        // up in the skin.
        slot.picture = slot.picture.empty() ? slot.name : slot.picture;
    }
    for (auto& [animationName, animation] : animations) {
        for (auto& [name, keys] : animation.bones)
            keys.boneIndex = IndexOf(bones, name, "bone");
        for (auto& [name, keys] : animation.slots)
            keys.slotIndex = IndexOf(slots, name, "slot");
    }
    FindSheet();
    // Set last, so after an error the data does not count as linked.
    isLinked = true;
}

// With every parent before its children there can be no loop, and one pass poses them all.
void SkeletonData::LinkBones()
{
    // `index` is the place of the bone at hand. A root has -1 and passes; bone 1 with its parent
    // at 2 fails, and so does a bone that names itself, as its parent is then equal to `index`.
    for (int index = 0; Bone & bone : bones) {
        bone.parentIndex = bone.parent.empty() ? -1 : IndexOf(bones, bone.parent, "bone");
        if (bone.parentIndex >= index++)
            throw Error("the bone \"{}\" stands before its parent \"{}\", or the two form a loop", bone.name,
                        bone.parent);
    }
}

// The first picture sets the sheet and all later ones, in any skin, must match it. A skeleton
// without pictures keeps an empty sheet.
void SkeletonData::FindSheet()
{
    for (const auto& [skinName, skin] : skins) {
        for (const auto& [name, picture] : skin) {
            if (!picture.sprite || (sheet && picture.sprite->GetTexture() != sheet))
                throw Error("the picture \"{}\" of the skin \"{}\" is no sprite of the skeleton's one sheet", name,
                            skinName);
            sheet = picture.sprite->GetTexture();
        }
    }
}

const SkeletonData::Animation& SkeletonData::FindAnimation(const std::string& name) const
{
    if (!animations.contains(name))
        throw Error("the skeleton {} has no animation \"{}\"", Name(), name);
    return animations.at(name);
}

const SkeletonData::Skin& SkeletonData::FindSkin(const std::string& name) const
{
    if (!skins.contains(name))
        throw Error("the skeleton {} has no skin \"{}\"", Name(), name);
    return skins.at(name);
}

} // namespace vandrel
