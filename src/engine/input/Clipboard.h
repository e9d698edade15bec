// The system's clipboard. Without a window it is a text that this process keeps to itself.
#pragma once

#include <functional>
#include <string>

namespace vandrel {

class Clipboard {
public:
    static std::string Text() { return read ? read() : ownText; }

    static void SetText(const std::string& text)
    {
        ownText = text;
        if (write)
            write(text);
    }

    // Set by the window.
    static inline std::function<std::string()> read;
    static inline std::function<void(const std::string&)> write;

private:
    static inline std::string ownText;
};

} // namespace vandrel
