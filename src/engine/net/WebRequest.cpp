/*
 * Collects a plan for a transfer, hands a copy of it to the transfer thread on the first Send, and
 * from then on reads state and answer from that shared transfer. Scripts see the same getters as
 * properties.
 */
#include "engine/net/WebRequest.h"

#include "engine/base/Immortal.h"
#include "engine/base/Strings.h"
#include "engine/base/Time.h"
#include "engine/net/TransferThread.h"
#include "engine/reflect/TypeBuilder.h"

namespace vandrel {

void WebRequest::Describe(TypeBuilder<WebRequest>& type)
{
    type.ForScripts()
        .Property("url", &WebRequest::Address)
        .Property("method", &WebRequest::Method)
        .Property("isDone", &WebRequest::IsDone)
        .Property("progress", &WebRequest::Progress)
        .Property("status", &WebRequest::Status)
        .Property("text", &WebRequest::Text)
        .Property("bytes", &WebRequest::Bytes)
        .Property("error", [](WebRequest& request) {
            // Scripts get no value, rather than an empty text, while there is no error.
            return request.ErrorText().empty() ? std::nullopt : std::optional(request.ErrorText());
        });
}

Ref<WebRequest> WebRequest::Get(std::string url)
{
    return MakeRef<WebRequest>(std::move(url), "GET");
}

Ref<WebRequest> WebRequest::Post(std::string url, const WebForm& form)
{
    const auto request = MakeRef<WebRequest>(std::move(url), "POST");
    request->SetHeader("Content-Type", WebForm::kContentType);
    request->SetBody(form.Body());
    return request;
}

WebRequest::WebRequest(std::string url, std::string method) : plan{std::move(url), std::move(method)} {}

WebRequest::~WebRequest()
{
    Abort();
}

void WebRequest::SetHeader(std::string name, std::string value)
{
    // The erasing comes first because it still reads the name that the next line moves away.
    std::erase_if(plan.headers, [&](const auto& header) { return EqualsIgnoreCase(header.first, name); });
    plan.headers.emplace_back(std::move(name), std::move(value));
}

Wait WebRequest::Send()
{
    // A second Send starts nothing new and returns another wait for the same transfer, even after
    // an abort.
    if (!transfer) {
        transfer = std::make_shared<Transfer>(plan);
        TransferThread::Start(transfer);
    }
    // The wait holds the transfer itself, so it can outlive the request, and an abort ends it too.
    // The frame check keeps it waiting until the next frame even when the transfer is already
    // done.
    return WaitUntil(
        [sent = transfer, frame = Time::FrameCount()] { return sent->IsDone() && Time::FrameCount() > frame; });
}

void WebRequest::Abort()
{
    if (transfer)
        TransferThread::Abort(*transfer);
}

std::string WebRequest::Text() const
{
    return std::string(WithoutByteOrderMark(Bytes()));
}

const Transfer::Outcome& WebRequest::Outcome() const
{
    // Before the first Send there is no transfer, so the getters refer to a shared blank outcome.
    return transfer ? transfer->Result() : Immortal<const Transfer::Outcome>();
}

} // namespace vandrel
