// Records the display cutout's safe insets as Android reports them, on its UI thread.
#pragma once

#include "engine/java/JavaRuntime.h"

#include <mutex>

namespace vandrel {

class WindowInsetsListener {
public:
    // In the display's own pixels.
    struct Insets {
        int left, top, right, bottom;
    };

    // The four values of one report; all 0 before the first.
    static Insets SafeInset();

    // The Java object to attach to a view.
    static JavaRef MakeProxy();

    // Takes the insets as they are now, without waiting for a report.
    static void InitInsets(const JavaRef& decorView);

private:
    static JavaValue onApplyWindowInsets(const JavaRef& view, const JavaRef& insets);

    static inline Insets m_safeInset{};
    static inline std::mutex m_safeInsetLock;
};

} // namespace vandrel
