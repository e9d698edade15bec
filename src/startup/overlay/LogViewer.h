// The engine log on the device's own screen. It draws nothing and takes no input until it is opened: by Open, by a
// touch with three fingers, or by the key "`".
#pragma once

#include "engine/scene/Component.h"
#include "startup/overlay/LogHistory.h"

namespace vandrel {

class LogViewer : public Component {
public:
    static void Describe(TypeBuilder<LogViewer>& type);

    // Whether it can be seen at all. Showing the view does not open it; hiding it closes it.
    void SetShowView(bool show);
    bool ShowsView() const { return showsView; }

    void Open() { isOpen = showsView; }
    void Close() { isOpen = false; }
    bool IsOpen() const { return isOpen; }

    // Those that pass the viewer's filters, the oldest first.
    std::vector<LogEntry> ListedEntries() const;

private:
    void OnCreate() override { history.emplace(); }
    void OnUpdate() override;
    void OnGui() override;

    void DrawToolbar();
    void DrawEntries() const;
    bool Lists(const LogEntry& entry) const;

    std::optional<LogHistory> history;
    bool showsView = true;
    bool isOpen = false;
    bool listsInfos = true, listsWarnings = true, listsErrors = true;
    std::string search;
};

} // namespace vandrel
