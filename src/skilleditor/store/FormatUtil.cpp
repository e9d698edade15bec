/*
 * Turns an index into one line of text and back, and deep-copies an object through its reflected
 * properties. The copy works on whatever type the object has at run time, so it needs that type to
 * be creatable through reflection.
 */
#include "skilleditor/store/FormatUtil.h"

#include "engine/base/Strings.h"

namespace vandrel {

std::string FormatUtil::CovertDictionary(const OrderedMap<int, std::string>& dictionary)
{
    std::vector<std::string> pairs;
    // Nothing is escaped, so a name must contain neither a comma nor a colon to be read back:
    // "7:a:b" splits into three parts and is passed over.
    for (const auto& [id, name] : dictionary)
        pairs.push_back(fmt::format("{}:{}", id, name));
    return Join(pairs, ",");
}

void FormatUtil::CoverStringToDictionary(std::string_view formatStr, const ParseKeyValue& callback)
{
    for (const std::string& piece : Split(formatStr, ','))
        if (const std::vector<std::string> parts = Split(piece, ':'); parts.size() == 2)
            callback(parts[0], parts[1]);
}

Ref<RefCounted> FormatUtil::DeepCopyWithSceneObject(const RefCounted& objSource)
{
    const Ref<RefCounted> copy = objSource.GetType().Create();
    // Starts with the source paired to its copy, so that a property leading back to the source can
    // be pointed at this copy instead of a second one.
    CopyMap copies = {{&objSource, copy}};
    // The lineage is walked so that inherited properties are copied as well.
    for (const Type* type : objSource.GetType().lineage) {
        for (const Member& member : type->members) {
            if (member.form != Member::Form::Property || member.isStatic || !member.isReadable || !member.isWritable)
                continue;
            Value value = member.Get(const_cast<RefCounted*>(&objSource));
            // Done before the value is set, so the copy receives the deepened value and not the
            // source's.
            Deepen(value, copies);
            member.Set(copy.Get(), std::move(value));
        }
    }
    return copy;
}

} // namespace vandrel
