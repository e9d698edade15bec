#include "core/sdk/ImagePickerManager.h"

#include "engine/java/Java.h"
#include "engine/reflect/TypeBuilder.h"

namespace vandrel {

void ImagePickerManager::Describe(TypeBuilder<ImagePickerManager>& type)
{
    // A script function is already a listener as it stands.
    const auto asListener = [](ScriptFunction function) { return function; };
    type.ForScripts()
        .StaticProperty("Instance", &Instance)
        .Function("ImageDelegate", asListener)
        .Function("ErrorDelegate", asListener)
        .Field("Completed", &ImagePickerManager::Completed)
        .Field("Failed", &ImagePickerManager::Failed)
        .Field("luaImageSuccHandle", &ImagePickerManager::luaImageSuccHandle)
        .Field("luaErrorHandle", &ImagePickerManager::luaErrorHandle)
        .Method("ImagePicker", &ImagePickerManager::ImagePicker)
        .Method("ClearHandle", &ImagePickerManager::ClearHandle);
    type.ForMessages()
        .Method("OnComplete", &ImagePickerManager::OnComplete)
        .Method("OnFailure", &ImagePickerManager::OnFailure);
}

void ImagePickerManager::ImagePicker(const std::string& title, const std::string& outputFileName, int maxSize)
{
    Java::Class(PickerClass)->Call("show", {title, outputFileName, maxSize});
}

void ImagePickerManager::ClearHandle()
{
    luaImageSuccHandle = luaErrorHandle = {};
}

// A slot is emptied before its call, so that the function may fill it again for the next picture.
void ImagePickerManager::OnComplete(const std::string& path)
{
    Completed(path);
    std::exchange(luaImageSuccHandle, {})(path);
}

void ImagePickerManager::OnFailure(const std::string& message)
{
    Failed(message);
    std::exchange(luaErrorHandle, {})(message);
}

} // namespace vandrel
