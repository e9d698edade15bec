#include "engine/scene/SceneReader.h"

#include "engine/scene/Layers.h"

#include <nlohmann/json.hpp>

namespace vandrel {
namespace {

template <class T>
T Parse(const Json& json, T value = {})
{
    ReadJson(json, TypeOf<T>(), &value, {.ignoresUnknownMembers = false});
    return value;
}

template <class T>
T ParseMember(const Json& json, const char* key, T otherwise = {})
{
    return json.contains(key) ? Parse(json[key], otherwise) : otherwise;
}

template <class Reading>
void Within(std::string_view place, Reading reading)
{
    try {
        reading();
    } catch (const std::exception& fault) {
        throw Error("{}: {}", place, fault.what());
    }
}

int ParseLayer(const Json& json)
{
    const int layer = json.is_string() ? Layers::Find(json) : Parse<int>(json);
    if (layer < 0)
        throw Error("there is no layer {}", PrintJson(json));
    return layer;
}

const Json& ListIn(const Json& json, const char* key)
{
    static const Json kNone = Json::array();
    if (json.contains(key) && !json[key].is_array())
        throw Error("\"{}\" must be a list", key);
    return json.contains(key) ? json[key] : kNone;
}

Ref<Transform> FindBelow(Transform& top, std::string_view path)
{
    const size_t slash = path.find('/');
    if (top.Name() == path.substr(0, slash))
        if (const Ref<Transform> found = top.Find(slash == path.npos ? "" : path.substr(slash + 1)))
            return found;
    for (const Ref<Transform>& child : top.Children())
        if (const Ref<Transform> found = FindBelow(*child, path))
            return found;
    return nullptr;
}

} // namespace

Ref<SceneObject> SceneReader::ReadTemplate(const AssetFile& file)
{
    const Json objects = Json::array({ParseJson(file.Read())});
    SceneReader reader(file);
    reader.ReadRoots(objects);
    return reader.roots.front();
}

SceneReader::Scene SceneReader::ReadScene(const AssetFile& file)
{
    const Json json = ParseJson(file.Read());
    if (!json.contains("objects"))
        throw Error("a scene needs a list \"objects\"");
    const int buildIndex = ParseMember(json, "buildIndex", -1);
    SceneReader reader(file);
    reader.ReadRoots(ListIn(json, "objects"));
    return {buildIndex, reader.roots};
}

void SceneReader::ReadRoots(const Json& objects)
{
    try {
        for (const Json& object : objects)
            ReadObject(object, nullptr, 0);
        for (const Unfilled& each : unfilled)
            Fill(each);
    } catch (const std::exception&) {
        std::ranges::for_each(roots, DestroyNow);
        throw;
    }
    for (const Ref<SceneObject>& root : roots)
        root->AnnounceAttached();
}

void SceneReader::ReadObject(const Json& json, const Ref<SceneObject>& parent, int templateChildren)
{
    Ref<SceneObject> object;
    Within(parent ? parent->GetTransform()->Path() + "/children" : "top level",
           [&] { object = MakeObject(json, parent, templateChildren); });

    const std::string path = object->GetTransform()->Path();
    for (const auto& entry : json.items())
        Within(fmt::format("{}: {}", path, entry.key()), [&] { ReadEntry(*object, entry.key(), entry.value()); });

    const int inherited = object->GetTransform()->ChildCount();
    for (const Json& child : ListIn(json, "children"))
        ReadObject(child, object, inherited);
}

// An entry that names a child which came with a template changes that child; any other makes a new object.
Ref<SceneObject> SceneReader::MakeObject(const Json& json, const Ref<SceneObject>& parent, int templateChildren)
{
    if (!json.is_object())
        throw Error("expected an object, got {}", json.type_name());
    const auto name = ParseMember<std::string>(json, "name");
    for (int i = 0; i < templateChildren && !json.contains("template"); ++i)
        if (const Ref<Transform> child = parent->GetTransform()->GetChild(i); child->Name() == name)
            return child->GetSceneObject();

    Ref<SceneObject> object;
    if (json.contains("template")) {
        const auto reference = ParseMember<std::string>(json, "template");
        object = Cast<SceneObject>(assetRules.resolve(reference, TypeOf<SceneObject>()))->CopyAsleep();
        object->SetName(name.empty() ? object->Name() : name);
    } else {
        object = SceneObject::NewAsleep(name);
        object->SetLayer(parent ? parent->Layer() : Layers::kDefault);
    }
    if (parent)
        object->Wake(parent->GetTransform());
    else
        roots.push_back(object);
    return object;
}

void SceneReader::ReadEntry(SceneObject& object, const std::string& key, const Json& value)
{
    Transform& transform = *object.GetTransform();
    if (key == "active")
        object.SetActive(Parse<bool>(value));
    else if (key == "layer")
        object.SetLayer(ParseLayer(value));
    else if (key == "tag")
        object.SetTag(Parse<std::string>(value));
    else if (key == "position")
        transform.SetLocalPosition(Parse<Vector3>(value));
    else if (key == "rotation")
        transform.SetLocalEulerAngles(Parse<Vector3>(value));
    else if (key == "scale")
        transform.SetLocalScale(Parse(value, Vector3(1)));
    else if (const Type* type = Types::Find(key); type && type->IsA(TypeOf<Component>()))
        ReadComponents(object, *type, value);
    else if (key == "children" && !value.is_array())
        throw Error("expected a list, got {}", value.type_name());
    else if (key != "name" && key != "template" && key != "children")
        throw Error("there is no such component");
}

// A list stands for several components of one class. Those that came with a template are changed, not added again.
void SceneReader::ReadComponents(SceneObject& object, const Type& type, const Json& value)
{
    std::vector<Ref<Component>> inherited = object.Components();
    std::erase_if(inherited, [&](const Ref<Component>& component) { return &component->GetType() != &type; });
    for (size_t i = 0; i < (value.is_array() ? value.size() : 1); ++i)
        unfilled.push_back(
            {i < inherited.size() ? inherited[i] : object.Place(type), value.is_array() ? &value[i] : &value});
}

void SceneReader::Fill(const Unfilled& each)
{
    Transform& transform = *each.component->GetTransform();
    JsonRules rules = assetRules;
    rules.resolve = [&](const std::string& text, const Type& wanted) { return Resolve(transform, text, wanted); };
    Within(fmt::format("{}: {}", transform.Path(), each.component->GetType().name),
           [&] { ReadJsonMembers(*each.members, *each.component, rules); });
}

// "where" or "where:Class". Of an object that is found, the wanted component is taken.
Ref<RefCounted> SceneReader::Resolve(Transform& from, const std::string& text, const Type& wanted) const
{
    const size_t colon = text.rfind(':');
    const Type* type = colon == text.npos ? &wanted : Types::Find(text.substr(colon + 1));
    if (!type)
        throw Error("there is no class \"{}\"", text.substr(colon + 1));
    const bool wantsComponent = type->IsA(TypeOf<Component>());
    const Ref<Object> found = Locate(from, text.substr(0, colon), wantsComponent ? TypeOf<SceneObject>() : *type);
    if (!wantsComponent)
        return found;

    const Ref<SceneObject> object = Cast<SceneObject>(found);
    if (const Ref<Component> component = type == &TypeOf<UiRect>() ? object->MakeUiRect() : object->GetComponent(*type))
        return component;
    throw Error("\"{}\" has no {}", text, type->name);
}

Ref<Object> SceneReader::Locate(Transform& from, const std::string& where, const Type& wanted) const
{
    if (where.starts_with('@') || !TypeOf<SceneObject>().IsA(wanted))
        return Cast<Object>(assetRules.resolve(where, wanted));
    if (const Ref<Transform> found = where.starts_with('#') ? FindNearest(from, where.substr(1)) : from.Find(where))
        return found->GetSceneObject();
    throw Error("there is no object \"{}\"", where);
}

// Below the object, then below each of its ancestors, then anywhere in the file.
Ref<Transform> SceneReader::FindNearest(Transform& from, std::string_view path) const
{
    for (Ref<Transform> scope = &from; scope; scope = scope->Parent())
        if (const Ref<Transform> found = FindBelow(*scope, path))
            return found;
    for (const Ref<SceneObject>& root : roots)
        if (const Ref<Transform> found = FindBelow(*root->GetTransform(), path))
            return found;
    return nullptr;
}

} // namespace vandrel
