/*
 * Turns a text key into a displayable string by choosing a language and then falling back step by
 * step. Each lookup recomputes the shared LanguageID from the device language and the stored pick,
 * so a value written there elsewhere lasts only until the next lookup. The row from towerPositions
 * is then tried at that id, at English, and finally replaced by the key.
 */
#include "MultiLanguage.h"

#include <set>

#include "GameApplication.h"
#include "GameGlobals.h"
#include "plat/core/Log.h"
#include "plat/storage/Array.h"
#include "plat/storage/Device.h"
#include "plat/storage/Dictionary.h"
#include "plat/storage/String.h"
#include "plat/storage/UserDefault.h"

namespace {

// Texts handed out for keys the table cannot answer; a set keeps each copy
// at one address for the run.
const char* keptText(const std::string& text) {
    static std::set<std::string> kept;
    // Inserting a text already held returns the existing element, so repeated misses on one key
    // add nothing.
    return kept.insert(text).first->c_str();
}

// The row's element at `id` when it is a text, else null.
const plat::String* textAt(const plat::Array* row, int id) {
    // A null row is normal here: the caller passes one for an unloaded table, an absent key or a
    // non-array entry.
    if (!row || id < 0 || id >= row->count()) return nullptr;
    return dynamic_cast<const plat::String*>(row->getObjectAtIndex(id));
}

}  // namespace

int languageIdForCode(const std::string& code) {
    for (int id = 0; id < kLanguageCount; ++id) {
        if (code == kLanguageCodes[id]) return id;
    }
    return kEnglishLanguageId;
}

bool isValidLanguageId(int id) { return id >= 0 && id < kLanguageCount; }

int deviceLanguageId() {
    if (GameApplication* app = GameApplication::getRunning()) return app->getCurrentLanguageID();
    return languageIdForCode(plat::Device::getLanguageCode());
}

int storedLanguagePick() {
    plat::UserDefault* store = plat::UserDefault::getInstance();
    if (!store->getBoolForKey("IsLocalAppLanguage")) return -1;
    int id = store->getIntegerForKey("MyMultiLanguageID");
    if (isValidLanguageId(id)) return id;
    plat::log("MultiLanguage: stored language id %d is not a language, the device language is used", id);
    return -1;
}

const char* VuoMultiLanguageString(std::string key) {
    // The language rule: device language, overridden by a stored pick.
    LanguageID = deviceLanguageId();
    int picked = storedLanguagePick();
    if (picked >= 0) LanguageID = picked;

    const plat::Array* row =
        towerPositions ? dynamic_cast<const plat::Array*>(towerPositions->objectForKey(key)) : nullptr;
    // With LanguageID 54 and a row of 20 texts, the bounds test gives null and element 13 is tried
    // next.
    if (const plat::String* text = textAt(row, LanguageID)) return text->getCString();

    if (const plat::String* english = textAt(row, kEnglishLanguageId)) {
        plat::log("MultiLanguage: \"%s\" has no text for language %d, English is shown", key.c_str(),
                  LanguageID);
        return english->getCString();
    }
    plat::log("MultiLanguage: no text for \"%s\", the key is shown", key.c_str());
    // The parameter key dies on return, so its own c_str() would dangle.
    return keptText(key);
}
