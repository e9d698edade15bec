// Opens the image-picker plugin, and hands its result to an event and to a script function that is called once.
#pragma once

#include "core/sdk/Facade.h"
#include "engine/script/ScriptReference.h"

namespace vandrel {

class ImagePickerManager : public Facade<ImagePickerManager> {
public:
    static constexpr const char* kObjectName = "ImagePickerReceiver";
    static constexpr const char* PickerClass = "dev.vandrel.imagepicker.Picker";

    static void Describe(TypeBuilder<ImagePickerManager>& type);

    void ImagePicker(const std::string& title, const std::string& outputFileName, int maxSize);
    void ClearHandle();

    Event<std::string /*path*/> Completed;
    Event<std::string /*message*/> Failed;

private:
    void OnComplete(const std::string& path);
    void OnFailure(const std::string& message);

    ScriptFunction luaImageSuccHandle, luaErrorHandle;
};

} // namespace vandrel
