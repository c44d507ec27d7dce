/*
 * Checks that typed preferences behave the same in memory and through their SQLite file. Setters
 * change memory only, and flushIfDirty() or save() carries the changes to the file, with
 * flushCount() telling how many writes took place. Many tests therefore open a second Preferences
 * on the same path to see what is really on disk. Others use SQLite directly to lock the file,
 * plant bad rows or lay out the table differently, and a capturing log sink shows what gets
 * reported.
 */
#include "engine/store/preferences.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cmath>
#include <fstream>
#include <limits>
#include <memory>
#include <string>

#include "engine/log/log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

class PreferencesTest : public ::testing::Test {
  protected:
    // The process id and test name give each test its own folder, even when several test processes
    // run at once.
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir_ =
            fs::temp_directory_path() / ("orrery_prefs_" + std::to_string(::getpid()) + "_" + info->name());
        fs::remove_all(dir_);
        log::addSink(capture_);
    }
    void TearDown() override {
        log::removeSink(capture_);
        // Replacing the current instance flushes and drops it, so this has to come before the
        // folder is removed.
        setPrefs(nullptr);
        fs::remove_all(dir_);
    }

    // A nested folder that does not exist yet, so every test also covers folder creation.
    fs::path dbPath() const { return dir_ / "save" / "prefs.db"; }

    fs::path dir_;
    std::shared_ptr<CaptureSink> capture_ = std::make_shared<CaptureSink>();
};

// Picks values that a careless conversion would change: 0.1f has no exact binary form, denorm_min
// is the smallest positive float, and "withNul" needs its length of 3 spelled out because a plain
// C string would end after the "a".
void fillSample(Preferences& p) {
    p.setInt("int", -42);
    p.setInt("intMax", std::numeric_limits<int>::max());
    p.setFloat("float", 0.1f);
    p.setFloat("floatTiny", std::numeric_limits<float>::denorm_min());
    p.setString("text", "h\xC3\xA9llo, w\xC3\xB6rld");
    p.setString("empty", "");
    p.setString("withNul", std::string("a\0b", 3));
}

// Floats are compared exactly and not within a tolerance, since storing must not round them. For
// "empty", getting "" instead of "default" shows that a stored empty string differs from a missing
// key.
void expectSample(const Preferences& p) {
    EXPECT_EQ(p.getInt("int"), -42);
    EXPECT_EQ(p.getInt("intMax"), std::numeric_limits<int>::max());
    EXPECT_EQ(p.getFloat("float"), 0.1f);
    EXPECT_EQ(p.getFloat("floatTiny"), std::numeric_limits<float>::denorm_min());
    EXPECT_EQ(p.getString("text"), "h\xC3\xA9llo, w\xC3\xB6rld");
    EXPECT_TRUE(p.hasKey("empty"));
    EXPECT_EQ(p.getString("empty", "default"), "");
    EXPECT_EQ(p.getString("withNul"), std::string("a\0b", 3));
}

TEST_F(PreferencesTest, ValuesRoundTripInMemoryAndThroughTheFile) {
    // Built without a path, so this part checks the in-memory behaviour alone.
    Preferences memory;
    fillSample(memory);
    expectSample(memory);

    auto written = Preferences::open(dbPath());
    ASSERT_TRUE(written->persistent());
    fillSample(*written);
    written->flushIfDirty();
    // Opened while the writer is still alive, so the values come from what the flush wrote and not
    // from a save in the destructor.
    expectSample(*Preferences::open(dbPath()));
}

TEST_F(PreferencesTest, AKeyHoldsOneTypeAndOtherTypesReadAsDefault) {
    auto p = Preferences::open(dbPath());
    p->setString("k", "text");
    // Setting an int replaces the string under that key. There is no conversion on reading either:
    // with 7 stored as an int, getFloat gives its default 1.5 and not 7.0.
    p->setInt("k", 7);
    EXPECT_EQ(p->getInt("k"), 7);
    EXPECT_EQ(p->getString("k", "dflt"), "dflt");
    EXPECT_EQ(p->getFloat("k", 1.5f), 1.5f);

    p->setFloat("k", 2.5f);
    EXPECT_EQ(p->getInt("k", -1), -1);
    EXPECT_EQ(p->getFloat("k"), 2.5f);

    EXPECT_FALSE(p->hasKey("missing"));
    EXPECT_EQ(p->getInt("missing", 9), 9);
    // Without a default argument, a missing key reads as 0 or an empty string.
    EXPECT_EQ(p->getFloat("missing"), 0.f);
    EXPECT_EQ(p->getString("missing"), "");

    // The type replacement must reach the file too, not only memory.
    p->flushIfDirty();
    auto reopened = Preferences::open(dbPath());
    EXPECT_EQ(reopened->getFloat("k"), 2.5f);
    EXPECT_EQ(reopened->getInt("k", -1), -1);
}

TEST_F(PreferencesTest, ChangesReachTheFileOnlyWhenFlushed) {
    auto p = Preferences::open(dbPath());
    p->setInt("score", 10);
    // A second instance sees only the file, so the unflushed score must be absent from it.
    EXPECT_FALSE(Preferences::open(dbPath())->hasKey("score"));

    p->flushIfDirty();
    EXPECT_EQ(Preferences::open(dbPath())->getInt("score"), 10);

    p->setInt("score", 11);
    p->save();
    EXPECT_EQ(Preferences::open(dbPath())->getInt("score"), 11);
}

TEST_F(PreferencesTest, DeletionsSurviveAReopen) {
    {
        auto p = Preferences::open(dbPath());
        p->setInt("a", 1);
        p->setInt("b", 2);
        p->setInt("c", 3);
        p->flushIfDirty();
        // "b" is already in the file, so forgetting it in memory is not enough: the next flush has
        // to delete the stored row as well.
        p->deleteKey("b");
        EXPECT_FALSE(p->hasKey("b"));
        p->flushIfDirty();
    }
    {
        auto p = Preferences::open(dbPath());
        EXPECT_TRUE(p->hasKey("a"));
        EXPECT_FALSE(p->hasKey("b"));
        EXPECT_TRUE(p->hasKey("c"));

        // Cleared and written again within one frame: only what came after the clear is kept.
        p->deleteAll();
        EXPECT_FALSE(p->hasKey("a"));
        p->setInt("d", 4);
        p->flushIfDirty();
    }
    // "a" and "c" were on disk before the clear and "d" was set after it, so one flush had to
    // remove the old rows and still keep the new one.
    auto p = Preferences::open(dbPath());
    EXPECT_FALSE(p->hasKey("a"));
    EXPECT_FALSE(p->hasKey("c"));
    EXPECT_EQ(p->getInt("d"), 4);
}

TEST_F(PreferencesTest, NothingIsWrittenUnlessSomethingChanged) {
    auto p = Preferences::open(dbPath());
    p->flushIfDirty();
    // Opening the file, and creating it, does not count as a flush.
    EXPECT_EQ(p->flushCount(), 0u);

    p->setInt("level", 3);
    p->setFloat("volume", 0.5f);
    p->setString("name", "Ada");
    p->flushIfDirty();
    // Three changes go out together in a single write.
    EXPECT_EQ(p->flushCount(), 1u);

    // A per-frame writer of unchanged values, deletes of absent keys and idle frames cost nothing.
    for (int frame = 0; frame < 5; ++frame) {
        p->setInt("level", 3);
        p->setFloat("volume", 0.5f);
        p->setString("name", "Ada");
        p->deleteKey("never-set");
        p->flushIfDirty();
    }
    EXPECT_EQ(p->flushCount(), 1u);
    EXPECT_FALSE(p->dirty());

    // Equal as floats but not the same bits: still a change worth keeping.
    p->setFloat("volume", 0.5f);
    // Only two flushes follow here. Setting volume to 0.5 again changes nothing, the new key
    // "zero" makes the second write, and turning 0 into -0 makes the third, hence the count of 3.
    p->setFloat("zero", 0.f);
    p->flushIfDirty();
    p->setFloat("zero", -0.f);
    EXPECT_TRUE(p->dirty());
    p->flushIfDirty();
    EXPECT_EQ(p->flushCount(), 3u);
    // The default 1 has no sign bit, so a missing key would fail this check as well.
    EXPECT_TRUE(std::signbit(Preferences::open(dbPath())->getFloat("zero", 1.f)));
}

TEST_F(PreferencesTest, KeysAndValuesWithSqlInThemAreStoredLiterally) {
    // Quotes, a comment mark and LIKE wildcards would alter a statement if keys were pasted into
    // it. The empty string is a valid key too.
    const std::string keys[] = {
        "it's", "\"double\"", "x'); DROP TABLE preferences; --", "a' OR '1'='1", "%_*?", "",
    };
    {
        auto p = Preferences::open(dbPath());
        // Each value repeats its key and adds the index, so a mix-up between two keys would show.
        for (size_t i = 0; i < std::size(keys); ++i)
            p->setString(keys[i], keys[i] + " #" + std::to_string(i));
        p->setInt("plain", 5);
        p->flushIfDirty();
    }
    auto p = Preferences::open(dbPath());
    for (size_t i = 0; i < std::size(keys); ++i) {
        EXPECT_EQ(p->getString(keys[i]), keys[i] + " #" + std::to_string(i)) << "key: " << keys[i];
    }
    EXPECT_EQ(p->getInt("plain"), 5);
    // These would exist if a key had been cut off at its quote, as "a' OR '1'='1" would be to "a".
    EXPECT_FALSE(p->hasKey("a"));
    EXPECT_FALSE(p->hasKey("x"));
}

TEST_F(PreferencesTest, OpenFailureLogsAndKeepsWorkingInMemory) {
    fs::create_directories(dir_);
    // A plain file stands where a folder is needed, so the folder for the database cannot be
    // created.
    const fs::path notAFolder = dir_ / "plain-file";
    std::ofstream(notAFolder) << "x";
    // 4096 bytes of 'g' do not begin with the SQLite header, so the file exists but cannot be used
    // as a database.
    const fs::path notADatabase = dir_ / "garbage.db";
    std::ofstream(notADatabase) << std::string(4096, 'g');

    for (const fs::path& path : {notAFolder / "prefs.db", notADatabase}) {
        SCOPED_TRACE(path.string());
        capture_->clear();
        auto p = Preferences::open(path);
        EXPECT_FALSE(p->persistent());
        EXPECT_TRUE(capture_->contains(LogLevel::Error, path.string()));

        p->setInt("n", 1);
        EXPECT_EQ(p->getInt("n"), 1);
        // With no file behind it, a flush has nothing to write. It clears the dirty flag so that
        // later frames do not keep trying, does not count as a write, and leaves the values in
        // memory.
        p->flushIfDirty();
        EXPECT_FALSE(p->dirty());
        EXPECT_EQ(p->flushCount(), 0u);
        EXPECT_EQ(p->getInt("n"), 1);
    }
}

TEST_F(PreferencesTest, AFailedFlushIsLoggedOnceAndRetried) {
    // Opened before the lock is taken, so that the flush is what fails and not the opening.
    auto p = Preferences::open(dbPath());
    p->setInt("coins", 1);

    // Another connection holding the write lock makes our transaction fail at once.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(dbPath().string().c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    p->flushIfDirty();
    // The second attempt fails in the same way but adds no second error; a flush in every frame
    // would otherwise fill the log. The change stays dirty for the next try.
    p->flushIfDirty();
    EXPECT_EQ(capture_->count(LogLevel::Error), 1u);
    EXPECT_TRUE(p->dirty());
    EXPECT_EQ(p->flushCount(), 0u);

    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    // With the lock gone, the same pending change is written without being set again.
    p->flushIfDirty();
    EXPECT_FALSE(p->dirty());
    EXPECT_EQ(p->flushCount(), 1u);
    EXPECT_EQ(Preferences::open(dbPath())->getInt("coins"), 1);
}

TEST_F(PreferencesTest, UnreadableRowsAreSkippedWithAWarning) {
    {
        auto p = Preferences::open(dbPath());
        p->setInt("good", 1);
        p->flushIfDirty();
    }
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(dbPath().string().c_str(), &db), SQLITE_OK);
    // The rows go in through SQLite because the setters could not produce them. The first has a
    // type number that is not accepted, the second a value past 2147483647, the largest 32-bit
    // int, and the third holds text where a number belongs.
    ASSERT_EQ(sqlite3_exec(db,
                           "INSERT INTO preferences VALUES ('badType', 9, 1);"
                           "INSERT INTO preferences VALUES ('tooBig', 0, 99999999999);"
                           "INSERT INTO preferences VALUES ('textAsInt', 0, 'seven');",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);

    // One bad row must not spoil the load: "good" is still read, and each skipped key is named in
    // a warning.
    auto p = Preferences::open(dbPath());
    EXPECT_EQ(p->getInt("good"), 1);
    for (const char* key : {"badType", "tooBig", "textAsInt"}) {
        EXPECT_FALSE(p->hasKey(key)) << key;
        EXPECT_TRUE(capture_->contains(LogLevel::Warning, key)) << key;
    }
}

// A file whose table was laid out by someone else: each layout would change or drop what the app
// writes with no error (a column that turns 7 into 7.0 or "7", a trigger, a unique index, a view).
TEST_F(PreferencesTest, ATableOfAnotherLayoutIsRebuiltAndKeepsWhatIsWritten) {
    // oldKept is false where the row written beforehand cannot be there: the trigger deletes it at
    // once, a view takes no plain INSERT, and a table with two columns rejects three values.
    const struct {
        const char* name;
        const char* sql;
        bool oldKept;  // whether the row written beforehand can still be read
    } layouts[] = {
        {"real value",
         "CREATE TABLE preferences (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value REAL)", true},
        {"text value",
         "CREATE TABLE preferences (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value TEXT)", true},
        {"no key", "CREATE TABLE preferences (key, type, value)", true},
        {"trigger",
         "CREATE TABLE preferences (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value);"
         "CREATE TRIGGER drop_new AFTER INSERT ON preferences BEGIN DELETE FROM preferences WHERE key = "
         "new.key; END",
         false},
        {"unique type",
         "CREATE TABLE preferences (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value);"
         "CREATE UNIQUE INDEX one_per_type ON preferences (type)",
         true},
        {"case-blind key",
         "CREATE TABLE preferences (key TEXT PRIMARY KEY NOT NULL COLLATE NOCASE, type INTEGER NOT NULL, "
         "value)",
         true},
        {"view",
         "CREATE TABLE elsewhere (key, type, value); CREATE VIEW preferences AS SELECT * FROM elsewhere",
         false},
        {"no columns of ours", "CREATE TABLE preferences (a, b)", false},
    };
    for (const auto& layout : layouts) {
        SCOPED_TRACE(layout.name);
        fs::remove_all(dir_);
        // SQLite creates a missing file but not a missing folder, so the test makes the folder
        // itself.
        fs::create_directories(dbPath().parent_path());
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(dbPath().string().c_str(), &db), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(db, layout.sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
        if (layout.oldKept) {
            // A row of type 2 is one that getString reads, so "before" should come back as a
            // string after the rebuild.
            ASSERT_EQ(sqlite3_exec(db, "INSERT INTO preferences VALUES ('old', 2, 'before')", nullptr,
                                   nullptr, nullptr),
                      SQLITE_OK);
        }
        sqlite3_close(db);
        capture_->clear();

        {
            auto p = Preferences::open(dbPath());
            ASSERT_TRUE(p->persistent());
            EXPECT_TRUE(capture_->contains(LogLevel::Warning, "another layout"));
            if (layout.oldKept) {
                EXPECT_EQ(p->getString("old"), "before");
            }
            // These values target the layouts above: 7 would change in a REAL or TEXT column,
            // "text" and "Text" would collide under a case-blind key, and two strings would
            // collide under an index that allows one row per type.
            p->setInt("count", 7);
            p->setString("text", "kept");
            p->setString("Text", "other");
            p->setFloat("ratio", 0.5f);
            p->save();
            // Rebuilding the table on opening is not counted; only the save is.
            EXPECT_EQ(p->flushCount(), 1u);
        }
        // Cleared so that the warning from the first open cannot hide whether the second one warns
        // again.
        capture_->clear();
        auto again = Preferences::open(dbPath());
        EXPECT_EQ(again->getInt("count"), 7);
        EXPECT_EQ(again->getString("text"), "kept");
        EXPECT_EQ(again->getString("Text"), "other");
        EXPECT_EQ(again->getFloat("ratio"), 0.5f);
        if (layout.oldKept) {
            EXPECT_EQ(again->getString("old"), "before");
        }
        EXPECT_EQ(capture_->count(LogLevel::Warning), 0u) << "rebuilt once, not at every open";
    }
}

TEST_F(PreferencesTest, CurrentInstanceCanBeSwapped) {
    // Before anything is installed, prefs() is a working memory-only instance.
    prefs().setInt("memoryOnly", 1);
    setPrefs(Preferences::open(dbPath()));
    EXPECT_TRUE(prefs().persistent());
    // Values set before the swap stay with the old instance and are not copied to the new one.
    EXPECT_FALSE(prefs().hasKey("memoryOnly"));

    // Replacing the installed instance flushes what it still held.
    prefs().setInt("kept", 2);
    setPrefs(nullptr);
    EXPECT_FALSE(prefs().persistent());
    EXPECT_FALSE(prefs().hasKey("kept"));
    // Nothing called save() or flushIfDirty() after "kept" was set, so finding it in the file
    // proves that the swap wrote it.
    EXPECT_EQ(Preferences::open(dbPath())->getInt("kept"), 2);
}

}  // namespace
}  // namespace engine
