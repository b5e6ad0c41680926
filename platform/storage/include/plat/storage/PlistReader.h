#pragma once
// XML property lists into plat::Value trees.
//
//   <dict>     MAP (a <key> then its value, repeated; a repeated key: the
//              later one wins)
//   <array>    VECTOR
//   <string>   STRING (entities and CDATA decoded, whitespace kept)
//   <integer>  INT (64-bit decimal, optional sign; empty reads 0; a number
//              with a fraction or exponent, as some editors write, is a DOUBLE)
//   <real>     DOUBLE (decimal, "inf", "+infinity", "nan"; empty reads 0)
//   <true/>    BOOL true, <false/> BOOL false
//   <data>     DATA (base64, whitespace allowed)
//   <date>     DATE (its ISO 8601 text, trimmed)
// The root is the one element inside <plist> (a bare root element without
// <plist> is accepted too). Anything else - bad XML, an unknown element, a
// <key> without a value, bad numbers or base64, nesting deeper than 512 -
// makes the document malformed.
//
// Reading a file by name (asset name or absolute path, see FileUtils): a
// missing, unreadable or malformed file gives an empty result and exactly one
// log line under "storage".

#include <cstddef>
#include <string>

#include "plat/core/Value.h"

namespace plat {

class PlistReader {
public:
    // The root value of a document; a null value (and `error` set) when it is
    // malformed. Never logs.
    static Value parse(const char* data, size_t size, std::string* error = nullptr);
    static Value parse(const std::string& text, std::string* error = nullptr) {
        return parse(text.data(), text.size(), error);
    }

    // The root of a file, null when missing or malformed (logged).
    static Value readFile(const std::string& name);
    // The root dictionary of a file; empty when missing, malformed or not a
    // dictionary (logged once).
    static ValueMap readDictionary(const std::string& name);
    static ValueVector readArray(const std::string& name);
};

}  // namespace plat
