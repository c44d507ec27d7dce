#include "engine/net/http.h"

#include <curl/curl.h>
#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>

#include <dlfcn.h>
#include <sys/mman.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <type_traits>
#include <unordered_map>
#include <utility>

#include "engine/log/log.h"
#include "engine/math/text.h"
#include "engine/net/status_text.h"

namespace engine::net {

namespace {

// libcurl is opened with the first request: it brings two dozen libraries of its own (TLS,
// Kerberos, LDAP, SSH...) that a start, and a run without the network, never need.
struct CurlApi {
    CURLcode (*global_init)(long);
    CURL* (*easy_init)();
    CURLcode (*easy_setopt)(CURL*, CURLoption, ...);
    CURLcode (*easy_getinfo)(CURL*, CURLINFO, ...);
    void (*easy_cleanup)(CURL*);
    const char* (*easy_strerror)(CURLcode);
    curl_slist* (*slist_append)(curl_slist*, const char*);
    void (*slist_free_all)(curl_slist*);
    CURLM* (*multi_init)();
    CURLMcode (*multi_add_handle)(CURLM*, CURL*);
    CURLMcode (*multi_remove_handle)(CURLM*, CURL*);
    CURLMcode (*multi_cleanup)(CURLM*);
    CURLMcode (*multi_perform)(CURLM*, int*);
    CURLMsg* (*multi_info_read)(CURLM*, int*);
    CURLMcode (*multi_poll)(CURLM*, curl_waitfd[], unsigned int, int, int*);
    CURLMcode (*multi_wakeup)(CURLM*);
};

CurlApi gCurl{};

// Null, with the reason, when the library or one of its functions is missing.
const CurlApi* loadCurl(std::string& why) {
    static std::once_flag once;
    static std::string error;
    static bool loaded = false;
    std::call_once(once, [] {
        void* lib = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
        if (!lib) {
            const char* e = dlerror();
            error = std::string("cannot load libcurl: ") + (e ? e : "unknown error");
            return;
        }
        bool ok = true;
        auto bind = [&](auto& fn, const char* name) {
            fn = reinterpret_cast<std::remove_reference_t<decltype(fn)>>(dlsym(lib, name));
            if (!fn && ok) {
                ok = false;
                error = std::string("libcurl has no ") + name;
            }
        };
        bind(gCurl.global_init, "curl_global_init");
        bind(gCurl.easy_init, "curl_easy_init");
        bind(gCurl.easy_setopt, "curl_easy_setopt");
        bind(gCurl.easy_getinfo, "curl_easy_getinfo");
        bind(gCurl.easy_cleanup, "curl_easy_cleanup");
        bind(gCurl.easy_strerror, "curl_easy_strerror");
        bind(gCurl.slist_append, "curl_slist_append");
        bind(gCurl.slist_free_all, "curl_slist_free_all");
        bind(gCurl.multi_init, "curl_multi_init");
        bind(gCurl.multi_add_handle, "curl_multi_add_handle");
        bind(gCurl.multi_remove_handle, "curl_multi_remove_handle");
        bind(gCurl.multi_cleanup, "curl_multi_cleanup");
        bind(gCurl.multi_perform, "curl_multi_perform");
        bind(gCurl.multi_info_read, "curl_multi_info_read");
        bind(gCurl.multi_poll, "curl_multi_poll");
        bind(gCurl.multi_wakeup, "curl_multi_wakeup");
        // The library stays loaded for the run: handles and callbacks point into it.
        if (ok) loaded = gCurl.global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
        if (ok && !loaded) error = "libcurl did not start";
    });
    if (!loaded) why = error;
    return loaded ? &gCurl : nullptr;
}

std::unordered_map<const World*, Http*>& clients() {
    static std::unordered_map<const World*, Http*> map;
    return map;
}

bool hasHeader(const std::vector<Header>& headers, std::string_view name) {
    std::string lower = toLowerAscii(name);
    return std::any_of(headers.begin(), headers.end(),
                       [&](const Header& h) { return toLowerAscii(h.name) == lower; });
}

bool validHeader(const Header& h) {
    if (h.name.empty() || h.name.find_first_of(":;\r\n \t") != std::string::npos) return false;
    return h.value.find_first_of("\r\n") == std::string::npos;
}

std::string_view trimBlanks(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r' || s.back() == '\n'))
        s.remove_suffix(1);
    return s;
}

// A chapter download fills tens of megabytes: in 2 MB pages it takes a few dozen page faults
// instead of thousands. Only the whole large pages inside the block are marked; a refusal is
// harmless.
void preferLargePages(void* block, size_t bytes) {
    constexpr uintptr_t kLarge = uintptr_t{2} << 20;
    if (bytes < 2 * kLarge) return;
    const uintptr_t begin = (reinterpret_cast<uintptr_t>(block) + kLarge - 1) & ~(kLarge - 1);
    const uintptr_t end = (reinterpret_cast<uintptr_t>(block) + bytes) & ~(kLarge - 1);
    if (end > begin) madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
}

// Completion callbacks are app code: one that throws must not stop the others or the poll.
void completeSafely(Request& request) {
    try {
        request.complete();
    } catch (const std::exception& e) {
        log::error(std::string("http: a completion handler threw: ") + e.what());
    } catch (...) {
        log::error("http: a completion handler threw");
    }
}

}  // namespace

namespace detail {

// The curl side of one request in flight; owns what curl reads until the transfer ends. Its
// callbacks run on the network thread and write only the transfer's own buffers; the main thread
// hands them to the request once the transfer is done.
struct Transfer {
    explicit Transfer(std::shared_ptr<Request> r)
        : request(std::move(r)), route(routeOf(request->url)), method(request->method) {}
    ~Transfer() {
        if (easy) gCurl.easy_cleanup(easy);
        if (headerList) gCurl.slist_free_all(headerList);
    }
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    std::shared_ptr<Request> request;
    std::string route;
    std::string method;
    CURL* easy = nullptr;
    curl_slist* headerList = nullptr;
    std::vector<uint8_t> body;
    char errorBuffer[CURL_ERROR_SIZE] = {};
    // What the network thread received.
    std::vector<uint8_t> bytes;
    std::string statusLine;
    std::vector<Header> headers;
    std::atomic<float> progress{-1.f};
    float progressShown = -1.f;  // main thread

    void markSent() { request->sent_ = true; }

    static size_t onBody(char* data, size_t size, size_t count, void* self) {
        auto* t = static_cast<Transfer*>(self);
        auto& bytes = t->bytes;
        if (bytes.empty()) {
            // Room for the announced length at once (bounded: the length is the peer's word).
            curl_off_t length = -1;
            if (gCurl.easy_getinfo(t->easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length) == CURLE_OK &&
                length > 0) {
                bytes.reserve(static_cast<size_t>(std::min<curl_off_t>(length, curl_off_t{256} << 20)));
                preferLargePages(bytes.data(), bytes.capacity());
            }
        }
        bytes.insert(bytes.end(), data, data + size * count);
        return size * count;
    }

    static size_t onHeader(char* data, size_t size, size_t count, void* self) {
        auto* t = static_cast<Transfer*>(self);
        auto& headers = t->headers;
        std::string_view line(data, size * count);
        if (line.starts_with("HTTP/")) {
            // A new status line: an interim reply or a redirect came first; keep the last one.
            t->statusLine = std::string(trimBlanks(line));
            headers.clear();
        } else if ((line.starts_with(' ') || line.starts_with('\t')) && !headers.empty()) {
            headers.back().value += ' ';
            headers.back().value += trimBlanks(line);
        } else if (size_t colon = line.find(':'); colon != std::string_view::npos) {
            headers.push_back({std::string(trimBlanks(line.substr(0, colon))),
                               std::string(trimBlanks(line.substr(colon + 1)))});
        }
        return size * count;
    }

    static int onProgress(void* self, curl_off_t total, curl_off_t now, curl_off_t, curl_off_t) {
        if (total > 0)
            static_cast<Transfer*>(self)->progress.store(
                std::clamp(static_cast<float>(now) / static_cast<float>(total), 0.f, 1.f),
                std::memory_order_relaxed);
        return 0;
    }

    // Main thread: the progress the network thread saw since the last look, if it moved.
    std::optional<float> newProgress() {
        const float p = progress.load(std::memory_order_relaxed);
        if (p < 0.f || p == progressShown) return std::nullopt;
        progressShown = p;
        request->downloadProgress_ = p;
        return p;
    }

    void fail(std::string why) {
        request->result_ = Result::ConnectionError;
        request->error_ = std::move(why);
        report();
    }

    void finish(CURLcode code) {
        request->bytes_ = std::move(bytes);
        request->statusLine_ = std::move(statusLine);
        request->responseHeaders_ = std::move(headers);
        long status = 0;
        gCurl.easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        request->responseCode_ = status;
        if (code != CURLE_OK) {
            request->result_ = Result::ConnectionError;
            request->error_ =
                errorBuffer[0] ? std::string(errorBuffer) : std::string(gCurl.easy_strerror(code));
        } else if (status >= 400) {
            request->result_ = Result::ProtocolError;
            request->error_ = statusText(request->statusLine_, status);
        } else {
            request->result_ = Result::Success;
        }
        report();
    }

    void report() {
        if (request->result_ != Result::Success)
            log::error("http: " + method + " " + route + " failed: " + request->error_);
        completeSafely(*request);
    }
};

}  // namespace detail

using detail::Transfer;

// Transfers move on a network thread of their own, so a reply is read as it arrives even while a
// frame takes long (a slow machine, a scene loading): the main thread only hands requests over
// and collects the finished ones. The thread alone drives the transfer set.
struct Http::Impl {
    struct Done {
        Transfer* transfer;
        CURLcode code;
        bool started;  // false: the transfer set refused it
    };

    CURLM* multi = nullptr;
    std::vector<std::unique_ptr<Transfer>> transfers;  // main thread: every request not yet reported

    std::mutex mutex;  // guards the three below
    std::vector<Transfer*> toStart;
    std::vector<Done> done;
    bool stopping = false;
    std::thread network;

    std::mutex caMutex;  // the TLS set-up reads the CAs on the network thread
    std::vector<X509*> extraCas;

    ~Impl() {
        stop();
        if (multi) gCurl.multi_cleanup(multi);
        for (X509* c : extraCas) X509_free(c);
    }

    // The transfer set and its thread, made with the first request.
    bool ready(std::string& why) {
        if (multi) return true;
        if (!loadCurl(why)) return false;
        multi = gCurl.multi_init();
        if (!multi) {
            why = "cannot create the transfer set";
            return false;
        }
        network = std::thread([this] { run(); });
        return true;
    }

    void start(Transfer* t) {
        {
            std::lock_guard hold(mutex);
            toStart.push_back(t);
        }
        gCurl.multi_wakeup(multi);
    }

    // Ends the thread; every transfer it held is out of the set afterwards.
    void stop() {
        if (!network.joinable()) return;
        {
            std::lock_guard hold(mutex);
            stopping = true;
        }
        gCurl.multi_wakeup(multi);
        network.join();
    }

    std::vector<Done> takeDone() {
        std::lock_guard hold(mutex);
        return std::exchange(done, {});
    }

    void run() {
        std::vector<Transfer*> active, starting;
        std::vector<Done> finished;
        for (;;) {
            {
                std::lock_guard hold(mutex);
                if (stopping) break;
                starting.swap(toStart);
            }
            for (Transfer* t : starting) {
                if (gCurl.multi_add_handle(multi, t->easy) == CURLM_OK)
                    active.push_back(t);
                else
                    finished.push_back({t, CURLE_OK, false});
            }
            starting.clear();
            int running = 0;
            gCurl.multi_perform(multi, &running);
            int left = 0;
            while (CURLMsg* msg = gCurl.multi_info_read(multi, &left)) {
                if (msg->msg != CURLMSG_DONE) continue;
                auto it = std::find_if(active.begin(), active.end(),
                                       [&](Transfer* t) { return t->easy == msg->easy_handle; });
                if (it == active.end()) continue;
                const CURLcode code = msg->data.result;
                gCurl.multi_remove_handle(multi, (*it)->easy);
                finished.push_back({*it, code, true});
                active.erase(it);
            }
            if (!finished.empty()) {
                std::lock_guard hold(mutex);
                done.insert(done.end(), finished.begin(), finished.end());
                finished.clear();
            }
            // Sleeps until a socket is ready, a timer of curl's is due or a request is handed over.
            gCurl.multi_poll(multi, nullptr, 0, 1000, nullptr);
        }
        for (Transfer* t : active) gCurl.multi_remove_handle(multi, t->easy);
    }

    // Runs as each TLS connection is set up, after curl loaded the system CAs.
    static CURLcode onSslContext(CURL*, void* sslContext, void* self) {
        auto* impl = static_cast<Impl*>(self);
        X509_STORE* store = SSL_CTX_get_cert_store(static_cast<SSL_CTX*>(sslContext));
        std::lock_guard hold(impl->caMutex);
        for (X509* c : impl->extraCas) X509_STORE_add_cert(store, c);  // a repeat is harmless
        ERR_clear_error();
        return CURLE_OK;
    }

    bool configure(Transfer& t) {
        const Request& r = *t.request;
        CURL* e = t.easy = gCurl.easy_init();
        if (!e) return false;
        bool ok = true;
        auto set = [&](CURLoption option, auto value) {
            ok = ok && gCurl.easy_setopt(e, option, value) == CURLE_OK;
        };
        set(CURLOPT_URL, r.url.c_str());
        set(CURLOPT_PROTOCOLS_STR, "http,https");
        set(CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        set(CURLOPT_FOLLOWLOCATION, 1L);
        set(CURLOPT_MAXREDIRS, 10L);
        set(CURLOPT_SSL_VERIFYPEER, 1L);
        set(CURLOPT_SSL_VERIFYHOST, 2L);
        set(CURLOPT_NOSIGNAL, 1L);
        set(CURLOPT_ERRORBUFFER, t.errorBuffer);
        // Larger reads than curl's 16 KiB default: a chapter download comes in a few thousand
        // callbacks, not tens of thousands.
        set(CURLOPT_BUFFERSIZE, 256L << 10);
        set(CURLOPT_WRITEFUNCTION, &Transfer::onBody);
        set(CURLOPT_WRITEDATA, static_cast<void*>(&t));
        set(CURLOPT_HEADERFUNCTION, &Transfer::onHeader);
        set(CURLOPT_HEADERDATA, static_cast<void*>(&t));
        set(CURLOPT_XFERINFOFUNCTION, &Transfer::onProgress);
        set(CURLOPT_XFERINFODATA, static_cast<void*>(&t));
        set(CURLOPT_NOPROGRESS, 0L);
        set(CURLOPT_SSL_CTX_FUNCTION, &Impl::onSslContext);
        set(CURLOPT_SSL_CTX_DATA, static_cast<void*>(this));
        if (r.timeoutSeconds > 0.0)
            set(CURLOPT_TIMEOUT_MS, std::max(1L, static_cast<long>(std::llround(r.timeoutSeconds * 1000.0))));

        // A HEAD reply has no body to wait for, whatever was set to send.
        bool sendsBody = r.method != "HEAD" && (!r.body.empty() || r.method != "GET");
        if (r.method == "HEAD") {
            set(CURLOPT_NOBODY, 1L);
        } else if (!sendsBody) {
            set(CURLOPT_HTTPGET, 1L);
        } else {
            t.body = r.body;
            static const char kNothing[] = "";
            const char* data = t.body.empty() ? kNothing : reinterpret_cast<const char*>(t.body.data());
            set(CURLOPT_POST, 1L);
            set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(t.body.size()));
            set(CURLOPT_POSTFIELDS, data);
            if (r.method != "POST") set(CURLOPT_CUSTOMREQUEST, r.method.c_str());
            if (r.method == "GET") {
                // Many servers never read a GET body; left on a kept-alive connection it would be
                // taken for the next request.
                set(CURLOPT_FORBID_REUSE, 1L);
            } else {
                // curl resends a request on a new connection when a reused one closes before any
                // reply; a post the server kept before the answer was lost would be stored twice.
                // A post goes out on a fresh connection, which curl never retries.
                set(CURLOPT_FRESH_CONNECT, 1L);
            }
        }

        for (const auto& h : r.headers) {
            // curl sends "Name;" as "Name:" with no value; "Name:" alone would drop the header.
            std::string line = h.value.empty() ? h.name + ";" : h.name + ": " + h.value;
            t.headerList = gCurl.slist_append(t.headerList, line.c_str());
        }
        // Blank entries remove what curl would add on its own: only the caller's headers go out.
        if (sendsBody && !hasHeader(r.headers, "Content-Type"))
            t.headerList = gCurl.slist_append(t.headerList, "Content-Type:");
        if (!hasHeader(r.headers, "Expect")) t.headerList = gCurl.slist_append(t.headerList, "Expect:");
        set(CURLOPT_HTTPHEADER, t.headerList);
        return ok;
    }
};

Http::Http() : impl_(std::make_unique<Impl>()) {}

Http::Http(World& world) : impl_(std::make_unique<Impl>()), world_(&world) {
    auto [it, added] = clients().emplace(&world, this);
    if (!added) throw std::logic_error("http: this world already has an Http client");
    world.addSystem(this);
}

Http::~Http() {
    impl_->stop();
    auto transfers = std::move(impl_->transfers);
    for (auto& t : transfers) t->fail("request aborted");
    transfers.clear();
    if (world_) {
        world_->removeSystem(this);
        clients().erase(world_);
    }
}

Http& Http::of(World& world) {
    auto it = clients().find(&world);
    if (it == clients().end())
        throw std::logic_error(
            "http: no Http client was created for this world (create engine::net::Http first)");
    return *it->second;
}

bool Http::exists(const World& world) {
    return clients().contains(&world);
}

bool Http::addCaFile(const std::string& path) {
    BIO* bio = BIO_new_file(path.c_str(), "r");
    if (!bio) {
        log::error("http: cannot read the CA file " + path);
        ERR_clear_error();
        return false;
    }
    std::vector<X509*> found;
    while (X509* cert = PEM_read_bio_X509(bio, nullptr, nullptr, nullptr)) found.push_back(cert);
    BIO_free(bio);
    ERR_clear_error();  // the read past the last certificate
    if (found.empty()) {
        log::error("http: no certificate in the CA file " + path);
        return false;
    }
    std::lock_guard hold(impl_->caMutex);
    impl_->extraCas.insert(impl_->extraCas.end(), found.begin(), found.end());
    return true;
}

void Http::send(const std::shared_ptr<Request>& request) {
    if (!request) return;
    if (request->isSent()) {
        log::error("http: " + request->method + " " + routeOf(request->url) + " was already sent");
        return;
    }
    auto t = std::make_unique<Transfer>(request);
    t->markSent();
    log::info("http: " + t->method + " " + t->route);
    if (!std::all_of(request->headers.begin(), request->headers.end(), validHeader)) {
        t->fail("invalid header");
        return;
    }
    if (std::string why; !impl_->ready(why)) {
        t->fail(why);
        return;
    }
    if (!impl_->configure(*t)) {
        t->fail("request not supported by the transfer library");
        return;
    }
    // The network thread starts name lookup and connection now; completion is only reported by
    // poll().
    Transfer* started = t.get();
    impl_->transfers.push_back(std::move(t));
    impl_->start(started);
}

std::shared_ptr<Request> Http::get(std::string url) {
    auto r = std::make_shared<Request>("GET", std::move(url));
    send(r);
    return r;
}

std::shared_ptr<Request> Http::post(std::string url, std::string_view body, std::string contentType) {
    return post(std::move(url), std::vector<uint8_t>(body.begin(), body.end()), std::move(contentType));
}

std::shared_ptr<Request> Http::post(std::string url, std::vector<uint8_t> body, std::string contentType) {
    auto r = std::make_shared<Request>("POST", std::move(url));
    r->body = std::move(body);
    if (!contentType.empty()) r->setHeader("Content-Type", std::move(contentType));
    send(r);
    return r;
}

std::shared_ptr<Request> Http::postForm(std::string url, const Fields& fields) {
    return post(std::move(url), formEncode(fields), "application/x-www-form-urlencoded");
}

std::shared_ptr<Request> Http::getWithBody(std::string url, std::string_view body) {
    auto r = std::make_shared<Request>("GET", std::move(url));
    r->setBody(body);
    send(r);
    return r;
}

void Http::poll() {
    if (impl_->transfers.empty()) return;
    // Handlers run after the walk: one may send the next request.
    std::vector<std::pair<std::shared_ptr<Request>, float>> moved;
    for (auto& t : impl_->transfers)
        if (auto p = t->newProgress()) moved.emplace_back(t->request, *p);
    std::vector<std::pair<std::unique_ptr<Transfer>, Impl::Done>> finished;
    for (const Impl::Done& d : impl_->takeDone()) {
        auto& list = impl_->transfers;
        auto it =
            std::find_if(list.begin(), list.end(), [&](const auto& t) { return t.get() == d.transfer; });
        if (it == list.end()) continue;
        finished.emplace_back(std::move(*it), d);
        list.erase(it);
    }
    for (auto& [request, p] : moved) request->setProgress(p);
    for (auto& [t, d] : finished) {
        if (d.started)
            t->finish(d.code);
        else
            t->fail("cannot start the transfer");
    }
}

size_t Http::inFlight() const {
    return impl_->transfers.size();
}

}  // namespace engine::net
