/*
 * Checks that named credentials are sealed on disk and can be read back, and that the device id is
 * kept per data folder. A store keeps its values in credentials.dat and the key that opens them in
 * credentials.key, both in the folder it is given. The tests mostly write through one store,
 * change or damage the files, and open another store on the same folder, so that the results come
 * from disk and not from memory. A capturing log sink shows which problems are reported and that
 * secret values stay out of the messages.
 */
#include "engine/store/credentials.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/log/log.h"
#include "engine/store/device.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

class Credentials : public ::testing::Test {
  protected:
    // The process id and test name keep test processes that run side by side out of each other's
    // folders. The folder is removed first in case a past run with the same id left one behind.
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir_ = fs::temp_directory_path() / ("orrery_cred_" + std::to_string(::getpid()) + "_" + info->name());
        fs::remove_all(dir_);
        log::addSink(capture_);
    }
    void TearDown() override {
        log::removeSink(capture_);
        // The current store and the data folder are process-wide, so both are reset here;
        // otherwise the next test would start with ones that point into a deleted folder.
        setCredentials(nullptr);
        setDataFolder({});
        fs::remove_all(dir_);
    }

    // A folder that does not exist yet, so each test also covers its creation.
    fs::path data() const { return dir_ / "data"; }
    static std::string readText(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream out;
        out << in.rdbuf();
        return out.str();
    }
    // Keeps only the permission bits and drops the file type. The struct starts zeroed, so a
    // failed stat gives 0, which cannot pass for 0600.
    static unsigned mode(const fs::path& path) {
        struct stat st {};
        ::stat(path.c_str(), &st);
        return st.st_mode & 0777;
    }
    bool loggedSecret(std::string_view secret) const {
        for (auto& l : capture_->lines())
            if (l.text.find(secret) != std::string::npos) return true;
        return false;
    }

    fs::path dir_;
    std::shared_ptr<CaptureSink> capture_ = std::make_shared<CaptureSink>();
};

TEST_F(Credentials, ValuesSurviveAReopen) {
    {
        CredentialStore store(data());
        EXPECT_FALSE(store.has("UserName"));
        EXPECT_FALSE(store.get("UserName"));
        EXPECT_TRUE(store.set("UserName", "asha.k"));
        EXPECT_TRUE(store.set("Password", "s3cret pass"));
        EXPECT_TRUE(store.set("Password", "n3w-pass"));
        // An empty value counts as stored: it reads back as "", whereas a name that was never set
        // gives no value at all.
        EXPECT_TRUE(store.set("Empty", ""));
        EXPECT_TRUE(store.set("Utf8", "h\xC3\xA9llo"));
        EXPECT_EQ(store.get("Password"), "n3w-pass");
    }
    CredentialStore store(data());
    EXPECT_TRUE(store.has("UserName"));
    EXPECT_EQ(store.get("UserName"), "asha.k");
    EXPECT_EQ(store.get("Password"), "n3w-pass");
    EXPECT_EQ(store.get("Empty"), "");
    EXPECT_EQ(store.get("Utf8"), "h\xC3\xA9llo");
    EXPECT_TRUE(store.remove("UserName"));
    // The result tells whether there was something to remove, so a second removal gives false.
    EXPECT_FALSE(store.remove("UserName"));
    EXPECT_FALSE(store.has("UserName"));

    // The store above is still open, so the removal must have reached the file during remove()
    // itself and not in the destructor.
    CredentialStore reopened(data());
    EXPECT_FALSE(reopened.has("UserName"));
    EXPECT_EQ(reopened.get("Password"), "n3w-pass");
    EXPECT_EQ(capture_->count(LogLevel::Error), 0u);
    EXPECT_FALSE(loggedSecret("n3w-pass"));
}

TEST_F(Credentials, FilesHoldNoPlaintextAndTheKeyIsTheUsersAlone) {
    CredentialStore store(data());
    ASSERT_TRUE(store.set("Password", "correct horse battery"));
    std::string file = readText(store.filePath());
    EXPECT_EQ(file.find("correct horse"), std::string::npos);
    EXPECT_NE(file.find("Password"), std::string::npos) << "names are not secret";
    std::string key = readText(store.keyPath());
    // The key file is 32 raw bytes with nothing around them.
    EXPECT_EQ(key.size(), 32u);
    EXPECT_EQ(mode(store.keyPath()), 0600u);
    EXPECT_EQ(mode(store.filePath()), 0600u);
    for (auto& entry : fs::directory_iterator(data()))
        EXPECT_NE(entry.path().extension(), ".tmp") << "no temporary file is left behind";
    // Sealing is randomised: the same value stored twice never repeats its bytes.
    ASSERT_TRUE(store.set("Password", "correct horse battery"));
    EXPECT_NE(readText(store.filePath()), file);
}

TEST_F(Credentials, AKeyFileOthersCanReadIsTightened) {
    { ASSERT_TRUE(CredentialStore(data()).set("UserName", "ravi")); }
    fs::path key = data() / "credentials.key";
    // 0644 lets group and others read the key. Merely opening a store notices this, warns and sets
    // the mode back to 0600. The key itself is kept, so the value sealed earlier still opens.
    ASSERT_EQ(::chmod(key.c_str(), 0644), 0);
    CredentialStore store(data());
    EXPECT_TRUE(capture_->contains(LogLevel::Warning, "could be read by other users"));
    EXPECT_EQ(mode(key), 0600u);
    EXPECT_EQ(store.get("UserName"), "ravi");
}

TEST_F(Credentials, TamperedStorageFailsCleanly) {
    {
        CredentialStore store(data());
        ASSERT_TRUE(store.set("UserName", "meera"));
        ASSERT_TRUE(store.set("Password", "pa55word"));
    }
    fs::path file = data() / "credentials.dat";
    auto json = nlohmann::json::parse(readText(file));
    std::string sealed = json["entries"]["Password"];
    // Changes one character in the middle of the sealed text. An 'A' becomes 'B' and anything else
    // becomes 'A', so the text differs whatever was there.
    sealed[sealed.size() / 2] = sealed[sealed.size() / 2] == 'A' ? 'B' : 'A';
    json["entries"]["Password"] = sealed;
    // A value moved under another name does not open either.
    json["entries"]["Moved"] = json["entries"]["UserName"];
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // next store reads it.
    std::ofstream(file) << json.dump();

    CredentialStore store(data());
    EXPECT_FALSE(store.get("Password"));
    EXPECT_FALSE(store.get("Moved"));
    EXPECT_TRUE(capture_->contains(LogLevel::Error, "\"Password\" cannot be read"));
    EXPECT_EQ(store.get("UserName"), "meera") << "the other values still open";

    std::ofstream(file) << "{ not json";
    capture_->clear();
    // An unparsable file is reported and the store starts out empty but usable. The next set()
    // replaces the damaged file with a good one, as the reopen confirms.
    CredentialStore broken(data());
    EXPECT_FALSE(broken.has("UserName"));
    EXPECT_TRUE(capture_->contains(LogLevel::Error, "is damaged"));
    EXPECT_TRUE(broken.set("UserName", "meera2"));
    EXPECT_EQ(CredentialStore(data()).get("UserName"), "meera2");

    // A lost key: the old values cannot open, and a new value starts a new key.
    fs::remove(data() / "credentials.key");
    CredentialStore lost(data());
    // Names are readable without the key, so has() is still true while get() has nothing to
    // return.
    EXPECT_TRUE(lost.has("UserName"));
    EXPECT_FALSE(lost.get("UserName"));
    EXPECT_TRUE(lost.set("Password", "fresh"));
    // Starting a new key drops the entries sealed with the old one, so UserName is gone although
    // only Password was set.
    EXPECT_FALSE(lost.has("UserName"));
    EXPECT_EQ(CredentialStore(data()).get("Password"), "fresh");
    EXPECT_FALSE(loggedSecret("pa55word"));
    EXPECT_FALSE(loggedSecret("meera"));
}

TEST_F(Credentials, TheProcessWideStoreIsMemoryOnlyUntilReplaced) {
    EXPECT_FALSE(credentials().persistent());
    EXPECT_TRUE(credentials().set("UserName", "temp"));
    EXPECT_EQ(credentials().get("UserName"), "temp");
    setCredentials(std::make_unique<CredentialStore>(data()));
    EXPECT_TRUE(credentials().persistent());
    // Installing a store does not carry over what was set in memory.
    EXPECT_FALSE(credentials().has("UserName"));
    EXPECT_TRUE(credentials().set("UserName", "kept"));
    setCredentials(nullptr);
    // Passing null brings back an empty memory-only store. "kept" stays behind in the file of the
    // store that was replaced, as the next line shows.
    EXPECT_FALSE(credentials().has("UserName"));
    EXPECT_EQ(CredentialStore(data()).get("UserName"), "kept");
    // The memory-only store must not fall back to writing in the working directory.
    EXPECT_FALSE(fs::exists(fs::current_path() / "credentials.dat"));
}

using Device = Credentials;

TEST_F(Device, TheIdIsStablePerInstall) {
    setDataFolder(data());
    EXPECT_EQ(dataFolder(), data());
    std::string id = deviceUniqueIdentifier();
    // The usual text form of a UUID is 32 hex digits and 4 hyphens, 36 characters in all. Index 14
    // comes after 8 digits, a hyphen, 4 digits and a hyphen, and holds the version; 4 marks a
    // random UUID.
    EXPECT_EQ(id.size(), 36u);
    EXPECT_EQ(id[14], '4');
    EXPECT_EQ(deviceUniqueIdentifier(), id);
    setDataFolder(dir_ / "other");
    std::string other = deviceUniqueIdentifier();
    EXPECT_NE(other, id) << "another install, another id";
    setDataFolder(data());
    EXPECT_EQ(deviceUniqueIdentifier(), id) << "read back from the data folder";

    std::ofstream(data() / "device_id") << "garbage";
    // Setting the folder again makes the next call go back to the file. Its content is not a valid
    // id, so a warning is logged and a new id is made.
    setDataFolder(data());
    std::string fresh = deviceUniqueIdentifier();
    EXPECT_NE(fresh, id);
    EXPECT_EQ(fresh.size(), 36u);
    EXPECT_TRUE(capture_->contains(LogLevel::Warning, "device id file"));

    // With no data folder there is no file to keep the id in, yet it must still stay the same from
    // call to call.
    setDataFolder({});
    std::string memory = deviceUniqueIdentifier();
    EXPECT_EQ(deviceUniqueIdentifier(), memory);
    EXPECT_NE(memory, fresh);
}

TEST_F(Device, VibrationsAreCounted) {
    // The counter is shared by the whole process, so the test compares the difference and not the
    // total.
    int before = vibrationCount();
    vibrate();
    vibrate();
    EXPECT_EQ(vibrationCount(), before + 2);
}

}  // namespace
}  // namespace engine
