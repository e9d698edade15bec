// The scripts' facade over the native utilities that have no better home. It has no native callers: each family of its
// members is described, with whatever code it needs, in a file of its own.
#pragma once

#include "engine/reflect/TypeBuilder.h"

namespace vandrel {

class LuaUtil {
public:
    static void Describe(TypeBuilder<LuaUtil>& type);

private:
    static void DescribeTransforms(TypeBuilder<LuaUtil>& type);
    static void DescribeUiRects(TypeBuilder<LuaUtil>& type);
    static void DescribeObjects(TypeBuilder<LuaUtil>& type);
    static void DescribeSpace(TypeBuilder<LuaUtil>& type);
    static void DescribeWalkMesh(TypeBuilder<LuaUtil>& type);
    static void DescribeFiles(TypeBuilder<LuaUtil>& type);
    static void DescribeSystem(TypeBuilder<LuaUtil>& type);
    static void DescribeBytes(TypeBuilder<LuaUtil>& type);
    static void DescribeBootHooks(TypeBuilder<LuaUtil>& type);
    static void DescribeOtherPlatforms(TypeBuilder<LuaUtil>& type);
};

} // namespace vandrel
