/*
 * Tests the property list reader on a data file, on short documents written inline and on broken
 * input. parse() turns text into a Value and explains a refusal through its second argument
 * without logging, while readDictionary() logs one line and falls back to an empty map. Nesting is
 * limited to 512 levels, and one test runs a document of that depth on a thread with a small
 * stack. The fixture points FileUtils at the data folder first and at a scratch folder second.
 */
#include "plat/storage/PlistReader.h"

#include <gtest/gtest.h>

#include <pthread.h>

#include <cmath>
#include <functional>

#include "TestSupport.h"
#include "plat/storage/FileUtils.h"

namespace plat {
namespace {

// Joined by the compiler, so the macro must expand to a string literal.
const std::string kData = VELMORIN_TEST_DATA "/storage/";
#ifndef SMALL_STACK
// The build may define another size; the default is 131072 bytes.
#define SMALL_STACK (128 * 1024)
#endif
constexpr size_t kSmallStack = SMALL_STACK;

class PlistReaderTest : public test::QuietTest {
protected:
    void SetUp() override {
        QuietTest::SetUp();
        FileUtils::getInstance()->reset();
        // The data folder is searched first, so a scratch file with the name of a data file would
        // not be seen.
        FileUtils::getInstance()->setAssetRoots({kData, dir_.path()});
    }
    void TearDown() override {
        FileUtils::getInstance()->reset();
        QuietTest::TearDown();
    }
    test::TempDir dir_;
};

TEST_F(PlistReaderTest, ReadsEveryValueKind) {
    Value root = PlistReader::readFile("all_kinds.plist");
    ASSERT_EQ(root.getType(), Value::Type::MAP);
    const ValueMap& m = root.asMap();
    EXPECT_EQ(m.size(), 16u);
    EXPECT_EQ(m.at("string"), Value("Tom & Jerry <3 \xe2\x98\xba"));
    EXPECT_EQ(m.at("cdata"), Value("a <b> & c"));
    EXPECT_EQ(m.at("spaces"), Value("  "));
    EXPECT_EQ(m.at("empty string"), Value(""));
    EXPECT_EQ(m.at("integer"), Value(-42));
    // This is 2^53 + 1, which a double cannot hold: a detour through floating point would give
    // 9007199254740992.
    EXPECT_EQ(m.at("big integer").asInt64(), 9007199254740993LL);
    EXPECT_EQ(m.at("empty integer"), Value(0));
    EXPECT_EQ(m.at("real"), Value(0.91));
    EXPECT_EQ(m.at("exponent"), Value(-2500.0));
    EXPECT_TRUE(std::isinf(m.at("infinity").asDouble()));
    EXPECT_EQ(m.at("yes"), Value(true));
    EXPECT_EQ(m.at("no"), Value(false));
    ASSERT_EQ(m.at("data").getType(), Value::Type::DATA);
    const std::string hello = "Hello, world!";
    EXPECT_EQ(m.at("data").asData(), std::vector<uint8_t>(hello.begin(), hello.end()));
    EXPECT_EQ(m.at("date"), Value::date("2014-03-07T12:30:00Z"));
    EXPECT_EQ(m.at("empty dict"), Value(ValueMap{}));

    const ValueVector& arr = m.at("array").asVector();
    ASSERT_EQ(arr.size(), 4u);
    EXPECT_EQ(arr[0], Value("one"));
    EXPECT_EQ(arr[1], Value(2));
    EXPECT_EQ(arr[2], Value(ValueVector{}));
    EXPECT_EQ(arr[3].asMap().at("inner"), Value(3.0));
    EXPECT_TRUE(test::logsTagged("storage").empty());
}

TEST_F(PlistReaderTest, SmallDocumentsParseAsWritten) {
    struct Case {
        const char* xml;
        Value expected;
    };
    // Some results are less obvious: of two equal keys the later value wins, an integer element
    // holding "1.5" gives a double, spaces around a number are ignored, and CR LF inside a string
    // becomes a single LF.
    const Case cases[] = {
        {"<plist><string>bare</string></plist>", Value("bare")},
        {"<dict><key>no plist wrapper</key><true/></dict>", Value(ValueMap{{"no plist wrapper", Value(true)}})},
        {"<plist><dict><key>a</key><integer>1</integer><key>a</key><integer>2</integer></dict></plist>",
         Value(ValueMap{{"a", Value(2)}})},
        {"<plist><integer> +7 </integer></plist>", Value(7)},
        {"<plist><integer>1.5</integer></plist>", Value(1.5)},
        {"<plist><real></real></plist>", Value(0.0)},
        {"<plist><real>1e-3</real></plist>", Value(1e-3)},
        {"<plist><array><!-- c --><string>x</string><?pi?></array></plist>", Value(ValueVector{Value("x")})},
        {"<?xml version=\"1.0\"?>\r\n<plist>\r\n<dict>\r\n<key>k</key>\r\n<string>a\r\nb</string>\r\n</dict>\r\n</plist>",
         Value(ValueMap{{"k", Value("a\nb")}})},
        {"<plist><data></data></plist>", Value::data({})},
    };
    for (const auto& c : cases) {
        std::string why;
        Value v = PlistReader::parse(c.xml, &why);
        EXPECT_EQ(v, c.expected) << c.xml << " " << why << " -> " << v.toJson();
    }
}

TEST_F(PlistReaderTest, MalformedDocumentsGiveNothing) {
    std::string deep = "<plist>";
    // 600 arrays are well past the limit of 512, so this document is refused although its tags
    // match.
    for (int i = 0; i < 600; ++i) deep += "<array>";
    for (int i = 0; i < 600; ++i) deep += "</array>";
    deep += "</plist>";
    // Among the less obvious ones, 99999999999999999999 does not fit in 64 bits, and two values
    // side by side in the plist element are refused rather than reduced to one.
    const std::string cases[] = {
        "",
        "not xml at all",
        "<plist><dict><key>a</key><string>x</dict></plist>",
        "<plist><dict><key>a</key></dict></plist>",
        "<plist><dict><string>value without key</string></dict></plist>",
        "<plist><dict>text<key>a</key><true/></dict></plist>",
        "<plist><array>loose text</array></plist>",
        "<plist><integer>12abc</integer></plist>",
        "<plist><integer>99999999999999999999</integer></plist>",
        "<plist><real>zero</real></plist>",
        "<plist><data>@@@@</data></plist>",
        "<plist><string><b/></string></plist>",
        "<plist><true>yes</true></plist>",
        "<plist><colour>red</colour></plist>",
        "<plist><string>a</string><string>b</string></plist>",
        "<plist></plist>",
        deep,
    };
    for (const auto& xml : cases) {
        std::string why;
        Value v = PlistReader::parse(xml, &why);
        // The nested document is about 9000 characters long, so the message shows just its start.
        EXPECT_TRUE(v.isNull()) << xml.substr(0, 80) << " -> " << v.toJson();
        EXPECT_FALSE(why.empty()) << xml.substr(0, 80);
    }
    EXPECT_TRUE(test::logsTagged("storage").empty()) << "parse() itself never logs";
}

TEST_F(PlistReaderTest, NestingUpToTheLimitIsFine) {
    std::string xml = "<plist>";
    for (int i = 0; i < 500; ++i) xml += "<array>";
    for (int i = 0; i < 500; ++i) xml += "</array>";
    xml += "</plist>";
    EXPECT_EQ(PlistReader::parse(xml).getType(), Value::Type::VECTOR);
}

// Runs `fn` on a thread with a stack of `bytes`, as small as a host's VM may
// give the game's thread.
void onSmallStack(size_t bytes, const std::function<void()>& fn) {
    pthread_attr_t attr;
    // A failed ASSERT leaves this helper but not its caller. The test then carries on with
    // `levels` still at 0 and fails there as well.
    ASSERT_EQ(pthread_attr_init(&attr), 0);
    ASSERT_EQ(pthread_attr_setstacksize(&attr, bytes), 0);
    pthread_t thread;
    // A lambda without captures converts to the plain function pointer that pthread_create takes,
    // so `fn` has to travel through the void pointer.
    auto body = [](void* p) -> void* {
        (*static_cast<const std::function<void()>*>(p))();
        return nullptr;
    };
    ASSERT_EQ(pthread_create(&thread, &attr, body, const_cast<std::function<void()>*>(&fn)), 0);
    // The thread uses `fn` and the caller's locals by address, so the helper must wait here before
    // it returns. The join also makes what the thread wrote visible to the caller.
    pthread_join(thread, nullptr);
    pthread_attr_destroy(&attr);
}

TEST_F(PlistReaderTest, NestingAtTheLimitNeedsNoDeepStack) {
    // Dictionaries and arrays in turn, as deep as the reader accepts.
    std::string open, close;
    // The loop opens containers at depths 0 to 511. Closing tags are put in front of the earlier
    // ones, so that they come out in reverse order.
    for (int depth = 0; depth < 512; ++depth) {  // and the leaf at depth 512
        if (depth % 2 == 0) {
            open += "<dict><key>k</key>";
            close = "</dict>" + close;
        } else {
            // The string ahead of the nested element makes the child the last entry, which is why
            // the walk below follows back().
            open += "<array><string>x</string>";
            close = "</array>" + close;
        }
    }
    const std::string xml = "<plist>" + open + "<true/>" + close + "</plist>";
    // One more array around the same content moves the leaf from depth 512 to 513.
    const std::string tooDeep = "<plist><array>" + open + "<true/>" + close + "</array></plist>";
    int levels = 0;
    std::string why;
    onSmallStack(kSmallStack, [&] {
        // The value also goes out of scope on this thread, so freeing the nested containers has to
        // fit in the small stack as well.
        Value v = PlistReader::parse(xml);
        // Walks down in a loop, since recursion here would use up the stack under test. It counts
        // one level per container and stops at the boolean leaf.
        for (const Value* at = &v; at->getType() == Value::Type::MAP || at->getType() == Value::Type::VECTOR;
             ++levels) {
            at = at->getType() == Value::Type::MAP ? &at->asMap().at("k") : &at->asVector().back();
        }
        PlistReader::parse(tooDeep, &why);
    });
    EXPECT_EQ(levels, 512);
    EXPECT_EQ(why, "nested deeper than 512");
}

TEST_F(PlistReaderTest, AMissingOrMalformedFileGivesAnEmptyDictionaryAndOneLogLine) {
    test::writeFile(dir_ / "broken.plist", "<plist><dict><key>Bath</key></dict>");
    // Well-formed, but its root is not a dictionary, so readDictionary() treats it like a broken
    // file.
    test::writeFile(dir_ / "array.plist", "<plist><array/></plist>");
    for (const char* name : {"missing.plist", "broken.plist", "array.plist"}) {
        Recorder::instance().clear();
        EXPECT_TRUE(PlistReader::readDictionary(name).empty()) << name;
        EXPECT_EQ(test::logsTagged("storage").size(), 1u) << name;
    }
    Recorder::instance().clear();
    // The same file is valid when it is read as a list, so no line is logged.
    EXPECT_TRUE(FileUtils::getInstance()->getValueVectorFromFile("array.plist").empty());
    EXPECT_TRUE(test::logsTagged("storage").empty()) << "an empty array is a valid array";
    EXPECT_EQ(FileUtils::getInstance()->getValueMapFromFile("all_kinds.plist").size(), 16u);
}

}  // namespace
}  // namespace plat
