// Language ids, the language rule and the text lookup.
#include <cctype>
#include <cstring>
#include <map>
#include <string>

#include "MultiLanguage.h"
#include "ShellTestSupport.h"
#include "plat/storage/Array.h"
#include "plat/storage/Dictionary.h"
#include "plat/storage/String.h"

namespace shelltest {
namespace {

using plat::Value;

// Checks how a text key becomes a text: a language id is chosen first, then used as the index into
// the key's row of the table held by the global towerPositions. The id comes from a pick in the
// store when it is usable, otherwise from the device's code, and 13 (English) is the last resort.
// Each test sets the device, store and table first, then looks a key up; LanguageID is read
// afterwards because the lookup itself updates it.
class LanguageTest : public GameTest {
protected:
    // The placeholder table: element id of "Bath" is "Bath [<code>]", English plain
    // "Bath", the languages the popup offers real words.
    void loadPackTable() {
        towerPositions = plat::Dictionary::createWithContentsOfFile("MultiLanguage.plist");
        towerPositions->retain();
        ASSERT_EQ(towerPositions->count(), 7);
    }
    // A table with one short row (`size` texts "t0", "t1", ...).
    void loadShortTable(const std::string& key, int size) {
        towerPositions = plat::Dictionary::create();
        towerPositions->retain();
        plat::Array* row = plat::Array::create();
        // A text's position is the language id it serves, so "t13" is the English one: 20 texts
        // include it, 5 texts do not.
        for (int i = 0; i < size; ++i) row->addObject(plat::String::create("t" + std::to_string(i)));
        towerPositions->setObject(row, key);
    }
    // Both values matter: the id counts only while IsLocalAppLanguage is true.
    void pick(int id) {
        ASSERT_TRUE(store()->presetValue("IsLocalAppLanguage", Value(true)));
        ASSERT_TRUE(store()->presetValue("MyMultiLanguageID", Value(id)));
    }
};

TEST_F(LanguageTest, CodeTableAndSelectableIds) {
    ASSERT_EQ(kLanguageCodes.size(), 55u);
    for (size_t i = 0; i < kLanguageCodes.size(); ++i) {
        const char* c = kLanguageCodes[i];
        ASSERT_EQ(std::strlen(c), 2u) << i;
        EXPECT_TRUE(std::islower(static_cast<unsigned char>(c[0])) && std::islower(static_cast<unsigned char>(c[1])));
        if (i > 0) {
            // Strictly less, so the check rules out duplicate codes as well as a wrong order.
            EXPECT_LT(std::strcmp(kLanguageCodes[i - 1], c), 0) << "alphabetical at " << i;
        }
    }
    EXPECT_STREQ(kLanguageCodes[13], "en");
    // The order is that of the buttons, not of the ids: button 0 gives 54, which is "zh", and
    // button 10 gives 13, which is "en".
    EXPECT_EQ(kSelectableLanguageIds, (std::array<int, 11>{54, 19, 10, 15, 41, 29, 26, 34, 2, 21, 13}));
    const char* selectable[] = {"zh", "fr", "de", "es", "ru", "ko", "ja", "nl", "ar", "hi", "en"};
    for (size_t b = 0; b < kSelectableLanguageIds.size(); ++b)
        EXPECT_STREQ(kLanguageCodes[kSelectableLanguageIds[b]], selectable[b]) << "button " << b;
}

// Covers the first and last entries (0 and 54), codes in between, and the fallback to 13 for codes
// the table lacks.
TEST_F(LanguageTest, DeviceLanguageMapsThroughTheTable) {
    const struct {
        const char* code;
        int id;
    } cases[] = {
        {"hr", 22}, {"lv", 31}, {"th", 49}, {"ad", 0}, {"zh", 54}, {"fr", 19}, {"en", 13},
        {"xx", 13},  // not in the table
        {"", 13},    // unknown
        {"em", 12}, {"px", 39},
    };
    for (const auto& c : cases) {
        plat::Device::setLanguageCode(c.code);
        EXPECT_EQ(app_->getCurrentLanguageID(), c.id) << c.code;
        EXPECT_EQ(languageIdForCode(c.code), c.id) << c.code;
    }
    EXPECT_EQ(languageIdForCode("EN"), 13) << "exact comparison";
    EXPECT_EQ(languageIdForCode("hr "), 13);
    // The loop left the device at "px"; the application hands back the device's code as it is.
    EXPECT_EQ(app_->getCurrentLanguageCode(), plat::Device::getLanguageCode());
}

// The device is asked again at each lookup, with no id cached from the one before. Unknown "xx"
// becomes 13, whose text is the plain word without a bracketed code.
TEST_F(LanguageTest, LookupFollowsTheDeviceAndLanguageIdFollowsIt) {
    loadPackTable();
    plat::Device::setLanguageCode("hr");
    EXPECT_STREQ(VuoMultiLanguageString("Bath"), "Bath [hr]");
    EXPECT_EQ(LanguageID, 22);
    plat::Device::setLanguageCode("lv");  // changed between two lookups
    EXPECT_STREQ(VuoMultiLanguageString("Bath"), "Bath [lv]");
    EXPECT_EQ(LanguageID, 31);
    plat::Device::setLanguageCode("th");
    EXPECT_STREQ(VuoMultiLanguageString("Night View"), "Night View [th]");
    EXPECT_EQ(LanguageID, 49);
    plat::Device::setLanguageCode("xx");
    EXPECT_STREQ(VuoMultiLanguageString("Level Completed"), "Level Completed");
    EXPECT_EQ(LanguageID, 13);
}

TEST_F(LanguageTest, AStoredPickWinsWhateverTheDeviceSays) {
    loadPackTable();
    // Id 19 is "fr", so the French word is expected even when the device reports "en" or "zh".
    pick(19);
    for (const char* device : {"hr", "en", "", "zh"}) {
        plat::Device::setLanguageCode(device);
        EXPECT_STREQ(VuoMultiLanguageString("DRESSUP"), "Habillage") << device;
        EXPECT_EQ(LanguageID, 19);
    }
    // Also after a restart.
    store()->flush();
    // Reading the store back after the flush shows that the pick was written out and not just held
    // in memory.
    store()->reload();
    plat::Device::setLanguageCode("th");
    EXPECT_STREQ(VuoMultiLanguageString("Makeup"), "Maquillage");
}

TEST_F(LanguageTest, AStoredPickOutsideTheTableFallsBackToTheDevice) {
    loadPackTable();
    plat::Device::setLanguageCode("hr");
    // 55 is one past the last id, 54. The last value is the smallest int, spelled as a subtraction
    // because 2147483648 does not fit in an int literal.
    for (int bad : {55, 1000, -1, -2147483647 - 1}) {
        pick(bad);
        // Cleared after pick() and in each pass, so a log text found below belongs to this lookup
        // alone.
        plat::Recorder::instance().clear();
        EXPECT_STREQ(VuoMultiLanguageString("Food"), "Food [hr]") << bad;
        EXPECT_EQ(LanguageID, 22);
        EXPECT_FALSE(logTexts().empty()) << "an unusable stored id is reported";
    }
}

TEST_F(LanguageTest, MissingTextsFallBackToEnglishThenToTheKey) {
    plat::Device::setLanguageCode("zh");  // id 54

    // A short row that still has English.
    loadShortTable("Bath", 20);
    // Id 54 lies past the end of a 20-text row, so index 13 is used instead. Only the text falls
    // back: LanguageID stays 54.
    EXPECT_STREQ(VuoMultiLanguageString("Bath"), "t13");
    EXPECT_EQ(LanguageID, 54);
    EXPECT_FALSE(logTexts().empty());

    // A short row without English, and a key the table lacks.
    resetGameGlobalsForTest();
    loadShortTable("Bath", 5);
    EXPECT_STREQ(VuoMultiLanguageString("Bath"), "Bath");
    // The temporary string dies at the end of this statement, so a result pointing into the
    // argument would dangle on the next line.
    const char* missing = VuoMultiLanguageString(std::string("Sleeping"));
    EXPECT_STREQ(missing, "Sleeping");
    // Still valid after the argument has gone, and the same text each time.
    EXPECT_EQ(VuoMultiLanguageString("Sleeping"), missing);
    EXPECT_STREQ(missing, "Sleeping");

    // A row holding something other than texts.
    towerPositions->setObject(plat::Dictionary::create(), "Food");
    EXPECT_STREQ(VuoMultiLanguageString("Food"), "Food");

    // No table at all (before the launch).
    resetGameGlobalsForTest();
    EXPECT_STREQ(VuoMultiLanguageString("Level Completed"), "Level Completed");
    EXPECT_EQ(LanguageID, 54);
}

TEST_F(LanguageTest, EveryKeyOfThePackHasAllLanguages) {
    loadPackTable();
    for (const char* key : {"Level Completed", "Bath", "DRESSUP", "Makeup", "Food", "Night View", "Sleeping"}) {
        // The cast gives null both for a missing key and for a row of another type, so the assert
        // catches either.
        auto* row = dynamic_cast<plat::Array*>(towerPositions->objectForKey(key));
        ASSERT_NE(row, nullptr) << key;
        EXPECT_EQ(row->count(), 55) << key;
    }
    // The offered languages have real words; the others keep the placeholder.
    const std::map<std::string, std::string> offered = {
        {"zh", "睡觉"}, {"fr", "Dodo"},   {"de", "Schlafen"}, {"es", "Dormir"}, {"ru", "Сон"},    {"ko", "잠자기"},
        {"ja", "おやすみ"}, {"nl", "Slapen"}, {"ar", "النوم"},   {"hi", "सोना"},   {"en", "Sleeping"},
    };
    for (int id : kSelectableLanguageIds) EXPECT_EQ(offered.count(kLanguageCodes[id]), 1u) << id;
    plat::Recorder::instance().clear();
    // With no pick stored, setting the device to each code in turn selects each id. Id 19 must
    // give "Dodo", while id 22, which is not offered, must give "Sleeping [hr]".
    for (int id = 0; id < kLanguageCount; ++id) {
        plat::Device::setLanguageCode(kLanguageCodes[id]);
        auto word = offered.find(kLanguageCodes[id]);
        std::string want = word != offered.end() ? word->second : std::string("Sleeping [") + kLanguageCodes[id] + "]";
        EXPECT_EQ(VuoMultiLanguageString("Sleeping"), want);
    }
    EXPECT_TRUE(logTexts().empty()) << "a full table needs no fallback";
}

}  // namespace
}  // namespace shelltest
