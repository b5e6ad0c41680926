#pragma once
// Interface languages and the text table.
//
// A language id is 0..54, the index of a two-letter code in kLanguageCodes;
// 13 ("en") is the default. The language in force follows one rule, applied
// at launch and at the start of every lookup: the stored pick ("MyMultiLanguageID"
// while "IsLocalAppLanguage" is true), else the device language mapped through
// kLanguageCodes (13 when it is not there, the empty code included).
//
// A stored pick outside 0..54 (the host shares the store) would index past
// every text row: it is logged and the device language is used instead.
//
// The text table `towerPositions` (loaded by the launch from
// "MultiLanguage.plist") maps a text key to an array of 55 strings indexed by
// language id. VuoMultiLanguageString(key) returns the element at
// `LanguageID`; when the table has no such text it does not return an empty
// label (which a shrinking label could not measure) but, in this order:
//  - the row's English element (id 13) when the row exists but is shorter
//    than LanguageID + 1 (or holds no text there);
//  - the key itself when the key is absent, the row has no English text
//    either, or the table is not loaded.
// Each such lookup logs one line. Every pointer returned stays valid for the
// run (texts of the table, which is never released while the game runs, or
// kept copies of the keys).

#include <array>
#include <string>

inline constexpr int kLanguageCount = 55;
inline constexpr int kEnglishLanguageId = 13;

inline constexpr std::array<const char*, kLanguageCount> kLanguageCodes = {
    "ad", "af", "ar", "be", "bg", "bn", "bs", "ca", "cs", "da", "de",  //  0..10
    "el", "em", "en", "eo", "es", "et", "fa", "fi", "fr", "he", "hi",  // 11..21
    "hr", "hu", "id", "it", "ja", "ka", "kn", "ko", "lt", "lv", "mk",  // 22..32
    "mr", "nl", "no", "pa", "pl", "pt", "px", "ro", "ru", "sk", "sl",  // 33..43
    "sq", "sr", "sv", "ta", "te", "th", "tr", "uk", "ur", "vi", "zh",  // 44..54
};

// The languages the language popup offers, by button index 0..10: Chinese,
// French, German, Spanish, Russian, Korean, Japanese, Dutch, Arabic, Hindi,
// English.
inline constexpr std::array<int, 11> kSelectableLanguageIds = {54, 19, 10, 15, 41, 29,
                                                               26, 34, 2,  21, 13};

// The id of `code` in kLanguageCodes (exact comparison, first match), 13 when
// it is not there.
int languageIdForCode(const std::string& code);
bool isValidLanguageId(int id);

// The device language as a language id: getCurrentLanguageID() of the running
// application object, or the same mapping of the device code when there is
// none (tests of the lookup alone).
int deviceLanguageId();

// The stored pick when "IsLocalAppLanguage" is true and "MyMultiLanguageID"
// is a valid id; -1 otherwise (an invalid stored id is logged).
int storedLanguagePick();

// The text of `key` in the current language (see above). Sets `LanguageID`
// by the language rule first.
const char* VuoMultiLanguageString(std::string key);
