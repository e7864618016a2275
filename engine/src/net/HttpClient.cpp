#include "eng/net/HttpClient.h"

#include <map>
#include <mutex>
#include <utility>

#include "eng/base/Log.h"
#include "eng/net/HttpTransport.h"

namespace eng {

// Shared between the client and every reply still on its way. Transport
// threads only touch the gate (mutex + queue); the rest is main-thread state.
struct HttpClient::Core {
    struct Pending {
        WeakRef<Ref> target;
        bool hasTarget = false;
        Callback callback;
        std::string tag;
    };

    explicit Core(MainQueue& mainQueue) : queue(&mainQueue) {}

    // Any thread. Once the client is gone the gate is shut and the reply is
    // dropped here, so nothing ever posts into a queue that may be freed.
    static void post(const std::shared_ptr<Core>& core, std::uint64_t id, HttpResponse response) {
        std::lock_guard<std::mutex> lock(core->mutex);
        if (!core->queue) return;
        core->queue->post([core, id, r = std::move(response)] { core->deliver(id, r); });
    }

    // Main thread, from the queue drain.
    void deliver(std::uint64_t id, const HttpResponse& response) {
        if (!alive) return;
        auto it = pending.find(id);
        if (it == pending.end()) return;
        Pending p = std::move(it->second);
        pending.erase(it);

        const char* label = p.tag.empty() ? "request" : p.tag.c_str();
        if (!response.succeeded && response.statusCode == 0)
            log("http: %s failed: %s", label, response.errorText.c_str());
        if (!p.callback) return;
        if (p.hasTarget && p.target.expired()) {
            log("http: reply to %s dropped: its target is gone", label);
            return;
        }
        // Keeps the target alive while its callback runs, even if the callback
        // removes it from the scene.
        RefPtr<Ref> keep = p.target.lock();
        p.callback(response);
    }

    std::mutex mutex;
    MainQueue* queue; // guarded by `mutex`; null once the client is destroyed

    bool alive = true;
    std::uint64_t nextId = 1;
    std::map<std::uint64_t, Pending> pending;
};

HttpClient::HttpClient()
    : m_context(Context::current()), m_core(std::make_shared<Core>(m_context.mainQueue())) {}

HttpClient::~HttpClient() {
    {
        std::lock_guard<std::mutex> lock(m_core->mutex);
        m_core->queue = nullptr;
    }
    m_core->alive = false;
    // Callbacks may own engine objects: let them go here, on the main thread.
    auto dropped = std::move(m_core->pending);
    m_core->pending.clear();
}

std::unique_ptr<HttpClient> HttpClient::createDefault() { return std::make_unique<HttpClient>(); }

std::size_t HttpClient::pendingCount() const { return m_core->pending.size(); }

void HttpClient::send(HttpRequest request, WeakRef<Ref> target, Callback callback) {
    HttpTransport& transport = m_context.get<HttpTransport>();
    const std::uint64_t id = m_core->nextId++;
    Core::Pending p;
    p.hasTarget = !target.expired();
    p.target = std::move(target);
    p.callback = std::move(callback);
    p.tag = request.tag;
    m_core->pending.emplace(id, std::move(p));

    std::shared_ptr<Core> core = m_core;
    transport.start(std::move(request),
                    [core, id](HttpResponse response) { Core::post(core, id, std::move(response)); });
}

} // namespace eng
