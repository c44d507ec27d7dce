/*
 * Tests how Preferences copes when another connection has its database file locked. Holder plays
 * the other program with an exclusive SQLite transaction, and the fixture first stores "old" and
 * "other" so that there is something to be kept from reading. Preferences::open waits up to the
 * given time. After that it works in memory, and a later flush tries the file again and merges
 * this session's changes with the stored values.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "engine/log/log.h"
#include "engine/store/preferences.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// A second program holding the preferences file: an exclusive transaction keeps readers out.
class Holder {
  public:
    explicit Holder(const fs::path& path) {
        EXPECT_EQ(sqlite3_open(path.string().c_str(), &db_), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(db_, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    }
    ~Holder() {
        release();
        sqlite3_close(db_);
    }
    // May be called more than once. The destructor calls it too, and held_ keeps that second call
    // from sending a COMMIT with no transaction open.
    void release() {
        if (held_) sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
        held_ = false;
    }

  private:
    sqlite3* db_ = nullptr;
    bool held_ = true;
};

class LockedPreferences : public ::testing::Test {
  protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir_ = fs::temp_directory_path() /
               ("orrery_prefs_lock_" + std::to_string(::getpid()) + "_" + info->name());
        fs::remove_all(dir_);
        auto p = Preferences::open(path());
        p->setInt("old", 1);
        p->setString("other", "stored");
        p->save();
        // Added after the stored values are written, so the tests see only messages from their own
        // opens.
        log::addSink(capture_);
    }
    void TearDown() override {
        log::removeSink(capture_);
        fs::remove_all(dir_);
    }
    fs::path path() const { return dir_ / "prefs.db"; }

    fs::path dir_;
    std::shared_ptr<CaptureSink> capture_ = std::make_shared<CaptureSink>();
};

TEST_F(LockedPreferences, OpeningWaitsForALockThatIsSoonReleased) {
    auto holder = std::make_unique<Holder>(path());
    // open() blocks this thread while it waits, so the lock has to be released from another one.
    // The 100 ms hold is far below the 30 s limit, which leaves room for a slow machine.
    std::thread releaser([&] {
        std::this_thread::sleep_for(100ms);
        holder->release();
    });
    auto p = Preferences::open(path(), 30s);
    releaser.join();
    EXPECT_TRUE(p->persistent());
    EXPECT_EQ(p->getInt("old"), 1);
    // A lock that goes away within the wait is not worth a message.
    EXPECT_FALSE(capture_->contains("locked"));
}

TEST_F(LockedPreferences, ALockHeldPastTheWaitKeepsChangesUntilALaterFlushSavesThem) {
    Holder holder(path());
    auto p = Preferences::open(path(), 50ms);
    EXPECT_FALSE(p->persistent());
    EXPECT_TRUE(capture_->contains(LogLevel::Warning, "is locked by another program"));
    EXPECT_TRUE(capture_->contains(path().string()));
    p->setInt("new", 2);
    p->setString("other", "mine");
    p->flushIfDirty();
    EXPECT_FALSE(p->persistent());
    EXPECT_TRUE(p->dirty()) << "kept for a later flush";
    EXPECT_EQ(p->getInt("old", -1), -1) << "the file has not been read";

    holder.release();
    // This flush opens the file, reads it and writes the pending changes. "old" comes in from disk
    // as 1, while "other" keeps "mine" over the stored "stored".
    p->flushIfDirty();
    EXPECT_TRUE(p->persistent());
    EXPECT_FALSE(p->dirty());
    EXPECT_TRUE(capture_->contains(LogLevel::Info, "is free again"));
    EXPECT_EQ(p->getInt("old"), 1) << "stored values join once the file opens";
    EXPECT_EQ(p->getString("other"), "mine") << "this session's change wins";

    auto reopened = Preferences::open(path());
    EXPECT_EQ(reopened->getInt("new"), 2);
    EXPECT_EQ(reopened->getInt("old"), 1);
    EXPECT_EQ(reopened->getString("other"), "mine");
}

TEST_F(LockedPreferences, ADeleteAllWhileLockedClearsTheFileOnceItOpens) {
    Holder holder(path());
    auto p = Preferences::open(path(), 10ms);
    // Nothing can be deleted yet, so the clear has to be remembered. When the file opens, its old
    // rows are dropped instead of merged, and only "fresh" remains.
    p->deleteAll();
    p->setInt("fresh", 3);
    holder.release();
    p->flushIfDirty();
    ASSERT_TRUE(p->persistent());
    EXPECT_FALSE(p->hasKey("old"));
    auto reopened = Preferences::open(path());
    EXPECT_FALSE(reopened->hasKey("old"));
    EXPECT_EQ(reopened->getInt("fresh"), 3);
}

TEST_F(LockedPreferences, ALockHeldToTheEndLosesTheChangesWithAnError) {
    {
        Holder holder(path());
        auto p = Preferences::open(path(), 10ms);
        p->setInt("lost", 1);
        // Destroys the preferences while the lock is still held, so the last chance to save fails.
        // The loss is logged as an error and the file keeps its former content.
        p.reset();
        EXPECT_TRUE(capture_->contains(LogLevel::Error, "stayed locked"));
    }
    auto reopened = Preferences::open(path());
    EXPECT_FALSE(reopened->hasKey("lost"));
    EXPECT_EQ(reopened->getInt("old"), 1);
}

}  // namespace
}  // namespace engine
