#include "core/sdk/MbWeSdkManagerHandler.h"

#include "engine/reflect/TypeBuilder.h"

namespace vandrel::GameH5 {

void MbWeSdkManagerHandler::Describe(TypeBuilder<MbWeSdkManagerHandler>& type)
{
    type.ForScripts()
        .StaticProperty("Instance", &Instance)
        .Function("SetHostUIType", &SetHostUIType)
        .Method("setExtMethodCallback", &MbWeSdkManagerHandler::setExtMethodCallback)
        .Method("InvokeExtMethod", &MbWeSdkManagerHandler::InvokeExtMethod)
        .Method("MbInvokeExtMethod", &MbWeSdkManagerHandler::MbInvokeExtMethod);
    type.ForMessages().Method("ExtMethodCallback", &MbWeSdkManagerHandler::ExtMethodCallback);
}

void MbWeSdkManagerHandler::InvokeExtMethod(const std::string& methodName, const std::string& param)
{
    Log::Info("InvokeExtMethod");
    if (mExtMethodCallback)
        mExtMethodCallback("{'method':" + methodName + ", 'param':" + param + "}");
}

void MbWeSdkManagerHandler::ExtMethodCallback(const std::string& data)
{
    Log::Info("ExtMethodCallback={}", data);
    if (mExtMethodCallback)
        mExtMethodCallback(data);
}

} // namespace vandrel::GameH5
