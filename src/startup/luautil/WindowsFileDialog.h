// The file dialog of a Windows build. Anywhere else its library is missing, which is thrown.
#pragma once

#include "engine/reflect/Object.h"

namespace vandrel {

// The system's record as scripts fill it. The handles and the hook are always null.
class WindowsFileDialog : public RefCounted {
public:
    static void Describe(TypeBuilder<WindowsFileDialog>& type);

    // Calls that entry of the system's library. True when the user chose a file, which is then in `file`.
    bool Run(const char* entryPoint);

    int structSize = 0;
    std::string filter, customFilter;
    int maxCustFilter = 0;
    int filterIndex = 0;
    std::string file;
    int maxFile = 0;
    std::string fileTitle;
    int maxFileTitle = 0;
    std::string initialDir, title;
    int flags = 0;
    int16_t fileOffset = 0, fileExtension = 0;
    std::string defExt, templateName;
    int reservedInt = 0;
    int flagsEx = 0;
};

struct OpenFileDialogObj : WindowsFileDialog {
    static void Describe(TypeBuilder<OpenFileDialogObj>& type);
};

struct SaveFileDialogObj : WindowsFileDialog {
    static void Describe(TypeBuilder<SaveFileDialogObj>& type);
};

struct DllOpenFileDialog {
    static void Describe(TypeBuilder<DllOpenFileDialog>& type);
    static bool GetOpenFileName(OpenFileDialogObj& dialog) { return dialog.Run("GetOpenFileName"); }
};

struct DllSaveFileDialog {
    static void Describe(TypeBuilder<DllSaveFileDialog>& type);
    static bool GetSaveFileName(SaveFileDialogObj& dialog) { return dialog.Run("GetSaveFileName"); }
};

// Asks for a PNG file, and gives its path or "".
std::string OpenWindowsFileDialog();

} // namespace vandrel
