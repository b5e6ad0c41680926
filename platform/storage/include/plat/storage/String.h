#pragma once
// A reference-counted, immutable string: the leaves of the text table
// (Dictionary::createWithContentsOfFile). getCString() points into the
// object and stays valid for as long as the object lives.

#include <string>

#include "plat/core/Ref.h"

namespace plat {

class String : public Ref {
public:
    static String* create(const std::string& text);

    String() = default;
    bool init(const std::string& text);

    const char* getCString() const { return text_.c_str(); }
    const std::string& getString() const { return text_; }
    int length() const { return static_cast<int>(text_.size()); }

    // Readings of the text (0 / false when it is no number).
    int intValue() const;
    float floatValue() const;
    double doubleValue() const;
    // "true", "yes" (any case) or a non-zero number.
    bool boolValue() const;

    int compare(const char* other) const { return text_.compare(other ? other : ""); }
    bool isEqual(const Ref* other) const;

private:
    std::string text_;
};

}  // namespace plat
