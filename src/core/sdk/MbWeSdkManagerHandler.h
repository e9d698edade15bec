// The web build's relay: hands the page's texts to one callback.
#pragma once

#include "core/sdk/Facade.h"

namespace vandrel::GameH5 {

class MbWeSdkManagerHandler : public Facade<MbWeSdkManagerHandler> {
public:
    using Callback = Delegate<void(std::string)>;

    static constexpr const char* kObjectName = "MbWeSdkManagerHandler";

    static void Describe(TypeBuilder<MbWeSdkManagerHandler>& type);
    static void SetHostUIType(const std::string& /*uiType*/) {}

    void setExtMethodCallback(Callback extMethodCallback) { mExtMethodCallback = std::move(extMethodCallback); }
    void InvokeExtMethod(const std::string& methodName, const std::string& param);
    void MbInvokeExtMethod(const std::string& methodName, const std::string& param)
    {
        InvokeExtMethod(methodName, param);
    }
    void ExtMethodCallback(const std::string& data);

private:
    Callback mExtMethodCallback;
};

} // namespace vandrel::GameH5
