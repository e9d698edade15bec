// A red dot, known by a path. It tells the scripts, which decide when it shows, that it has come, changed or gone.
#pragma once

#include "engine/scene/Component.h"
#include "engine/script/ScriptReference.h"

namespace vandrel {

class Badge : public Component {
public:
    // Shared by all badges. Each gets (badge, nil), but for a change of path: (badge, old path).
    static inline ScriptFunction OnBadgeStart, OnBadgeChanged, OnBadgeDestroy;

    static void Describe(TypeBuilder<Badge>& type);

    // Without white space around it.
    std::string Path() const;
    void SetPath(const std::string& value);

    const std::string& Data() const { return _data; }
    void SetData(std::string value);

private:
    void OnStart() override;
    void OnDestroy() override { Report(OnBadgeDestroy); }

    void Report(const ScriptFunction& function, std::optional<std::string> text = {});

    bool _isStarted = false;
    std::string path;
    std::string _data;
};

} // namespace vandrel
