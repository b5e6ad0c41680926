/*
 * Tests the process-wide settings of Device and the message box, which hands its title and text to
 * the recorder and to an optional handler. Both keep static state, so the fixture puts back the
 * language, the accelerometer switch and the handler after each test. The recorder is the witness:
 * the tests count message box events and log lines in it.
 */
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "plat/storage/Device.h"
#include "plat/storage/MessageBox.h"

namespace plat {
namespace {

class DeviceAndMessageBoxTest : public test::QuietTest {
protected:
    // The message box test installs a handler that captures a local vector by reference, so the
    // handler must not outlive that test. The base class comes last and clears whatever these
    // resets may have recorded.
    void TearDown() override {
        Device::setLanguageCode("");
        Device::setAccelerometerEnabled(false);
        MessageBox::setHandler(nullptr);
        QuietTest::TearDown();
    }
};

TEST_F(DeviceAndMessageBoxTest, AMessageBoxIsRecordedAndHandedToTheHandler) {
    MessageBox::show("AdColony ad Available", "AdColony ad Available");  // no handler: only recorded
    std::vector<std::pair<std::string, std::string>> shown;
    MessageBox::setHandler([&](const std::string& title, const std::string& text) { shown.emplace_back(title, text); });
    MessageBox::show("Title", "AdColony Video Compelte");

    auto boxes = Recorder::instance().eventsOf("messagebox");
    ASSERT_EQ(boxes.size(), 2u);
    // Comparing the whole line pins the order of the fields as well as their values.
    EXPECT_EQ(boxes[0].toJsonLine(),
              "{\"f\":0,\"t\":0.000,\"k\":\"messagebox\",\"title\":\"AdColony ad Available\","
              "\"text\":\"AdColony ad Available\"}");
    EXPECT_EQ(boxes[1].get("title"), Value("Title"));
    EXPECT_EQ(boxes[1].get("text"), Value("AdColony Video Compelte"));
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0], std::make_pair(std::string("Title"), std::string("AdColony Video Compelte")));
}

TEST_F(DeviceAndMessageBoxTest, TheLanguageCodeIsTwoLowerCaseLettersOrEmpty) {
    EXPECT_EQ(Device::getLanguageCode(), "");
    struct Case {
        const char* given;
        const char* stored;
        bool logged;
    };
    // "FR" is folded to lower case. Three letters, a digit or a full locale name are refused,
    // which leaves the code empty and logs one line; an empty code is a valid setting and logs
    // nothing.
    const Case cases[] = {
        {"hr", "hr", false}, {"FR", "fr", false}, {"", "", false},
        {"fil", "", true},   {"e1", "", true},    {"fr_FR", "", true},
    };
    for (const auto& c : cases) {
        Recorder::instance().clear();
        Device::setLanguageCode(c.given);
        EXPECT_EQ(Device::getLanguageCode(), c.stored) << c.given;
        EXPECT_EQ(test::logsTagged("storage").size(), c.logged ? 1u : 0u) << c.given;
    }
}

TEST_F(DeviceAndMessageBoxTest, TheLanguageOfALocaleName) {
    // The language is what stands before '_' or '.', so "fr_FR.UTF-8" gives "fr"; "C" and "POSIX"
    // name no language.
    const std::pair<const char*, const char*> cases[] = {
        {"fr_FR.UTF-8", "fr"}, {"de.UTF-8", "de"}, {"th_TH", "th"}, {"C", ""},
        {"POSIX", ""},         {"C.UTF-8", ""},    {"", ""},        {"en", "en"},
    };
    for (const auto& [locale, lang] : cases) EXPECT_EQ(Device::languageFromLocale(locale), lang) << locale;
}

TEST_F(DeviceAndMessageBoxTest, TheAccelerometerSwitch) {
    EXPECT_FALSE(Device::isAccelerometerEnabled());
    Device::setAccelerometerEnabled(true);
    EXPECT_TRUE(Device::isAccelerometerEnabled());
    Device::setAccelerometerInterval(0.05f);
    EXPECT_FLOAT_EQ(Device::getAccelerometerInterval(), 0.05f);
    Device::setAccelerometerInterval(-1.f);  // ignored
    EXPECT_FLOAT_EQ(Device::getAccelerometerInterval(), 0.05f);
    // TearDown does not touch the interval, so the test sets it again itself.
    Device::setAccelerometerInterval(1.f / 60.f);
}

}  // namespace
}  // namespace plat
