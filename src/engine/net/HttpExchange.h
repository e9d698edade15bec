// A transfer's libcurl handle: checks the plan, turns it into options and passes on what arrives.
#pragma once

#include "engine/net/Transfer.h"

#include <curl/curl.h>

namespace vandrel {

class HttpExchange {
public:
    // Joins `multi` for as long as it lives. Throws for a plan that must not be sent.
    HttpExchange(CURLM* multi, std::shared_ptr<Transfer> transfer);
    HttpExchange(const HttpExchange&) = delete;
    ~HttpExchange();

    static HttpExchange& Of(CURL* handle);

    Transfer& Carried() const { return *transfer; }
    void Finish(CURLcode code);

private:
    template <class Value>
    void Set(CURLoption option, Value value);
    void SetAddress(const std::string& url);
    void SetMethodAndBody(const TransferPlan& plan);
    void SetHeaders(const TransferPlan& plan);
    void AddHeaderLine(const std::string& line);
    void ReportAnswer();
    static size_t OnData(char* data, size_t, size_t size, void* exchange);

    CURLM* multi;
    std::shared_ptr<Transfer> transfer;
    std::unique_ptr<curl_slist, void (*)(curl_slist*)> headers{nullptr, curl_slist_free_all};
    std::unique_ptr<CURL, void (*)(CURL*)> handle{curl_easy_init(), curl_easy_cleanup};
    char errorText[CURL_ERROR_SIZE] = "";
};

} // namespace vandrel
