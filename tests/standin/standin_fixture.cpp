#include "standin_fixture.h"

#include <chrono>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace standintest {

void writeFile(const std::string& path, const std::string& text) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream out(path, std::ios::binary);
    out << text;
}

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream buffer;
    buffer << in.rdbuf();
    return buffer.str();
}

Client::Client(const std::string& caFile) {
    EXPECT_TRUE(http_.addCaFile(caFile));
}

Exchange Client::send(const std::shared_ptr<engine::net::Request>& request, double seconds) {
    http_.send(request);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!request->isDone() && std::chrono::steady_clock::now() < deadline) {
        http_.poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    Exchange e;
    e.result = request->result();
    e.status = request->responseCode();
    if (request->isDone()) {
        e.text = request->text();
        e.json = nlohmann::json::parse(e.text, nullptr, false);
    }
    return e;
}

Exchange Client::get(const std::string& url, const std::string& token, const std::string& body) {
    auto r = std::make_shared<engine::net::Request>("GET", url);
    r->setHeader("Content-Type", "application/json");
    if (!token.empty()) r->setHeader("Authorization", token);
    if (!body.empty()) r->setBody(body);
    return send(r);
}

Exchange Client::postJson(const std::string& url, const std::string& body, const std::string& token) {
    auto r = std::make_shared<engine::net::Request>("POST", url);
    r->setHeader("Content-Type", "application/json");
    if (!token.empty()) r->setHeader("Authorization", token);
    r->setBody(body);
    return send(r);
}

void writeFixtureSeed(const std::string& dir) {
    writeFile(dir + "/catalog.json", R"({
      "classes": [{"id": 9, "name": "9", "subjects": [
        {"id": 11, "name": "Physics", "chapters": [
          {"id": 111, "name": "Motion", "bundle": "motion"},
          {"id": 112, "name": "Motion", "bundle": "motion_two"}]},
        {"id": 12, "name": "Chemistry ", "chapters": []}]}],
      "bundles": [{"name": "motion", "sceneName": "MotionSeed", "bundlePath": "https://seed.invalid/motion", "encKey": ""}]
    })");
    writeFile(dir + "/people.json", R"({
      "countries": [{"id": 1, "name": "India", "sortName": "IN", "phoneCode": 91}],
      "students": [{"id": 5, "username": "tess", "password": "pw-tess", "name": "Tess", "mobile": "9876500001",
                    "countryCode": "91", "className": "9", "studentId": 501}],
      "parents": [{"id": 50, "username": "pat", "password": "pw-pat", "name": "Pat",
                   "children": [
                     {"id": 601, "studentCode": "C6", "pin": "1234", "studentName": "Sam", "className": "6", "studentClass": 6},
                     {"id": 701, "studentCode": "C7", "pin": "5678", "studentName": "Ria", "className": "7", "studentClass": 1}]}]
    })");
}

StandinTest::StandinTest() {
    writeFixtureSeed(dir.path("seed"));
    server = std::make_unique<standin::Server>(options());
    if (!server->start()) throw std::runtime_error("the stand-in did not start");
    client = std::make_unique<Client>(server->caFile());
}

StandinTest::~StandinTest() {
    client.reset();
    server->stop();
}

standin::Server::Options StandinTest::options() const {
    standin::Server::Options o;
    o.dataDir = dir.path("data");
    o.seedDir = dir.path("seed");
    o.bundlesDir = dir.path("bundles");
    o.passwordIterations = 1000;
    return o;
}

std::string StandinTest::loginToken() {
    Exchange e = client->postJson(url("app/ar_app_login?deviceId=d1&deviceType=x"),
                                  R"({"username":"tess","password":"pw-tess","deviceId":"d1"})");
    EXPECT_EQ(e.json.value("status", 0), 1) << e.text;
    if (e.json.is_discarded() || !e.json.contains("data")) return {};
    return e.json["data"]["registrationPackages"][0].value("accessToken", "");
}

}  // namespace standintest
