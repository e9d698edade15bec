/*
 * Copies a list of named references into a script table and keeps that table recorded with a
 * manager until the node is destroyed. The references come from files, and the script starts the
 * transfer by calling the inject method with its own table.
 */
#include "presentation/ui/views/ChildNode.h"

#include "engine/reflect/TypeBuilder.h"

namespace vandrel {

void ObjectRefStructure::ObjectRef::Describe(TypeBuilder<ObjectRef>& type)
{
    type.ForFiles()
        .Field("_name", &ObjectRef::_name)
        .Field("_target", &ObjectRef::_target)
        .Field("_component", &ObjectRef::_component);
    type.ByName()
        .ReadOnlyField("Name", &ObjectRef::_name)
        .ReadOnlyField("Target", &ObjectRef::_target)
        .ReadOnlyField("Component", &ObjectRef::_component);
}

void ObjectRefStructure::Describe(TypeBuilder<ObjectRefStructure>& type)
{
    type.ForFiles().Field("_objectRefs", &ObjectRefStructure::_objectRefs);
}

void ChildNode::Describe(TypeBuilder<ChildNode>& type)
{
    type.ForFiles().Field("_objects", &ChildNode::_objects);
    type.ForScripts().Method("InitInject", &ChildNode::InitInject);
}

void ChildNode::InitInject(ScriptTable table)
{
    if (!table)
        throw Error("there is no table to inject into");
    // Stored before the node is added below, because the manager records the table it finds in
    // this field.
    injectScriptTable = table;
    // A reference without a component still sets its name, to null. If two references share a
    // name, the later one wins.
    for (const ObjectRefStructure::ObjectRef& reference : _objects.ObjectRefs())
        table.Set(reference._name, reference._component ? reference._component : nullptr);
    ChildNodeManager::AddChildNode(*this);
}

void ChildNode::OnDestroy()
{
    injectScriptTable = {};
    // Takes the node off the manager's record, so that the manager does not go on holding the
    // table.
    ChildNodeManager::RemoveChildNode(*this);
}

void ChildNodeManager::Describe(TypeBuilder<ChildNodeManager>& type)
{
    type.ForScripts()
        .Field("AutoCheckTime", &AutoCheckTime)
        .Function("AddChildNode", &AddChildNode)
        .Function("RemoveChildNode", &RemoveChildNode);
}

} // namespace vandrel
