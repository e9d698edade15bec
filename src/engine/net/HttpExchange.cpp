/*
 * Carries one transfer through libcurl. The constructor checks the plan, sets the options and
 * joins the multi handle; received bytes then go to the transfer through a callback, and Finish
 * settles it with libcurl's result code. libcurl holds pointers to this object, to its error text
 * and to its header list, so it must stay at one address until it has left the multi handle.
 */
#include "engine/net/HttpExchange.h"

#include "engine/base/Error.h"
#include "engine/base/Strings.h"
#include "engine/net/Url.h"

#include <algorithm>

namespace vandrel {
namespace {

constexpr const char* kProtocols = "http,https";
constexpr long kMaxRedirects = 32;
constexpr long kReceiveBufferSize = 256 << 10;

// What HTTP allows as a method or as a header's name.
bool IsToken(std::string_view text)
{
    // The cast matters: isalnum is undefined for negative values, which a plain char may have.
    return !text.empty() && std::ranges::all_of(text, [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || Contains("!#$%&'*+-.^_`|~", {&c, 1});
    });
}

bool IsOneLine(std::string_view text)
{
    // The length is given because the text holds a zero, which would otherwise end it. A line
    // break in a value would start another header, and a zero would cut the value short.
    return text.find_first_of(std::string_view("\r\n\0", 3)) == text.npos;
}

} // namespace

HttpExchange::HttpExchange(CURLM* multi, std::shared_ptr<Transfer> carried) : multi(multi), transfer(std::move(carried))
{
    SetAddress(transfer->Plan().url);
    SetMethodAndBody(transfer->Plan());
    SetHeaders(transfer->Plan());
    Set(CURLOPT_PRIVATE, this);
    Set(CURLOPT_WRITEDATA, this);
    Set(CURLOPT_WRITEFUNCTION, &OnData);
    Set(CURLOPT_ERRORBUFFER, errorText);
    Set(CURLOPT_BUFFERSIZE, kReceiveBufferSize);
    Set(CURLOPT_USERAGENT, "Vandrel");
    Set(CURLOPT_NOSIGNAL, 1L);
    Set(CURLOPT_QUICK_EXIT, 1L); // an abort does not wait for a name lookup
    // Last, because a constructor that throws runs no destructor: had an option failed after
    // joining, nothing would take the handle out again.
    if (const CURLMcode code = curl_multi_add_handle(multi, handle.get()))
        throw Error(curl_multi_strerror(code));
}

HttpExchange::~HttpExchange()
{
    // Must come before the handle is cleaned up, which its member does after this body.
    curl_multi_remove_handle(multi, handle.get());
}

HttpExchange& HttpExchange::Of(CURL* handle)
{
    void* exchange = nullptr;
    curl_easy_getinfo(handle, CURLINFO_PRIVATE, &exchange);
    return *static_cast<HttpExchange*>(exchange);
}

void HttpExchange::Finish(CURLcode code)
{
    // An answer without a body never reaches OnData, so the status is passed on here, before
    // Complete judges by it.
    ReportAnswer();
    if (code == CURLE_OK)
        transfer->Complete();
    else
        transfer->Fail(*errorText ? errorText : curl_easy_strerror(code));
}

template <class Value>
void HttpExchange::Set(CURLoption option, Value value)
{
    // The function is variadic and converts nothing, so the value must have the very type that the
    // option expects: hence 1L and the cast to curl_off_t.
    if (const CURLcode code = curl_easy_setopt(handle.get(), option, value))
        throw Error(curl_easy_strerror(code));
}

void HttpExchange::SetAddress(const std::string& address)
{
    const std::optional<Url> url = Url::Parse(Trim(address));
    if (!url || !(EqualsIgnoreCase(url->scheme, "http") || EqualsIgnoreCase(url->scheme, "https")))
        throw Error("not an http, https, file or jar:file address: {}", address);
    // Built from the parsed parts, so that libcurl is given the address that was checked.
    Set(CURLOPT_URL, fmt::format("{}://{}{}", url->scheme, url->authority, url->target).c_str());
    Set(CURLOPT_PROTOCOLS_STR, kProtocols);
    // A redirect may lead only to these protocols too, not to a file for instance.
    Set(CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
    Set(CURLOPT_FOLLOWLOCATION, 1L);
    Set(CURLOPT_MAXREDIRS, kMaxRedirects);
    // The machine's own addresses are reached directly, even where a proxy is set.
    if (url->host == "127.0.0.1" || url->host == "::1" || url->host == "localhost")
        Set(CURLOPT_NOPROXY, url->host.c_str());
}

void HttpExchange::SetMethodAndBody(const TransferPlan& plan)
{
    if (!IsToken(plan.method))
        throw Error("not an HTTP method: {}", plan.method);
    const std::string method = ToUpper(plan.method);
    // A POST without a body is sent with an empty one.
    const bool hasBody = plan.body || method == "POST";
    if (hasBody) {
        Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(plan.body ? plan.body->size() : 0));
        // libcurl keeps this pointer and copies nothing, so the body must live as long as the
        // exchange. The size set before it lets the body hold zeros.
        Set(CURLOPT_POSTFIELDS, plan.body ? plan.body->data() : "");
    }
    if (method == "HEAD")
        Set(CURLOPT_NOBODY, 1L);
    else if (method != (hasBody ? "POST" : "GET"))
        Set(CURLOPT_CUSTOMREQUEST, method.c_str());
}

void HttpExchange::SetHeaders(const TransferPlan& plan)
{
    AddHeaderLine("Expect:"); // a body is sent without asking first
    for (const auto& [name, value] : plan.headers) {
        if (!IsToken(name) || !IsOneLine(value))
            throw Error("the header \"{}\" holds a line break or another character that is not allowed", name);
        // To libcurl "Name:" means leaving the header out, and "Name;" means sending it without a
        // value.
        AddHeaderLine(value.empty() ? name + ";" : name + ": " + value);
    }
    // The list is not copied. It is declared before the handle and so is freed after it.
    Set(CURLOPT_HTTPHEADER, headers.get());
}

void HttpExchange::AddHeaderLine(const std::string& line)
{
    headers.reset(curl_slist_append(headers.release(), line.c_str()));
}

void HttpExchange::ReportAnswer()
{
    long status = 0;
    curl_off_t size = 0;
    curl_easy_getinfo(handle.get(), CURLINFO_RESPONSE_CODE, &status);
    curl_easy_getinfo(handle.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &size);
    // libcurl answers -1 for an unknown size, which becomes 0.
    transfer->BeginAnswer(static_cast<int>(status), std::max<curl_off_t>(size, 0));
}

size_t HttpExchange::OnData(char* data, size_t, size_t size, void* exchange)
{
    auto& self = *static_cast<HttpExchange*>(exchange);
    self.ReportAnswer();
    // Any other count than the one given makes libcurl abort. Finish then reports a failure, which
    // a transfer that is already done ignores.
    return self.transfer->Receive({data, size}) ? size : CURL_WRITEFUNC_ERROR;
}

} // namespace vandrel
