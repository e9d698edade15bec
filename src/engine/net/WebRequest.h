// A request to a web server, or for a "file:" or "jar:file:" address, whose answer is kept in memory:
//
//     const Ref<WebRequest> request = WebRequest::Get(url);
//     co_await request->Send();
//
// It is aborted when the last reference goes, and a routine that is stopped lets go of its own. For a download to a
// file, or one that is waited for within a frame, start a Transfer.
#pragma once

#include "engine/net/Transfer.h"
#include "engine/net/WebForm.h"
#include "engine/scene/Routine.h"

namespace vandrel {

class WebRequest : public Object {
public:
    static void Describe(TypeBuilder<WebRequest>& type);

    static Ref<WebRequest> Get(std::string url);
    static Ref<WebRequest> Post(std::string url, const WebForm& form);

    WebRequest(std::string url, std::string method);
    ~WebRequest() override;

    // These two count until the request is sent. A header replaces an earlier one of its name.
    void SetHeader(std::string name, std::string value);
    void SetBody(std::string bytes) { plan.body = std::move(bytes); }

    // The request runs whether or not this is awaited. The wait takes at least one frame.
    Wait Send();
    void Abort();

    const std::string& Address() const { return plan.url; }
    const std::string& Method() const { return plan.method; }
    bool IsDone() const { return transfer && transfer->IsDone(); }
    float Progress() const { return transfer ? transfer->Progress() : 0; }
    uint64_t ReceivedBytes() const { return transfer ? transfer->ReceivedBytes() : 0; }

    WebResult Result() const { return Outcome().result; }
    bool Succeeded() const { return Result() == WebResult::Success; }
    int Status() const { return Outcome().status; }
    const std::string& ErrorText() const { return Outcome().error; }
    const std::string& Bytes() const { return Outcome().bytes; }
    std::string Text() const;

private:
    void Dismantle() override { Abort(); }
    const Transfer::Outcome& Outcome() const;

    TransferPlan plan;
    std::shared_ptr<Transfer> transfer;
};

} // namespace vandrel
