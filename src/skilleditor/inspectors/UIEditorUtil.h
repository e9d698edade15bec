// The rows that inspectors are made of: a label, and the host's widget for a value.
#pragma once

#include "skilleditor/inspectors/InspectorHost.h"
#include "skilleditor/store/RecordFiles.h"

namespace vandrel {

// A width or height of 0 takes the default. With `needLineSpace` a row stands on a line of its own.
class UIEditorUtil {
public:
    static constexpr float HalfViewWidth = 480;

    // Null takes the host away again.
    static void SetHost(std::shared_ptr<InspectorHost> newHost)
    {
        host = newHost ? std::move(newHost) : std::make_shared<InspectorHost>();
    }
    static InspectorHost& Host() { return *host; }

    // These three answer true when the value is *unchanged*. An integer without a line of its own always does.
    static bool DrawSingleLineWithFloatLabel(const std::string& label, float& value, GuiSize size = {},
                                             bool needLineSpace = true);
    static bool DrawSingleLineWithIntLabel(const std::string& label, int& value, GuiSize size = {},
                                           bool needLineSpace = true);
    static bool DrawSingleLineWithStringLabel(const std::string& label, std::string& value, GuiSize size = {},
                                              bool needLineSpace = true);

    static void DrawSingleLineWithNoFormatIntLabel(const std::string& label, int& value, GuiSize size = {},
                                                   bool needLineSpace = true);
    static void DrawSingleLineWithPopup(const std::string& label, std::span<const std::string> options, int& index,
                                        bool needLineSpace = true, GuiSize size = {});
    static void DrawSingleLineWithUnknownLengthIntArray(const std::string& label, std::vector<int>& array,
                                                        int lengthLimit, GuiSize size = {});
    static void DrawSingleLineWithObjectLabel(const std::string& label, Ref<SceneObject>& object,
                                              const std::function<void(const Ref<SceneObject>&)>& onSelect,
                                              GuiSize size = {});
    static void DrawRect(Rect rect, Color color) { Host().FillRect(rect, color); }

    template <class Argument>
    static void DrawButtonWithArgCallback(const std::string& label,
                                          const std::type_identity_t<std::function<void(Argument)>>& callback,
                                          Argument argument, GuiSize size = {})
    {
        if (Host().Button(label, size) && callback)
            callback(argument);
    }

    // A longer list repeats its last element through `clone`, when there is both; otherwise it takes from `create`.
    template <class T>
    static void DrawListLength(const std::string& label, std::vector<T>& list,
                               const std::type_identity_t<std::function<T()>>& create,
                               const std::type_identity_t<std::function<T(const T&)>>& clone = {}, GuiSize size = {},
                               int minimumLength = 0)
    {
        const size_t length = DrawLength(label, list.size(), minimumLength, kLongestList, size);
        while (list.size() < length)
            list.push_back(clone && !list.empty() ? clone(list.back()) : create ? create() : T());
        list.resize(length);
    }

    template <class T>
    static void
    DrawSingleLineWithUnknownLengthObjectArray(const std::type_identity_t<std::function<void(T&, int)>>& draw,
                                               const std::type_identity_t<std::function<T()>>& create,
                                               std::vector<T>& array, float width = 0)
    {
        for (int index = 0; index < std::ssize(array); ++index)
            draw(array[index], index);
        Host().Row([&] {
            if (Host().Button("新增", {width}))
                array.push_back(create ? create() : T());
            if (Host().Button("删除最后一位", {width}) && !array.empty())
                array.pop_back();
        });
    }

    // Every file of the folder, by its path.
    template <class Record>
    static void ImportJsonToObjectsByPath(const std::string& folder, std::map<std::string, Ref<Record>>& records)
    {
        records.clear();
        ReadRecordFiles(folder, "", [&](const std::string& path, const std::string& text) {
            records[path] = FromJsonText<Ref<Record>>(text);
        });
    }

private:
    static constexpr int kLongestList = 1000;

    static size_t DrawLength(const std::string& label, size_t length, int least, int most, GuiSize size);

    static inline std::shared_ptr<InspectorHost> host = std::make_shared<InspectorHost>();
};

} // namespace vandrel
