/*
 * Reports a badge's start, its changes and its end to script functions shared by all badges,
 * passing the badge itself.
 */
#include "presentation/ui/views/Badge.h"

#include "engine/base/Strings.h"
#include "engine/reflect/TypeBuilder.h"

namespace vandrel {

void Badge::Describe(TypeBuilder<Badge>& type)
{
    type.ForFiles().Field("path", &Badge::path).Field("_data", &Badge::_data);
    type.ForScripts()
        .Field("OnBadgeStart", &OnBadgeStart)
        .Field("OnBadgeChanged", &OnBadgeChanged)
        .Field("OnBadgeDestroy", &OnBadgeDestroy)
        .Property("Path", &Badge::Path, &Badge::SetPath)
        .Property("Data", &Badge::Data, &Badge::SetData);
}

std::string Badge::Path() const
{
    // Trimmed on reading too, because a path loaded from a file has not been through the setter.
    return std::string(Trim(path));
}

void Badge::SetPath(const std::string& value)
{
    // Taken before the overwrite, since the report carries the old path.
    const std::string oldPath = Path();
    path = Trim(value);
    if (_isStarted)
        Report(OnBadgeChanged, oldPath);
}

void Badge::SetData(std::string value)
{
    // Changes before the start stay silent; the start report then covers them.
    _data = std::move(value);
    if (_isStarted)
        Report(OnBadgeChanged);
}

void Badge::OnStart()
{
    _isStarted = true;
    Report(OnBadgeStart);
}

void Badge::Report(const ScriptFunction& function, std::optional<std::string> text)
{
    function(Ref(this), std::move(text));
}

} // namespace vandrel
