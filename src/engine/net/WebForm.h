// The fields of a form POST, in the order in which they were added.
#pragma once

#include "engine/reflect/Object.h"

namespace vandrel {

class WebForm : public RefCounted {
public:
    static constexpr const char* kContentType = "application/x-www-form-urlencoded";

    static void Describe(TypeBuilder<WebForm>& type);

    void AddField(std::string_view name, std::string_view value);
    const std::string& Body() const { return body; }

private:
    std::string body;
};

} // namespace vandrel
