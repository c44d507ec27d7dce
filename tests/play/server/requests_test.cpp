#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/registry.h"
#include "engine/json/json.h"
#include "engine/store/device.h"
#include "engine/ui/screen_rect.h"
#include "play/server/generic_records.h"
#include "play/server/list_records.h"
#include "play/server/list_reply.h"
#include "play/server/login_reply.h"
#include "play/server/message_records.h"
#include "play/server/request_records.h"
#include "play/server/server_requests.h"
#include "play/server/server_settings.h"
#include "play/session/register_session.h"
#include "tests/play/support/shell_fixture.h"

using standin::Route;

namespace {

// Answers one plain-HTTP request on loopback and keeps its head as received: the stand-in's HTTP
// library drops headers with an empty value, so it cannot show one.
class RawListener {
  public:
    // After construction the listener is already accepting, so a test can use url() at once. If a
    // socket call fails, no thread starts and the port stays 0, which makes the request itself
    // fail.
    RawListener() {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof a;
        // The port in the address is left at 0, so the system picks a free one at bind, and
        // getsockname reads back which one it was.
        if (fd_ < 0 || ::bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || ::listen(fd_, 1) != 0 ||
            ::getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &len) != 0)
            return;
        port_ = ntohs(a.sin_port);
        // Accepting and reading block, so they run on their own thread while the test steps the
        // world.
        thread_ = std::thread([this] {
            const int c = ::accept(fd_, nullptr, nullptr);
            if (c < 0) return;
            char buf[4096];
            // A head can arrive in several pieces. The search runs over all the text gathered so
            // far, so a blank line split between two reads is still found.
            while (head_.find("\r\n\r\n") == std::string::npos) {
                const ssize_t n = ::read(c, buf, sizeof buf);
                // Zero means the client closed its side and a negative value means an error;
                // either way no more of the head will come.
                if (n <= 0) break;
                head_.append(buf, static_cast<size_t>(n));
            }
            // The length of 2 matches the body "ok". "Connection: close" tells the client not to
            // reuse the connection, as only one request is answered.
            const std::string reply = "HTTP/1.1 200 OK\r\nContent-Length: 2\r\nConnection: close\r\n\r\nok";
            (void)!::write(c, reply.data(), reply.size());
            ::close(c);
        });
    }
    // The order matters. Shutting the socket down wakes an accept that is still waiting when no
    // request came, so the join can end; closing comes last, so the descriptor is not released
    // while the thread may still use it.
    ~RawListener() {
        if (fd_ >= 0) ::shutdown(fd_, SHUT_RDWR);
        if (thread_.joinable()) thread_.join();
        if (fd_ >= 0) ::close(fd_);
    }
    std::string url(const std::string& pathAndQuery) const {
        return "http://127.0.0.1:" + std::to_string(port_) + "/" + pathAndQuery;
    }
    // Read after the request has ended.
    const std::string& head() const { return head_; }

  private:
    // -1 means there is no socket, and the destructor then skips both the shutdown and the close.
    int fd_ = -1;
    int port_ = 0;
    std::thread thread_;
    // Filled by the listener thread and read by the test thread without a lock. This works because
    // the reply is written only after the last append, so a caller that has the reply sees the
    // finished head.
    std::string head_;
};

// A component that makes requests the way the screens do and notes how they ended.
class Caller : public engine::Behaviour {
  public:
    // One entry per finished request: "reply " and the text, or just "failure". The prefix keeps a
    // reply whose text is "failure" apart from a real failure.
    std::vector<std::string> outcomes;

    void run(std::shared_ptr<engine::net::Request> request) {
        // The handlers capture this component, and the exchange runs as one of its own steps.
        startStep(requests::exchange(
            *this, std::move(request),
            [this](const std::string& reply) { outcomes.push_back("reply " + reply); },
            [this](const engine::net::Request& r) {
                // Logged before the outcome is noted, so the line is already in the log when
                // call() sees the new entry and returns.
                requests::logFailure("the test request", r);
                outcomes.push_back("failure");
            }));
    }
};

// Gives each test a loaded scene with a Caller in it. Requests go through call(), one at a time,
// because it takes the newest outcome as the answer to the request it has just started.
class Requests : public ShellFixture {
  protected:
    void SetUp() override {
        ShellFixture::SetUp();
        registerSessionComponents(engine::registry());
        // Screen is where the tests run; Login is only there so that the button of the session
        // notice has a scene to lead to.
        h().addScene("Screen", R"({"scene": "Screen", "objects": [{"id": 1, "name": "Screen"}]})");
        h().addScene("Login", R"({"scene": "Login", "objects": [{"id": 1, "name": "LoginScreen"}]})");
        ASSERT_TRUE(h().loadScene("Screen"));
        // Created after the scene is loaded, as the component belongs to that scene. The world
        // owns it, so the pointer should not be used once another scene has been loaded.
        caller = world().createObject("Caller").addComponent<Caller>();
    }

    // Runs one request to its end; the reply text, or nothing when it failed.
    std::optional<std::string> call(std::shared_ptr<engine::net::Request> request) {
        // Outcomes pile up over a test, so the wait is for the list to grow past its present size
        // rather than to be non-empty.
        const size_t before = caller->outcomes.size();
        caller->run(std::move(request));
        EXPECT_TRUE(waitFor([&] { return caller->outcomes.size() > before; }));
        // A wait that ran out also gives nothing, after the expectation above has marked the test
        // as failed.
        if (caller->outcomes.size() <= before || caller->outcomes.back() == "failure") return std::nullopt;
        // Drops the six characters of "reply ", so an empty reply comes back as an empty text and
        // not as nothing.
        return caller->outcomes.back().substr(6);
    }

    // A real token for asha9, from a login through the helpers.
    std::string login(int* studentId = nullptr) {
        // The device id is the real one of this machine, the same that the list requests send
        // later with the token.
        Class9::LoginDetails d{"asha9", "Asha@123", engine::deviceUniqueIdentifier()};
        auto reply =
            call(requests::postJson(requests::loginAddress(d.deviceId, "ZGV2aWNl"), engine::json::toJson(d)));
        Class9::BaseClass bc;
        EXPECT_TRUE(reply && engine::json::fromJson(*reply, bc));
        EXPECT_EQ(bc.status, 1);
        // A failed login ends here too, since its record keeps empty arrays. The caller then gets
        // an empty token and an untouched studentId.
        if (bc.data.registrationPackages.empty() || bc.data.packageHistories.empty()) return "";
        if (studentId) *studentId = bc.data.packageHistories.front().id;
        return bc.data.registrationPackages.front().accessToken;
    }

    // Lists the query keys in recorded order, so comparing the result checks order, repeats and
    // extras together.
    static std::vector<std::string> keys(const standin::RecordedRequest& r) {
        std::vector<std::string> out;
        for (const auto& [k, v] : r.query) out.push_back(k);
        return out;
    }

    Caller* caller = nullptr;
};

TEST_F(Requests, TheLoginPostCarriesTheQueryAndJsonBodyButNoAuthorization) {
    const std::string deviceType = "q+/xYz==";
    Class9::LoginDetails d{"asha9", "Asha@123", "device & 1"};
    auto reply =
        call(requests::postJson(requests::loginAddress(d.deviceId, deviceType), engine::json::toJson(d)));
    ASSERT_TRUE(reply.has_value());

    const auto got = server().requestsTo(Route::Login);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].method, "POST");
    EXPECT_EQ(keys(got[0]), (std::vector<std::string>{"deviceId", "deviceType"}));
    EXPECT_EQ(got[0].queryValue("deviceId").value_or(""), "device & 1");
    EXPECT_EQ(got[0].queryValue("deviceType").value_or(""), deviceType);
    EXPECT_EQ(got[0].header("Content-Type").value_or(""), "application/json");
    EXPECT_FALSE(got[0].header("Authorization").has_value());
    // Compared as text, which also fixes the order of the fields. The & stays as it is here,
    // because percent-encoding applies to the address only.
    EXPECT_EQ(got[0].body, R"({"username":"asha9","password":"Asha@123","deviceId":"device & 1"})");

    Class9::BaseClass bc;
    ASSERT_TRUE(engine::json::fromJson(*reply, bc));
    EXPECT_EQ(bc.status, 1);
    ASSERT_EQ(bc.data.paidAppPackageBean.size(), 1u);
    EXPECT_EQ(bc.data.paidAppPackageBean[0].schoolClass, "9");
    EXPECT_EQ(bc.data.registration.username, "asha9");
}

// Walks the chain a user would follow: the first subject's id asks for its chapters, and the first
// chapter's id asks for the bundle record. What the server recorded is checked at the end for all
// three.
TEST_F(Requests, ListRequestsSendTheRawTokenAndTheirKeysInOrder) {
    int studentId = 0;
    const std::string token = login(&studentId);
    // login() only reports expectations and may return an empty text, so the test stops here
    // rather than go on without a token.
    ASSERT_EQ(token.size(), 48u);
    const std::string device = engine::deviceUniqueIdentifier();

    auto subjects = call(requests::getWithToken(requests::subjectsAddress("9", studentId, device), token));
    ASSERT_TRUE(subjects.has_value());
    auto list = requests::readList<Class9::subjectClass>(*subjects);
    ASSERT_TRUE(list.has_value());
    EXPECT_EQ(list->status, 1);
    ASSERT_FALSE(list->data.empty());
    std::vector<std::string> names;
    for (const auto& s : list->data) names.push_back(s.name);
    EXPECT_NE(std::find(names.begin(), names.end(), "Physics"), names.end());

    auto chapters =
        call(requests::getWithToken(requests::chaptersAddress(list->data[0].id, studentId, device), token));
    ASSERT_TRUE(chapters.has_value());
    auto chapterList = requests::readList<chapterClass>(*chapters);
    ASSERT_TRUE(chapterList.has_value());
    ASSERT_FALSE(chapterList->data.empty());

    auto record = call(requests::getWithToken(
        requests::bundleRecordAddress(chapterList->data[0].id, studentId, device), token));
    ASSERT_TRUE(record.has_value());
    auto bundle = requests::readRecord<assetBundleDetails>(*record);
    ASSERT_TRUE(bundle.has_value());
    EXPECT_FALSE(bundle->data.sceneName.empty());

    struct Expect {
        Route route;
        std::vector<std::string> keys;
    };
    const Expect expected[] = {{Route::Subjects, {"className", "studentId", "deviceId"}},
                               {Route::Chapters, {"subjectId", "studentId", "deviceId"}},
                               {Route::BundleRecord, {"id", "studentId", "deviceId"}}};
    for (const Expect& e : expected) {
        const auto got = server().requestsTo(e.route);
        // Exactly one request per route also shows that none was sent twice; the login is recorded
        // under its own route.
        ASSERT_EQ(got.size(), 1u) << standin::routeName(e.route);
        EXPECT_EQ(got[0].method, "GET");
        EXPECT_EQ(keys(got[0]), e.keys);
        EXPECT_EQ(got[0].queryValue("studentId").value_or(""), std::to_string(studentId));
        EXPECT_EQ(got[0].queryValue("deviceId").value_or(""), device);
        // The token is compared whole, so a scheme word such as "Bearer" in front of it would
        // fail.
        EXPECT_EQ(got[0].header("Authorization").value_or(""), token);
        EXPECT_EQ(got[0].header("Content-Type").value_or(""), "application/json");
    }
}

TEST_F(Requests, OtpRequestsCarryAuthorizationOnlyOnTheCheckEvenWhenEmpty) {
    // The results of both calls are dropped, because only what the server recorded matters here,
    // not whether it accepted the made-up code.
    call(requests::postEmpty(
        requests::registrationOtpAddress("91", "9000000077", "Mira & Sons", "m@x.in", "a+b=")));
    call(requests::postWithToken(
        requests::otpCheckAddress("ajax/verify-otp?mobile=", "91", "9000000077", "000000"), ""));
    const auto send = server().requestsTo(Route::RegistrationOtp);
    ASSERT_EQ(send.size(), 1u);
    EXPECT_EQ(keys(send[0]), (std::vector<std::string>{"mobile", "username", "email", "deviceType"}));
    EXPECT_EQ(send[0].queryValue("mobile").value_or(""), "919000000077");
    EXPECT_EQ(send[0].queryValue("username").value_or(""), "Mira & Sons");
    EXPECT_EQ(send[0].queryValue("deviceType").value_or(""), "a+b=");
    EXPECT_EQ(send[0].body, "");
    EXPECT_FALSE(send[0].header("Authorization").has_value());

    const auto check = server().requestsTo(Route::CheckOtp);
    ASSERT_EQ(check.size(), 1u);
    EXPECT_EQ(check[0].method, "POST");
    // The Authorization header is not checked on this record, since an empty one would not show up
    // in it; the raw listener below does that.
    EXPECT_EQ(keys(check[0]), (std::vector<std::string>{"mobile", "otp"}));

    // Before any login the token is empty, and the header still goes, with nothing after it.
    RawListener raw;
    // The reply must be there before head() is read, as it is the sign that the listener has
    // finished writing it.
    ASSERT_TRUE(call(requests::postWithToken(raw.url("ajax/verify-otp?mobile=91&otp=1"), "")).has_value());
    // The colon has to be followed directly by the line end, so a missing header and one with any
    // value both fail.
    EXPECT_NE(raw.head().find("\r\nAuthorization:\r\n"), std::string::npos) << raw.head();
    EXPECT_NE(raw.head().find("\r\nContent-Type: application/json\r\n"), std::string::npos);
}

TEST_F(Requests, TheShortFormsSendNoHeadersAndReadTheirReplies) {
    // This address is taken whole from the settings, while the country codes below use the
    // server's own base.
    auto ip = call(requests::getShort(serverSettings().ipLookup));
    ASSERT_TRUE(ip.has_value());
    Class9::Ip address;
    ASSERT_TRUE(engine::json::fromJson(*ip, address));
    EXPECT_FALSE(address.ip.empty());

    auto codes = call(requests::getShort(requests::countryCodesAddress()));
    ASSERT_TRUE(codes.has_value());
    Class9::Countrycode countries;
    ASSERT_TRUE(engine::json::fromJson(*codes, countries));
    ASSERT_FALSE(countries.data.empty());
    EXPECT_NE(countries.data[0].phoneCode, 0);

    for (Route route : {Route::IpLookup, Route::CountryCodes}) {
        const auto got = server().requestsTo(route);
        ASSERT_EQ(got.size(), 1u);
        EXPECT_FALSE(got[0].header("Authorization").has_value());
        EXPECT_FALSE(got[0].header("Content-Type").has_value());
    }
}

// Three kinds of failure, an error status, an unknown route and a refused connection, must all end
// in the failure handler.
TEST_F(Requests, FailuresNeverReachTheReplyHandling) {
    server().setFault(Route::Subjects, {standin::FaultKind::Http500});
    EXPECT_FALSE(call(requests::getWithToken(requests::subjectsAddress("9", 1, "d"), "t")).has_value());
    // An unknown route is answered 404.
    EXPECT_FALSE(call(requests::getPlain(requests::address("no/such/route"))).has_value());
    // Nothing listens there.
    EXPECT_FALSE(call(requests::getPlain("https://127.0.0.1:1/x?secret=1")).has_value());
    // The exact list proves that each request ended once and that no reply handler ran beside the
    // failure handler.
    EXPECT_EQ(caller->outcomes, (std::vector<std::string>{"failure", "failure", "failure"}));
    // The failure lines name the route but not the query.
    EXPECT_TRUE(h().log().contains("the test request failed"));
    // The last address above carried "secret=1" in its query, so the word would be in the log if
    // whole addresses were written.
    EXPECT_FALSE(h().log().contains("secret"));
}

TEST_F(Requests, AnEndedSessionShowsSessionoutAndItsButtonLeadsToLogin) {
    int studentId = 0;
    const std::string token = login(&studentId);
    // Done after the login, so the token was good when it was issued and is refused only from here
    // on.
    server().expireTokens();
    auto reply = call(requests::getWithToken(requests::subjectsAddress("9", studentId, "d"), token));
    // An ended session is not a failed exchange: the reply arrives as usual, and it is readList
    // that turns it down.
    ASSERT_TRUE(reply.has_value());
    EXPECT_FALSE(requests::readList<Class9::subjectClass>(*reply).has_value());
    engine::GameObject* notice = h().find("Sessionout(Clone)");
    ASSERT_NE(notice, nullptr);

    engine::GameObject* ok = nullptr;
    // Returns true until the button is found, which ends the walk at the first match.
    notice->visit([&](engine::GameObject& o) {
        if (o.name == "OkButton") ok = &o;
        return !ok;
    });
    ASSERT_NE(ok, nullptr);
    h().tap(engine::screenRect(*ok).center());
    EXPECT_TRUE(stepUntilScene("Login", 5));
}

// Hands reply texts straight to the readers for the first checks, with no request behind them, so
// a notice could only come from the reading itself.
TEST_F(Requests, ATextMinusTwoStatusIsReadAsAList) {
    const std::string reply = R"({"status": "-2", "data": [{"id": 3, "name": "Maths", "imgPath": ""}]})";
    auto list = requests::readList<Class9::subjectClass>(reply);
    ASSERT_TRUE(list.has_value());
    ASSERT_EQ(list->data.size(), 1u);
    EXPECT_EQ(list->data[0].name, "Maths");
    EXPECT_EQ(h().find("Sessionout(Clone)"), nullptr);
    // A reply that is not JSON gives nothing, and no notice.
    EXPECT_FALSE(requests::readRecord<assetBundleDetails>("<html></html>").has_value());
    // Nothing is returned both here and for an ended session, so the absence of the notice is what
    // tells the two apart.
    EXPECT_EQ(h().find("Sessionout(Clone)"), nullptr);
    // A stand-in forced to end the session for the bundle record.
    server().setFault(Route::BundleRecord, {standin::FaultKind::SessionEnded});
    auto record = call(requests::getWithToken(requests::bundleRecordAddress(1, 1, "d"), "t"));
    ASSERT_TRUE(record.has_value());
    EXPECT_FALSE(requests::readRecord<assetBundleDetails>(*record).has_value());
    EXPECT_NE(h().find("Sessionout(Clone)"), nullptr);
}

// Needs no world or server, only the JSON mapping. Members left unset are written with their
// defaults rather than left out, which is why the expected texts list them all.
TEST(Records, RequestRecordsWriteTheirFieldsInOrderAndRepliesKeepDefaultsForMissingMembers) {
    Class9::GenericData<Class9::forgetPass> change;
    change.data.username = "asha9";
    EXPECT_EQ(engine::json::toJson(change),
              R"({"status":0,"data":{"username":"asha9","newPassword":"","confirmPassword":"",)"
              R"("registrationOtp":""},"error":"","msg":""})");
    Class9::registration reg;
    reg.name = "A";
    EXPECT_EQ(engine::json::toJson(reg),
              R"({"name":"A","email":"","deviceType":"","mobile":"","ipAddress":"","countryCode":"",)"
              R"("deviceId":"","regTypeFlag":""})");

    // The unknown member "extra" is ignored, and the missing status stays 0 without making the
    // read fail.
    Class9::msgClass msg;
    ASSERT_TRUE(engine::json::fromJson(R"({"data": "sent", "extra": 1})", msg));
    EXPECT_EQ(msg.status, 0);
    EXPECT_EQ(msg.data, "sent");
    Class9::otpClass otp;
    ASSERT_TRUE(engine::json::fromJson(R"({"type": "error", "message": "wrong code"})", otp));
    EXPECT_EQ(otp.type, "error");
    EXPECT_EQ(otp.message, "wrong code");
    Class9::BaseClass bc;
    // A missing "data" leaves its arrays empty, so code that reads the record can test empty()
    // without asking first whether the member was there.
    ASSERT_TRUE(engine::json::fromJson(R"({"status": 1})", bc));
    EXPECT_EQ(bc.status, 1);
    EXPECT_TRUE(bc.data.registrationPackages.empty());
}

}  // namespace
