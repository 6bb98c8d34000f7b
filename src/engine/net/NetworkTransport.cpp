/*
 * Runs HTTP requests side by side through libcurl's multi interface, without a thread of its own.
 * Send builds a Transfer, which holds the curl handle and the buffers it points to, and adds it to
 * the multi handle. Each Poll moves all transfers on without blocking, then finishes and erases
 * those that curl reports as done. The answer goes out through the callback given to Send.
 */
#include "engine/net/NetworkTransport.h"

#include "engine/values/Checked.h"

#include <curl/curl.h>

#include <algorithm>
#include <list>

namespace rummage {
namespace {

constexpr size_t MAX_REPLY_BYTES = 64 << 20;
constexpr long STALL_SECONDS = 30;
constexpr long MAX_REDIRECTS = 5;

template <class T>
using Handle = std::unique_ptr<T, void (*)(T*)>;

bool IsLoopback(const std::string& address)
{
    // Curl's own parser picks out the host, so a user name before an @ is not mistaken for it. An
    // address without a scheme fails to parse and counts as remote.
    const Handle<CURLU> url(curl_url(), curl_url_cleanup);
    char* text = nullptr;
    if (curl_url_set(url.get(), CURLUPART_URL, address.c_str(), 0) || curl_url_get(url.get(), CURLUPART_HOST, &text, 0))
        return false;
    const std::string host = text;
    curl_free(text);
    return host == "127.0.0.1" || host == "localhost" || host == "[::1]";
}

class Transfer {
public:
    Transfer(const HttpRequest& request, HttpCallback done) : m_done(std::move(done))
    {
        const bool isLoopback = IsLoopback(request.url);
        Set(CURLOPT_URL, request.url.c_str());
        Set(CURLOPT_PROTOCOLS_STR, isLoopback ? "http,https" : "https");
        Set(CURLOPT_REDIR_PROTOCOLS_STR, "https");
        Set(CURLOPT_FOLLOWLOCATION, 1L);
        Set(CURLOPT_MAXREDIRS, MAX_REDIRECTS);
        if (isLoopback)
            Set(CURLOPT_PROXY, "");

        Set(CURLOPT_NOSIGNAL, 1L);
        // Rounded up, because curl takes 0 as no limit: 0.0004 seconds become 1 ms, not 0. A
        // negative time-out does become 0.
        Set(CURLOPT_TIMEOUT_MS, static_cast<long>(std::max(0, CeilToInt(request.timeout * 1000))));
        Set(CURLOPT_CONNECTTIMEOUT, STALL_SECONDS);
        // Together with the next line: less than one byte a second for 30 seconds ends the
        // transfer.
        Set(CURLOPT_LOW_SPEED_LIMIT, 1L);
        Set(CURLOPT_LOW_SPEED_TIME, STALL_SECONDS);

        if (request.method != "GET") {
            // The size must be set before the body, as curl copies that many bytes; without it the
            // copy would stop at the first zero byte. Setting a body also makes the request a
            // POST, so only other methods need a name.
            Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
            Set(CURLOPT_COPYPOSTFIELDS, request.body.data());
            if (request.method != "POST")
                Set(CURLOPT_CUSTOMREQUEST, request.method.c_str());
        }
        // A name without a value removes the header that curl would add itself, and with it the
        // wait for a go-ahead before a larger body.
        AddHeader("Expect:");
        for (const auto& [name, value] : request.headers)
            AddHeader(name + ": " + value);
        Set(CURLOPT_HTTPHEADER, m_headers.get());
        Set(CURLOPT_WRITEFUNCTION, &Receive);
        Set(CURLOPT_WRITEDATA, &m_body);
    }

    CURL* handle() const { return m_handle.get(); }

    void Finish(CURLcode result)
    {
        long status = 0;
        curl_easy_getinfo(handle(), CURLINFO_RESPONSE_CODE, &status);
        if (result == CURLE_OK)
            m_done({.status = static_cast<int>(status), .body = std::move(m_body)});
        else
            m_done({.error = curl_easy_strerror(result)});
    }

private:
    template <class T>
    void Set(CURLoption option, T value)
    {
        curl_easy_setopt(handle(), option, value);
    }

    void AddHeader(const std::string& line)
    {
        // A line break would begin another header, so such a line is left out whole. The list is
        // released first because the append hands the same list back, and a reset would otherwise
        // free it.
        if (line.find_first_of("\r\n") == line.npos)
            m_headers.reset(curl_slist_append(m_headers.release(), line.c_str()));
    }

    static size_t Receive(char* bytes, size_t, size_t count, void* target)
    {
        auto& body = *static_cast<std::string*>(target);
        // Taking fewer bytes than offered makes curl abort the transfer, which then finishes with
        // an error and status 0.
        if (body.size() + count > MAX_REPLY_BYTES)
            return 0;
        body.append(bytes, count);
        return count;
    }

    HttpCallback m_done;
    std::string m_body;
    Handle<curl_slist> m_headers{nullptr, curl_slist_free_all};
    // Declared last, so it is destroyed first, while the headers and the body it points to still
    // exist.
    Handle<CURL> m_handle{curl_easy_init(), curl_easy_cleanup};
};

class NetworkTransport final : public HttpTransport {
public:
    NetworkTransport()
    {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        m_multi = curl_multi_init();
    }

    ~NetworkTransport() override
    {
        for (const Transfer& transfer : m_transfers)
            curl_multi_remove_handle(m_multi, transfer.handle());
        m_transfers.clear();
        curl_multi_cleanup(m_multi);
        curl_global_cleanup();
    }

    void Send(HttpRequest request, HttpCallback done) override
    {
        Transfer& transfer = m_transfers.emplace_back(request, std::move(done));
        if (curl_multi_add_handle(m_multi, transfer.handle()) != CURLM_OK) {
            // Here the callback runs inside Send.
            transfer.Finish(CURLE_FAILED_INIT);
            m_transfers.pop_back();
        }
    }

    void Poll() override
    {
        int remaining = 0;
        curl_multi_perform(m_multi, &remaining);
        while (const CURLMsg* message = curl_multi_info_read(m_multi, &remaining)) {
            const auto transfer = std::ranges::find(m_transfers, message->easy_handle, &Transfer::handle);
            // The result is read before the handle is removed, since removal invalidates the
            // message.
            transfer->Finish(message->data.result);
            curl_multi_remove_handle(m_multi, transfer->handle());
            m_transfers.erase(transfer);
        }
    }

private:
    CURLM* m_multi = nullptr;
    // A list, because curl keeps the address of each transfer's body, which must not move when
    // others come or go.
    std::list<Transfer> m_transfers;
};

} // namespace

std::shared_ptr<HttpTransport> MakeNetworkTransport()
{
    return std::make_shared<NetworkTransport>();
}

} // namespace rummage
