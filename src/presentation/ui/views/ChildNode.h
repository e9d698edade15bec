// Hands a view's named objects and components to a script table.
#pragma once

#include "engine/script/ScriptReference.h"
#include "presentation/common/SweepingManager.h"

namespace vandrel {

struct ObjectRefStructure {
    struct ObjectRef {
        static void Describe(TypeBuilder<ObjectRef>& type);

        std::string _name;
        Ref<Object> _target;
        Ref<Object> _component; // what the script gets: the target, or one of its components
    };

    static void Describe(TypeBuilder<ObjectRefStructure>& type);

    const std::vector<ObjectRef>& ObjectRefs() const { return _objectRefs; }

    std::vector<ObjectRef> _objectRefs;
};

class ChildNode : public Component {
public:
    static void Describe(TypeBuilder<ChildNode>& type);

    // Sets `table[name]` for each reference, and keeps the table for as long as the node lives.
    void InitInject(ScriptTable table);

private:
    friend class ChildNodeManager;

    void OnDestroy() override;

    ObjectRefStructure _objects;
    ScriptTable injectScriptTable;
};

// Lets go of the tables of nodes that were destroyed without ever having been active.
class ChildNodeManager : public SweepingManager<ChildNodeManager, ScriptTable> {
public:
    static void Describe(TypeBuilder<ChildNodeManager>& type);

    static void AddChildNode(ChildNode& node) { Record(node, node.injectScriptTable); }
    static void RemoveChildNode(const ChildNode& node) { Forget(node); }
};

} // namespace vandrel
