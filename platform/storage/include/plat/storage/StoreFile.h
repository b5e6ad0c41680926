#pragma once
// The key-value store's file format: plain text, one entry a line, so the
// desktop host, tests and people can read and preset a store.
//
//     # any line starting with '#' is a comment; blank lines are skipped
//     bool IsLocalAppLanguage=true
//     int MyMultiLanguageID=19
//     float Scale_Ratio=0.91
//     double Elapsed=0.1
//     string Share_Image_Name=My_Album_3_7.png
//
// A line is TYPE, one space, KEY, '=', VALUE. TYPE is bool, int, float,
// double or string. KEY runs to the first '=' that is not escaped; it may
// hold any character (spaces, '%', '.', '#'), with these escapes in KEY and
// VALUE alike:
//     \\  backslash      \=  '='           \n  line feed
//     \r  carriage ret.  \t  tab           \xHH  any byte (two hex digits)
// The writer escapes '\', '=' (in keys), and every byte below 0x20 and 0x7F;
// other bytes (UTF-8 included) are written as they are. Values:
//  - bool: true or false;
//  - int: a decimal 32-bit signed number;
//  - float, double: decimal (or inf, -inf, nan) as strtod reads it; the
//    writer prints the shortest text that reads back to the same float or
//    double, so values round-trip exactly;
//  - string: the rest of the line, spaces included.
// A line may end with "\r\n". When a key appears twice, the later line wins
// (a host can preset a key by appending a line). Any other line is bad: the
// reader skips it and names it, and reads every other line. The writer emits
// a comment header and the entries sorted by key.

#include <functional>
#include <string>
#include <vector>

#include "plat/core/Value.h"

namespace plat {

class StoreFile {
public:
    // A line the reader skipped: its number (from 1) and what is wrong.
    struct BadLine {
        int number = 0;
        std::string why;
    };

    // Reads `text` line by line, in order: each entry goes to `onEntry`, each
    // bad line to `bad` (when given). Returns the number of entries read.
    static size_t read(const std::string& text, const std::function<void(std::string key, Value value)>& onEntry,
                       std::vector<BadLine>* bad = nullptr);
    // Reads `text` into `out` (replaced): every entry that can be read. True
    // when no line was bad; otherwise `error` (when given) describes the
    // first bad line ("line N: ...").
    static bool parse(const std::string& text, ValueMap& out, std::string* error = nullptr);

    static std::string serialize(const ValueMap& entries);
    // The writer's pieces: the header line, and one entry's line appended
    // to `out` (nothing for a value the store cannot hold). Entries must
    // come sorted by key.
    static const char* header();
    static void appendLine(std::string& out, const std::string& key, const Value& value);

    // The store's type names: "bool", "int", "float", "double", "string";
    // "" for a value the store cannot hold.
    static const char* typeName(const Value& v);
    // Reads one VALUE of type `type` as the file holds it (unescaped text).
    // False for an unknown type or a bad value.
    static bool parseValue(const std::string& type, const std::string& text, Value& out);
    // The VALUE text of `v` as the writer prints it, unescaped.
    static std::string formatValue(const Value& v);
};

}  // namespace plat
