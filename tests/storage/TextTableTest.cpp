/*
 * Tests Dictionary, Array and String as they are loaded from property lists and read by key and
 * index. These objects are reference counted: the autorelease pool holds new ones until it is
 * drained, and containers add a count of their own. The fixture compares the number of live
 * objects before and after each test, so a missing release fails the test that caused it.
 * FileUtils is pointed at the data folder for the lookups.
 */
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "plat/core/AutoreleasePool.h"
#include "plat/storage/Array.h"
#include "plat/storage/Dictionary.h"
#include "plat/storage/FileUtils.h"
#include "plat/storage/String.h"

namespace plat {
namespace {

class TextTableTest : public test::QuietTest {
protected:
    void SetUp() override {
        QuietTest::SetUp();
        // Objects still waiting in the pool from earlier code would be counted in the baseline and
        // freed later, which would upset the comparison in TearDown.
        AutoreleasePool::current().drain();
        baseline_ = Ref::liveCount();
        FileUtils::getInstance()->reset();
        FileUtils::getInstance()->setAssetRoots({VELMORIN_TEST_DATA "/storage"});
    }
    void TearDown() override {
        // The drain has to come before the count, because objects created in the test are alive
        // until then.
        AutoreleasePool::current().drain();
        EXPECT_EQ(Ref::liveCount(), baseline_) << "objects leaked";
        FileUtils::getInstance()->reset();
        QuietTest::TearDown();
    }

    // The lookup as the game writes it.
    static const char* lookup(Dictionary* table, const std::string& key, int id) {
        // dynamic_cast turns a null pointer into null, so an unknown key and a value of another
        // type both end in nullptr. The returned text belongs to the String in the table and lasts
        // no longer than that object.
        auto* row = dynamic_cast<Array*>(table->objectForKey(key));
        if (!row) return nullptr;
        auto* text = dynamic_cast<String*>(row->getObjectAtIndex(id));
        return text ? text->getCString() : nullptr;
    }

    long baseline_ = 0;
};

TEST_F(TextTableTest, TheTableIsADictionaryOfStringArrays) {
    Dictionary* table = Dictionary::createWithContentsOfFile("MultiLanguage.plist");
    ASSERT_NE(table, nullptr);
    // The pool is drained halfway through this test and would free the table. The matching
    // release() is at the end; without it the leak check in TearDown would fail.
    table->retain();
    EXPECT_EQ(table->count(), 3);
    EXPECT_EQ(table->allKeys(), (std::vector<std::string>{"Bath", "Level Completed", "Night View"}));

    auto* row = dynamic_cast<Array*>(table->objectForKey("Level Completed"));
    ASSERT_NE(row, nullptr);
    // Valid ids therefore run from 0 to 54, and the last case below uses the upper end.
    EXPECT_EQ(row->count(), 55);
    struct Case {
        const char* key;
        int id;
        const char* text;
    };
    const Case cases[] = {
        {"Bath", 19, "Le bain d'Tovik"},
        {"Bath", 41, "\xd0\x92\xd0\xb0\xd0\xbd\xd0\xbd\xd0\xb0"},
        {"Bath", 13, "Bath [en]"},
        {"Level Completed", 0, "Level Completed [ad]"},
        {"Night View", 54, "Night View [zh]"},
    };
    for (const auto& c : cases) {
        const char* s = lookup(table, c.key, c.id);
        ASSERT_NE(s, nullptr) << c.key << " " << c.id;
        EXPECT_STREQ(s, c.text);
    }

    // Pointers into the table stay valid across frames while it is retained.
    const char* kept = lookup(table, "Bath", 19);
    // Drops the pool's hold on everything created so far. `kept` stays readable because the
    // retained table holds the row, and the row holds the string.
    AutoreleasePool::current().drain();
    EXPECT_STREQ(kept, "Le bain d'Tovik");
    EXPECT_STREQ(lookup(table, "Bath", 19), kept);

    EXPECT_EQ(table->objectForKey("Sleeping"), nullptr);
    table->release();
}

TEST_F(TextTableTest, AMissingOrMalformedFileGivesAnEmptyDictionary) {
    // The second name uses a file as if it were a folder, and the third leaves the root and comes
    // back to a file that does not exist.
    for (const char* name : {"missing.plist", "all_kinds.plist/not", "../storage/none.plist"}) {
        Recorder::instance().clear();
        Dictionary* table = Dictionary::createWithContentsOfFile(name);
        ASSERT_NE(table, nullptr) << name;
        EXPECT_EQ(table->count(), 0) << name;
        EXPECT_EQ(test::logsTagged("storage").size(), 1u) << name;
    }
    Recorder::instance().clear();
    // A null name still yields an empty dictionary, so callers need no null check, but it logs two
    // lines.
    Dictionary* table = Dictionary::createWithContentsOfFile(nullptr);
    EXPECT_EQ(table->count(), 0);
    EXPECT_EQ(Recorder::instance().eventsOf("log").size(), 2u) << "the assertion report";
}

TEST_F(TextTableTest, AnIndexPastTheRowIsReportedAndGivesNull) {
    Dictionary* table = Dictionary::createWithContentsOfFile("MultiLanguage.plist");
    auto* row = dynamic_cast<Array*>(table->objectForKey("Bath"));
    ASSERT_NE(row, nullptr);
    // Drops anything logged while loading, so the count below covers the two bad calls alone.
    Recorder::instance().clear();
    // 55 is the first index past the end of the row.
    EXPECT_EQ(row->getObjectAtIndex(55), nullptr);
    EXPECT_EQ(row->getObjectAtIndex(-1), nullptr);
    auto logs = Recorder::instance().eventsOf("log");
    // Two lines for each bad index: the assertion text first, then a line of priority "E".
    ASSERT_EQ(logs.size(), 4u);
    EXPECT_EQ(logs[0].get("text"), Value("Assert failed: index out of range in getObjectAtIndex()"));
    EXPECT_EQ(logs[1].get("prio"), Value("E"));
}

TEST_F(TextTableTest, OtherPlistValuesBecomeStringsOfTheirText) {
    Dictionary* dict = Dictionary::createWithContentsOfFile("all_kinds.plist");
    struct Case {
        const char* key;
        const char* text;
    };
    // Scalars are kept as their text: the boolean becomes "true" and the data element its decoded
    // bytes.
    const Case cases[] = {
        {"integer", "-42"}, {"real", "0.91"},   {"yes", "true"},
        {"no", "false"},    {"data", "Hello, world!"}, {"date", "2014-03-07T12:30:00Z"},
    };
    for (const auto& c : cases) {
        auto* s = dynamic_cast<String*>(dict->objectForKey(c.key));
        ASSERT_NE(s, nullptr) << c.key;
        EXPECT_EQ(s->getString(), c.text) << c.key;
    }
    auto* s = dynamic_cast<String*>(dict->objectForKey("integer"));
    EXPECT_EQ(s->intValue(), -42);
    EXPECT_TRUE(dynamic_cast<String*>(dict->objectForKey("yes"))->boolValue());
    auto* arr = dynamic_cast<Array*>(dict->objectForKey("array"));
    ASSERT_NE(arr, nullptr);
    // Nested containers stay containers and are not turned into text.
    EXPECT_NE(dynamic_cast<Dictionary*>(arr->getObjectAtIndex(3)), nullptr);
    EXPECT_NE(dynamic_cast<Dictionary*>(dict->objectForKey("empty dict")), nullptr);
}

TEST_F(TextTableTest, ContainersRetainWhatTheyHoldAndReleaseItAgain) {
    Array* arr = Array::create();
    String* s = String::create("x");
    arr->addObject(s);
    arr->addObject(nullptr);  // reported, ignored
    EXPECT_EQ(arr->count(), 1);
    // One count belongs to the pool and one to the array.
    EXPECT_EQ(s->getReferenceCount(), 2u);
    Dictionary* dict = Dictionary::create();
    dict->setObject(arr, "row");
    dict->setObject(String::create("replaced"), "row2");
    // Replacing a value must release the old string; otherwise it would outlive the test and be
    // counted as a leak.
    dict->setObject(String::create("new"), "row2");
    EXPECT_EQ(dict->count(), 2);
    EXPECT_EQ(dynamic_cast<String*>(dict->objectForKey("row2"))->getString(), "new");
    arr->removeObjectAtIndex(0);
    // The array has let go, and the pool's count keeps `s` valid until the drain.
    EXPECT_EQ(s->getReferenceCount(), 1u);
    dict->removeObjectForKey("row");
    // TearDown drains the pool and checks that everything is gone.
}

}  // namespace
}  // namespace plat
