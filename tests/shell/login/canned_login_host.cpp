/*
 * Serves a settable login reply over HTTP from a background thread and counts the logins it gets.
 * The port is bound before the thread starts, so baseUrl is usable once start has succeeded. The
 * test and the server thread share the reply and the counter, both guarded by one mutex.
 */
#include "tests/shell/login/canned_login_host.h"

#include <httplib.h>

#include <chrono>
#include <mutex>
#include <thread>

struct CannedLoginHost::Impl {
    httplib::Server server;
    std::thread thread;
    int port = 0;
    mutable std::mutex mutex;
    std::string reply = "{}";
    int logins = 0;
};

CannedLoginHost::CannedLoginHost() : impl_(std::make_unique<Impl>()) {}

CannedLoginHost::~CannedLoginHost() {
    // stop() makes the listening call return; joining first would wait forever on a running
    // server.
    impl_->server.stop();
    if (impl_->thread.joinable()) impl_->thread.join();
}

bool CannedLoginHost::start() {
    Impl& m = *impl_;
    m.server.Post("/app/ar_app_login", [&m](const httplib::Request&, httplib::Response& res) {
        std::lock_guard lock(m.mutex);
        ++m.logins;
        res.set_content(m.reply, "application/json");
    });
    m.port = m.server.bind_to_any_port("127.0.0.1");
    if (m.port <= 0) return false;
    m.thread = std::thread([&m] { m.server.listen_after_bind(); });
    // Polls up to 200 times 5 ms, about one second, for the server to run.
    for (int i = 0; i < 200 && !m.server.is_running(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    return m.server.is_running();
}

std::string CannedLoginHost::baseUrl() const {
    return "http://127.0.0.1:" + std::to_string(impl_->port) + "/";
}

void CannedLoginHost::setLoginReply(std::string json) {
    std::lock_guard lock(impl_->mutex);
    impl_->reply = std::move(json);
}

int CannedLoginHost::loginCount() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->logins;
}
