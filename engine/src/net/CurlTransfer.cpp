#include "CurlTransfer.h"

#include <cmath>
#include <memory>
#include <mutex>
#include <string>

namespace eng::net {
namespace {

bool g_curlStarted = false;

std::size_t appendBody(char* data, std::size_t size, std::size_t count, void* user) {
    const std::size_t n = size * count;
    static_cast<std::string*>(user)->append(data, n);
    return n;
}

long toMillis(double seconds) {
    // 0 means "no limit" to the library, so never hand it a zero.
    const double ms = std::ceil(seconds * 1000.0);
    if (!(ms >= 1.0)) return 1;
    if (ms > 2'000'000'000.0) return 2'000'000'000L;
    return static_cast<long>(ms);
}

bool safeHeaderText(const std::string& text) { return text.find_first_of("\r\n") == std::string::npos; }

struct EasyDeleter {
    void operator()(CURL* h) const { curl_easy_cleanup(h); }
};
struct MultiDeleter {
    void operator()(CURLM* h) const { curl_multi_cleanup(h); }
};
struct ListDeleter {
    void operator()(curl_slist* l) const { curl_slist_free_all(l); }
};

} // namespace

bool ensureCurlStarted() {
    static std::once_flag once;
    std::call_once(once, [] { g_curlStarted = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK; });
    return g_curlStarted;
}

void CurlTransferSet::stopAll() {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_stopping = true;
    for (CURLM* multi : m_active) curl_multi_wakeup(multi);
}

bool CurlTransferSet::enroll(CURLM* multi) {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_stopping) return false;
    m_active.insert(multi);
    return true;
}

void CurlTransferSet::leave(CURLM* multi) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_active.erase(multi);
}

HttpResponse CurlTransfer::perform(const HttpRequest& request, CurlTransferSet& set, bool& aborted) {
    aborted = false;
    if (!ensureCurlStarted()) return HttpResponse::transportFailure("network library failed to start");

    std::unique_ptr<CURL, EasyDeleter> easy(curl_easy_init());
    std::unique_ptr<CURLM, MultiDeleter> multi(curl_multi_init());
    if (!easy || !multi) return HttpResponse::transportFailure("out of memory");
    CURL* h = easy.get();

    // A body is sent as one piece; no "100 continue" round trip.
    std::unique_ptr<curl_slist, ListDeleter> headers(curl_slist_append(nullptr, "Expect:"));
    if (!headers) return HttpResponse::transportFailure("out of memory");
    for (const auto& [name, value] : request.headers) {
        // A line break would let a value smuggle in headers of its own.
        if (name.empty() || !safeHeaderText(name) || !safeHeaderText(value))
            return HttpResponse::transportFailure("invalid header in request");
        const std::string line = name + ": " + value;
        if (!curl_slist_append(headers.get(), line.c_str()))
            return HttpResponse::transportFailure("out of memory");
    }

    std::string replyBody;
    char errorBuffer[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(h, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
    // Certificates and host names are always checked; there is no switch for it.
    curl_easy_setopt(h, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(h, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!request.caBundlePath.empty()) {
        // The given file is the whole trust store: the system's folder of
        // authorities is not consulted beside it.
        curl_easy_setopt(h, CURLOPT_CAINFO, request.caBundlePath.c_str());
        curl_easy_setopt(h, CURLOPT_CAPATH, static_cast<const char*>(nullptr));
    }
    curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS, toMillis(request.connectTimeoutSeconds));
    curl_easy_setopt(h, CURLOPT_TIMEOUT_MS, toMillis(request.readTimeoutSeconds));
    curl_easy_setopt(h, CURLOPT_ERRORBUFFER, errorBuffer);
    curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, &appendBody);
    curl_easy_setopt(h, CURLOPT_WRITEDATA, &replyBody);
    curl_easy_setopt(h, CURLOPT_HTTPHEADER, headers.get());
    if (request.method == HttpMethod::Post) {
        curl_easy_setopt(h, CURLOPT_POST, 1L);
        curl_easy_setopt(h, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
        curl_easy_setopt(h, CURLOPT_POSTFIELDS, request.body.data());
    } else {
        curl_easy_setopt(h, CURLOPT_HTTPGET, 1L);
    }

    if (curl_multi_add_handle(multi.get(), h) != CURLM_OK)
        return HttpResponse::transportFailure("could not start the transfer");
    if (!set.enroll(multi.get())) {
        curl_multi_remove_handle(multi.get(), h);
        aborted = true;
        return {};
    }

    CURLcode result = CURLE_OK;
    bool finished = false;
    while (!finished) {
        int running = 0;
        if (curl_multi_perform(multi.get(), &running) != CURLM_OK) {
            result = CURLE_FAILED_INIT;
            break;
        }
        if (running == 0) {
            int left = 0;
            while (CURLMsg* msg = curl_multi_info_read(multi.get(), &left))
                if (msg->msg == CURLMSG_DONE) result = msg->data.result;
            finished = true;
            break;
        }
        if (set.stopping()) break;
        // The library's own timers (time-outs) are honoured by the poll; the
        // cap only bounds how long a missed wake-up could delay a shutdown.
        if (curl_multi_poll(multi.get(), nullptr, 0, 1000, nullptr) != CURLM_OK) {
            result = CURLE_FAILED_INIT;
            break;
        }
        if (set.stopping()) break;
    }

    // Leave the set before the handle goes, so no wake-up reaches a freed handle.
    set.leave(multi.get());
    curl_multi_remove_handle(multi.get(), h);
    if (!finished && set.stopping()) {
        aborted = true;
        return {};
    }
    if (!finished || result != CURLE_OK) {
        std::string error =
            errorBuffer[0] ? std::string(errorBuffer) : std::string(curl_easy_strerror(result));
        return HttpResponse::transportFailure(std::move(error));
    }
    long status = 0;
    curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &status);
    return HttpResponse::fromStatus(status, std::move(replyBody));
}

} // namespace eng::net
