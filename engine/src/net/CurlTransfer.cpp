#include "CurlTransfer.h"

#include <cmath>
#include <mutex>
#include <utility>

namespace eng::net {
namespace {

bool g_curlStarted = false;

long toMillis(double seconds) {
    // 0 means "no limit" to the library, so never hand it a zero.
    const double ms = std::ceil(seconds * 1000.0);
    if (!(ms >= 1.0)) return 1;
    if (ms > 2'000'000'000.0) return 2'000'000'000L;
    return static_cast<long>(ms);
}

bool safeHeaderText(const std::string& text) { return text.find_first_of("\r\n") == std::string::npos; }

} // namespace

bool ensureCurlStarted() {
    static std::once_flag once;
    std::call_once(once, [] { g_curlStarted = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK; });
    return g_curlStarted;
}

std::unique_ptr<CurlTransfer> CurlTransfer::prepare(HttpRequest request, std::string& error) {
    if (!ensureCurlStarted()) {
        error = "network library failed to start";
        return nullptr;
    }
    std::unique_ptr<CurlTransfer> transfer(new CurlTransfer(std::move(request)));
    if (!transfer->setUp(error)) return nullptr;
    return transfer;
}

CurlTransfer::CurlTransfer(HttpRequest request) : m_request(std::move(request)) {}

CurlTransfer::~CurlTransfer() {
    if (m_easy) curl_easy_cleanup(m_easy);
    curl_slist_free_all(m_headers);
}

bool CurlTransfer::setUp(std::string& error) {
    m_easy = curl_easy_init();
    // A body is sent as one piece; no "100 continue" round trip.
    m_headers = curl_slist_append(nullptr, "Expect:");
    if (!m_easy || !m_headers) {
        error = "out of memory";
        return false;
    }
    for (const auto& [name, value] : m_request.headers) {
        // A line break would let a value smuggle in headers of its own.
        if (name.empty() || !safeHeaderText(name) || !safeHeaderText(value)) {
            error = "invalid header in request";
            return false;
        }
        const std::string line = name + ": " + value;
        if (!curl_slist_append(m_headers, line.c_str())) {
            error = "out of memory";
            return false;
        }
    }

    CURL* h = m_easy;
    curl_easy_setopt(h, CURLOPT_URL, m_request.url.c_str());
    curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
    // Certificates and host names are always checked; there is no switch for it.
    curl_easy_setopt(h, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(h, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!m_request.caBundlePath.empty()) {
        // The given file is the whole trust store: the system's folder of
        // authorities is not consulted beside it.
        curl_easy_setopt(h, CURLOPT_CAINFO, m_request.caBundlePath.c_str());
        curl_easy_setopt(h, CURLOPT_CAPATH, static_cast<const char*>(nullptr));
    }
    // Both limits count from now, when the transfer joins the others.
    curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS, toMillis(m_request.connectTimeoutSeconds));
    curl_easy_setopt(h, CURLOPT_TIMEOUT_MS, toMillis(m_request.readTimeoutSeconds));
    // A reply that announces its length is refused at once when too long;
    // one that does not is cut off by `append`.
    curl_easy_setopt(h, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(kMaxReplyBytes));
    curl_easy_setopt(h, CURLOPT_ERRORBUFFER, m_errorBuffer);
    curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, &CurlTransfer::append);
    curl_easy_setopt(h, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(h, CURLOPT_HTTPHEADER, m_headers);
    if (m_request.method == HttpMethod::Post) {
        curl_easy_setopt(h, CURLOPT_POST, 1L);
        curl_easy_setopt(h, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(m_request.body.size()));
        curl_easy_setopt(h, CURLOPT_POSTFIELDS, m_request.body.data());
    } else {
        curl_easy_setopt(h, CURLOPT_HTTPGET, 1L);
    }
    return true;
}

std::size_t CurlTransfer::append(char* data, std::size_t size, std::size_t count, void* self) {
    auto* t = static_cast<CurlTransfer*>(self);
    const std::size_t n = size * count;
    if (n > kMaxReplyBytes - t->m_reply.size()) {
        t->m_tooLarge = true;
        return 0; // anything but n aborts the transfer
    }
    t->m_reply.append(data, n);
    return n;
}

HttpResponse CurlTransfer::finish(CURLcode result) {
    if (m_tooLarge || result == CURLE_FILESIZE_EXCEEDED) return HttpResponse::replyTooLarge();
    if (result != CURLE_OK) {
        std::string error =
            m_errorBuffer[0] ? std::string(m_errorBuffer) : std::string(curl_easy_strerror(result));
        return HttpResponse::transportFailure(std::move(error));
    }
    long status = 0;
    curl_easy_getinfo(m_easy, CURLINFO_RESPONSE_CODE, &status);
    return HttpResponse::fromStatus(status, std::move(m_reply));
}

} // namespace eng::net
