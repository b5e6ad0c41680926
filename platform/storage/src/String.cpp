/*
 * Wraps a std::string as a reference-counted object and converts it to numbers and bools on
 * request, without changing the text.
 */
#include "plat/storage/String.h"

#include <cstdlib>
#include <strings.h>

namespace plat {

String* String::create(const std::string& text) { return createWith<String>(text); }

bool String::init(const std::string& text) {
    text_ = text;
    return true;
}

// Uses the leading number: "12abc" gives 12, "abc" gives 0.
int String::intValue() const { return std::atoi(text_.c_str()); }

float String::floatValue() const { return std::strtof(text_.c_str(), nullptr); }

double String::doubleValue() const { return std::strtod(text_.c_str(), nullptr); }

// "true" and "yes" count in any letter case; otherwise a non-zero leading number does, so "0.5" is
// true and "on" is false.
bool String::boolValue() const {
    if (::strcasecmp(text_.c_str(), "true") == 0 || ::strcasecmp(text_.c_str(), "yes") == 0) return true;
    return doubleValue() != 0.0;
}

bool String::isEqual(const Ref* other) const {
    // Gives null for a null pointer or another type, hence unequal.
    auto* s = dynamic_cast<const String*>(other);
    return s && s->text_ == text_;
}

}  // namespace plat
