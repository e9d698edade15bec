// A file as it stands.
#pragma once

#include "engine/base/Strings.h"
#include "engine/reflect/Object.h"

namespace vandrel {

// Holds a file's bytes unchanged. Text gives a view of them without the byte order mark, so it
// must not outlive the asset.
class TextAsset : public Object {
public:
    static void Describe(TypeBuilder<TextAsset>& type);

    explicit TextAsset(std::string bytes = {}) : bytes(std::move(bytes)) {}

    const std::string& Bytes() const { return bytes; }
    std::string_view Text() const { return WithoutByteOrderMark(bytes); }

private:
    std::string bytes;
};

} // namespace vandrel
