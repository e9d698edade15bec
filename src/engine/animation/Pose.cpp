/*
 * Turns weighted clips into values of object members. Mix binds a clip's tracks to channels on
 * first use and adds their values to the current layer, EndLayer blends that layer over the ones
 * before it, and Write sets each member once from its channels. A frame needs them in that order,
 * with EndLayer after each layer, since it is what marks channels as driven. The channels are
 * shared between clips, so two clips that drive the same number meet in one sum.
 */
#include "engine/animation/Pose.h"

#include "engine/base/Log.h"
#include "engine/scene/SceneObject.h"

namespace vandrel {
namespace {

bool IsNumeric(const Type& type)
{
    return type.kind == Kind::Float || type.kind == Kind::Integer || type.kind == Kind::Enum || type.kind == Kind::Bool;
}

float ReadNumber(const Type& type, const void* place)
{
    return type.kind == Kind::Bool ? *static_cast<const bool*>(place) : static_cast<float>(type.ReadNumber(place));
}

void WriteNumber(const Type& type, void* place, float number)
{
    // Blended numbers fall between the valid ones: a bool turns true from 0.5 on, and an integer
    // or enum is rounded, so 2.6 is stored as 3.
    if (type.kind == Kind::Bool)
        *static_cast<bool*>(place) = number >= 0.5f;
    else
        type.WriteNumber(place, type.kind == Kind::Float ? number : std::round(number));
}

// Takes "a" off "a.b.c".
std::string_view TakeName(std::string_view& names)
{
    const std::string_view name = names.substr(0, names.find('.'));
    // The last name has no dot after it; the min then leaves the rest empty and does not reach
    // past the end.
    names.remove_prefix(std::min(name.size() + 1, names.size()));
    return name;
}

const Member& RequireMember(const Type& type, std::string_view name)
{
    const Member* member = type.FindMember(name);
    if (!member || member->form == Member::Form::Function || member->isStatic)
        throw Error("{} has no member \"{}\"", type.name, name);
    return *member;
}

Ref<RefCounted> FindOwner(Transform& root, const std::string& path, std::string_view className)
{
    const Ref<Transform> place = root.Find(path);
    if (!place)
        throw Error("there is no object \"{}\"", path);
    const Type* type = Types::Find(className);
    // The scene object is not one of its own components, so it is answered before the component
    // lookup.
    if (type == &TypeOf<SceneObject>())
        return place->GetSceneObject();
    if (const Ref<Component> component = type ? place->GetSceneObject()->GetComponent(*type) : nullptr)
        return component;
    throw Error("{} has no {}", place->Name(), className);
}

// Angles read back in another spelling than they were written in, so the present ones cannot be built on.
bool IsAngles(const Member& member)
{
    return member.name == "localEulerAngles" || member.name == "eulerAngles";
}

} // namespace

void Pose::Mix(Transform& root, const Ref<AnimationClip>& clip, float time, float weight)
{
    const std::vector<Channel*>& channels = ChannelsOf(root, clip);
    for (size_t i = 0; i < channels.size(); ++i) {
        Channel* channel = channels[i];
        if (!channel)
            continue;
        const AnimationTrack& track = clip->Tracks()[i];
        // Sprites cannot be averaged. A clip's frame replaces the earlier one if its weight is at
        // least what the layer has gathered so far: after 0.3, a clip of 0.7 wins; after 0.7, one
        // of 0.3 does not.
        if (track.frames.empty())
            channel->layerSum += track.Evaluate(time) * weight;
        else if (weight >= channel->layerWeight)
            channel->frame = track.FrameAt(time);
        channel->layerWeight += weight;
    }
}

void Pose::EndLayer(float weight)
{
    for (Target& target : targets) {
        for (Channel& channel : target.channels) {
            // Both sums are reset even if the layer turns out to count for nothing, or they would
            // leak into the next layer.
            const float sum = std::exchange(channel.layerSum, 0);
            const float share = std::exchange(channel.layerWeight, 0);
            if (share * weight <= 0)
                continue;
            // The first layer to drive a channel lies over its rest value, later ones over the
            // result so far.
            const float beneath = channel.isDriven ? channel.value : channel.rest;
            // What the clips leave of the weight goes to the value beneath. With 20 at 0.5 and 40
            // at 0.25, the sum is 20 and the share 0.75; over 10 at full layer weight that gives
            // 20 + 10 * 0.25 = 22.5.
            channel.value = sum * weight + beneath * (1 - share * weight);
            channel.isDriven = true;
        }
    }
}

// A target whose write fails loses its object and is passed over from then on. It stays in the
// deque, because channelsByClip still points at its channels.
void Pose::Write(bool restoresIdle)
{
    // By index: a setter may call into anything, also into the player.
    for (size_t i = 0; i < targets.size(); ++i)
        if (targets[i].object && !Guarded([&] { Write(targets[i], restoresIdle); }))
            targets[i].object = nullptr;
}

void Pose::Write(Target& target, bool restoresIdle)
{
    const Member& member = *target.member;
    Value value;
    for (Channel& channel : target.channels) {
        const bool isDriven = std::exchange(channel.isDriven, false);
        // The flags move on by one frame here, so a channel that went idle is restored in one
        // Write at most; after that the member is left to other code.
        const bool wasDriven = std::exchange(channel.wasDriven, isDriven);
        if (!isDriven && !(wasDriven && restoresIdle))
            continue;
        // Starting from the present value lets a track that drives only x keep the current y and
        // z. Whole members and angles start from the value first found.
        if (!value.HasValue())
            value = channel.part && !IsAngles(member) ? member.Get(target.object.Get()) : target.rest;

        const float number = isDriven ? channel.value : channel.rest;
        // An idle sprite needs no branch, as the value already holds its rest.
        if (channel.part)
            WriteNumber(*channel.part->type, channel.part->Address(value.Address()), number);
        else if (IsNumeric(*member.type))
            WriteNumber(*member.type, value.Address(), number);
        else if (isDriven)
            value = channel.frame;
    }
    // Without a value no channel had anything to write, and the setter is not called.
    if (value.HasValue())
        member.Set(target.object.Get(), std::move(value));
}

const std::vector<Pose::Channel*>& Pose::ChannelsOf(Transform& root, const Ref<AnimationClip>& clip)
{
    // The entry is made before binding, so a clip's faulty tracks are reported once and not every
    // frame.
    const auto [entry, isNew] = channelsByClip.try_emplace(clip);
    if (!isNew)
        return entry->second;
    for (const AnimationTrack& track : clip->Tracks()) {
        try {
            entry->second.push_back(&Bind(root, track));
        } catch (const Error& fault) {
            Log::Error("clip \"{}\" on {} cannot drive {}: {}", clip->Name(), root.Path(), track.member, fault.what());
            // The null keeps the list in step with the clip's tracks, which Mix walks by the same
            // index.
            entry->second.push_back(nullptr);
        }
    }
    return entry->second;
}

Pose::Channel& Pose::Bind(Transform& root, const AnimationTrack& track)
{
    std::string_view names = track.member;
    Ref<RefCounted> object = FindOwner(root, track.path, TakeName(names));
    const Member* member = &RequireMember(object->GetType(), TakeName(names));
    // In "A.b.c", A is the scene object or a component and b its member. If b refers to an object,
    // c is looked up as a member of that object; otherwise c is a part of b's value.
    while (!names.empty() && member->type->kind == Kind::Class) {
        object = member->Get(object.Get()).To<Ref<Object>>();
        member = &RequireMember(object->GetType(), TakeName(names));
    }

    const Member* part = names.empty() ? nullptr : &RequireMember(*member->type, names);
    // A part is written in place through its address, which only a field has.
    if (!member->isWritable || (part && part->form != Member::Form::Field))
        throw Error("it cannot be written");
    const Type& driven = part ? *part->type : *member->type;
    // A track with frames must drive a Sprite, and one without must drive a number.
    if (track.frames.empty() ? !IsNumeric(driven) : &driven != &TypeOf<Sprite>())
        throw Error("it is a {}", driven.name);
    return ChannelFor(TargetFor(*object, *member), part);
}

Pose::Target& Pose::TargetFor(RefCounted& object, const Member& member)
{
    for (Target& target : targets)
        if (target.object.Get() == &object && target.member == &member)
            return target;
    // The rest value is read once, when the member is first bound. The deques matter: growing them
    // at the end leaves the stored channel pointers valid, which a vector would not.
    return targets.emplace_back(Target{&object, &member, member.Get(&object), {}});
}

Pose::Channel& Pose::ChannelFor(Target& target, const Member* part)
{
    if (const auto found = std::ranges::find(target.channels, part, &Channel::part); found != target.channels.end())
        return *found;
    Channel& channel = target.channels.emplace_back();
    channel.part = part;
    // Read from the target's stored rest and not from the object, which the pose may have changed
    // by the time another clip adds this channel.
    if (part)
        channel.rest = ReadNumber(*part->type, part->Address(target.rest.Address()));
    else if (IsNumeric(*target.member->type))
        channel.rest = ReadNumber(*target.member->type, target.rest.Address());
    return channel;
}

} // namespace vandrel
