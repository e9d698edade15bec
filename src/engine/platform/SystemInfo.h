// Facts about the device.
#pragma once

#include "engine/reflect/Object.h"

namespace vandrel {

class SystemInfo {
public:
    struct GraphicsDevice {
        int id = 0;
        std::string name = "None";
        int memoryMegabytes = 0;
    };

    static void Describe(TypeBuilder<SystemInfo>& type);

    static std::string DeviceModel();
    static std::string DeviceName();

    // 32 hexadecimal digits, drawn at random once and kept in the data folder.
    static std::string DeviceIdentifier();

    static std::string OperatingSystem();
    static int MemoryMegabytes();
    static int ProcessorCount();

    // The English name of the user's language: "English", "ChineseSimplified", "ChineseTraditional", "Unknown"...
    static std::string Language();

    // The renderer tells what it draws with, once it has started.
    static GraphicsDevice Graphics();
    static void SetGraphics(GraphicsDevice device);
};

} // namespace vandrel
