/*
 * Turns calls from the host into changes of game state: a banner number becomes ScalePixels and a
 * rescale, ad events become a stored flag with a message box, and sharing is logged. Text from the
 * host goes through parseBannerNumber first, so a rejected number returns before ScalePixels is
 * touched.
 */
#include "HostCallbacks.h"

#include <cctype>
#include <climits>
#include <cstdint>

#include "GameGlobals.h"
#include "demoClass.h"
#include "plat/core/Log.h"
#include "plat/storage/MessageBox.h"
#include "plat/storage/UserDefault.h"

namespace {

void storeAdAvailable(bool available) {
    plat::UserDefault::getInstance()->setBoolForKey("isAdColonyAdAvailable", available);
    plat::UserDefault::getInstance()->flush();
}

}  // namespace

std::optional<int> HostCallbacks::parseBannerNumber(const std::string& text) {
    size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    int64_t value = 0;
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
        value = value * 10 + (text[i] - '0');
        // One past INT_MAX is let through because the sign is applied later: 2147483648 is INT_MIN
        // with a minus and is refused below without one. Leaving here also keeps a long run of
        // digits from overflowing the 64-bit value.
        if (value > static_cast<int64_t>(INT_MAX) + 1) return std::nullopt;
    }
    if (negative) value = -value;
    if (value > INT_MAX || value < INT_MIN) return std::nullopt;
    return static_cast<int>(value);
}

void HostCallbacks::ScaleMyView(const std::string& text) {
    std::optional<int> n = parseBannerNumber(text);
    if (!n || *n < 0) {
        plat::log("ScaleMyView: \"%s\" is no banner size, the view is left as it is", text.c_str());
        return;
    }
    // In 64 bits: INT_MAX + 1 must not wrap.
    ScalePixels = static_cast<float>(static_cast<int64_t>(*n) + 1);
    demoClass::ScaleMyView_Global();
    plat::log("%d View Scale", *n);
}

void HostCallbacks::isAdColonyAdAvailable() {
    plat::MessageBox::show("AdColony ad Available", "AdColony ad Available");
    storeAdAvailable(true);
}

void HostCallbacks::AdColonyVideoShown() {
    plat::MessageBox::show("AdColony Video Compelte", "AdColony Video Compelte");
    storeAdAvailable(false);
}

void HostCallbacks::saveShareCallback() { plat::log("Sharing Done"); }
