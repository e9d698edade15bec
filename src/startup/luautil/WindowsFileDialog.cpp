#include "startup/luautil/WindowsFileDialog.h"

#include "core/localisation/LangUtilText.h"
#include "engine/platform/NativeLibrary.h"
#include "engine/reflect/TypeBuilder.h"

namespace vandrel {
namespace {

// As it lies in memory for the library.
struct NativeRecord {
    int32_t structSize;
    void* dlgOwner;
    void* instance;
    const char* filter;
    char* customFilter;
    int32_t maxCustFilter;
    int32_t filterIndex;
    char* file;
    int32_t maxFile;
    char* fileTitle;
    int32_t maxFileTitle;
    const char* initialDir;
    const char* title;
    int32_t flags;
    int16_t fileOffset;
    int16_t fileExtension;
    const char* defExt;
    void* custData;
    void* hook;
    const char* templateName;
    void* reservedPtr;
    int32_t reservedInt;
    int32_t flagsEx;
};

// Makes the text as long as the room that the library is told of.
char* AsBuffer(std::string& text, int room)
{
    text.resize(std::max(room, 0));
    return room > 0 ? text.data() : nullptr;
}

} // namespace

void WindowsFileDialog::Describe(TypeBuilder<WindowsFileDialog>& type)
{
    using Dialog = WindowsFileDialog;
    type.ForScripts()
        .New<>()
        .Field("structSize", &Dialog::structSize)
        .Field("filter", &Dialog::filter)
        .Field("customFilter", &Dialog::customFilter)
        .Field("maxCustFilter", &Dialog::maxCustFilter)
        .Field("filterIndex", &Dialog::filterIndex)
        .Field("file", &Dialog::file)
        .Field("maxFile", &Dialog::maxFile)
        .Field("fileTitle", &Dialog::fileTitle)
        .Field("maxFileTitle", &Dialog::maxFileTitle)
        .Field("initialDir", &Dialog::initialDir)
        .Field("title", &Dialog::title)
        .Field("flags", &Dialog::flags)
        .Field("fileOffset", &Dialog::fileOffset)
        .Field("fileExtension", &Dialog::fileExtension)
        .Field("defExt", &Dialog::defExt)
        .Field("templateName", &Dialog::templateName)
        .Field("reservedInt", &Dialog::reservedInt)
        .Field("flagsEx", &Dialog::flagsEx);
}

bool WindowsFileDialog::Run(const char* entryPoint)
{
    const auto show = reinterpret_cast<int (*)(NativeRecord*)>(FindNativeEntry("Comdlg32.dll", entryPoint));
    const std::string filters = filter + '\0'; // the list ends with an empty entry
    structSize = sizeof(NativeRecord);
    NativeRecord record{.structSize = structSize,
                        .filter = filters.c_str(),
                        .customFilter = AsBuffer(customFilter, maxCustFilter),
                        .maxCustFilter = maxCustFilter,
                        .filterIndex = filterIndex,
                        .file = AsBuffer(file, maxFile),
                        .maxFile = maxFile,
                        .fileTitle = AsBuffer(fileTitle, maxFileTitle),
                        .maxFileTitle = maxFileTitle,
                        .initialDir = initialDir.c_str(),
                        .title = title.c_str(),
                        .flags = flags,
                        .defExt = defExt.c_str(),
                        .templateName = templateName.c_str(),
                        .reservedInt = reservedInt,
                        .flagsEx = flagsEx};
    const bool wasChosen = show(&record) != 0;
    for (std::string* const buffer : {&customFilter, &file, &fileTitle})
        buffer->resize(std::strlen(buffer->c_str()));
    filterIndex = record.filterIndex;
    fileOffset = record.fileOffset;
    fileExtension = record.fileExtension;
    return wasChosen;
}

void OpenFileDialogObj::Describe(TypeBuilder<OpenFileDialogObj>& type)
{
    type.ForScripts().New<>();
}

void SaveFileDialogObj::Describe(TypeBuilder<SaveFileDialogObj>& type)
{
    type.ForScripts().New<>();
}

void DllOpenFileDialog::Describe(TypeBuilder<DllOpenFileDialog>& type)
{
    type.ForScripts().Function("GetOpenFileName", &GetOpenFileName);
}

void DllSaveFileDialog::Describe(TypeBuilder<DllSaveFileDialog>& type)
{
    type.ForScripts().Function("GetSaveFileName", &GetSaveFileName);
}

std::string OpenWindowsFileDialog()
{
    // Explorer style; the file and its folder must exist; several may be picked; the working folder stays.
    constexpr int kFlags = 530952;
    constexpr int kPathRoom = 256, kTitleRoom = 64;

    const Ref<OpenFileDialogObj> dialog = MakeRef<OpenFileDialogObj>();
    dialog->filter = LangUtilText::Get(std::string("图片文件 (*.png)") + '\0' + "*.png");
    dialog->maxFile = kPathRoom;
    dialog->maxFileTitle = kTitleRoom;
    dialog->initialDir = "C:/Users/Administrator/";
    dialog->title = LangUtilText::Get("选择图片文件");
    dialog->defExt = "dat";
    dialog->flags = kFlags;
    if (!DllOpenFileDialog::GetOpenFileName(*dialog))
        return "";
    Log::Info("{}", dialog->file);
    return dialog->file;
}

} // namespace vandrel
