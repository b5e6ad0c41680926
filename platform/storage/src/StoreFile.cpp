/*
 * Reads and writes a text format with one "TYPE KEY=VALUE" entry a line. Writing goes through
 * appendLine, which names the type, formats the value and escapes both key and value so that an
 * entry never spans lines. Reading reverses this: read() splits the text, readLine takes one line
 * apart, and parseValue turns the unescaped text into a typed value. A bad line is collected with
 * its number and reason and does not stop the lines after it.
 */
#include "plat/storage/StoreFile.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace plat {

namespace {

// Only keys need '=' escaped, because the first bare '=' on a line ends the key; the key "a=b" is
// written as a\=b. Other control characters become hex, so byte 1 is written as \x01.
void appendEscaped(std::string& out, const std::string& s, bool escapeEquals) {
    // Taken as unsigned, so that bytes of 0x80 and above do not turn negative and pass the test
    // for control characters; UTF-8 text goes out unchanged.
    for (unsigned char c : s) {
        switch (c) {
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            case '=':
                if (escapeEquals)
                    out += "\\=";
                else
                    out += '=';
                break;
            default:
                if (c < 0x20 || c == 0x7F) {
                    char buf[8];
                    std::snprintf(buf, sizeof buf, "\\x%02X", c);
                    out += buf;
                } else {
                    out += static_cast<char>(c);
                }
        }
    }
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Unescapes line[pos..] up to an unescaped `stop` (or the end when stop is 0).
// Returns false on a bad escape or when `stop` never comes.
bool readEscaped(const std::string& line, size_t& pos, char stop, std::string& out, std::string& why) {
    out.clear();
    while (pos < line.size()) {
        char c = line[pos];
        // An escaped '=' does not get here: the escape branch below takes the backslash and the
        // character after it together, so only a bare one ends the key.
        if (stop && c == stop) {
            ++pos;
            return true;
        }
        if (c != '\\') {
            out += c;
            ++pos;
            continue;
        }
        if (pos + 1 >= line.size()) {
            why = "a backslash at the end of the line";
            return false;
        }
        char e = line[pos + 1];
        pos += 2;
        switch (e) {
            case '\\': out += '\\'; break;
            case '=': out += '='; break;
            case 'n': out += '\n'; break;
            case 'r': out += '\r'; break;
            case 't': out += '\t'; break;
            case 'x': {
                // `pos` is already behind the x. A missing digit counts as -1, so a line that ends
                // early is refused without reading past it. For \x41 the sum is 4 * 16 + 1 = 65,
                // the letter A.
                int hi = pos < line.size() ? hexDigit(line[pos]) : -1;
                int lo = pos + 1 < line.size() ? hexDigit(line[pos + 1]) : -1;
                if (hi < 0 || lo < 0) {
                    why = "\\x needs two hex digits";
                    return false;
                }
                out += static_cast<char>(hi * 16 + lo);
                pos += 2;
                break;
            }
            default:
                why = std::string("unknown escape \\") + e;
                return false;
        }
    }
    if (stop) {
        why = "no '=' after the key";
        return false;
    }
    return true;
}

// Accepts only a text that is a number from end to end: "", " 5", "+5" and "5x" are refused, and
// so is a value outside the range of T.
template <class T>
bool parseNumber(const std::string& text, T& out) {
    const char* b = text.data();
    const char* e = b + text.size();
    if (b == e) return false;
    auto res = std::from_chars(b, e, out);
    return res.ec == std::errc() && res.ptr == e;
}

template <class T>
std::string printNumber(T v) {
    // One fixed spelling, since to_chars may add a sign to a NaN; from_chars reads "nan" back.
    if (std::isnan(v)) return "nan";
    char buf[64];
    // Without a precision, to_chars writes the shortest text that reads back as the same value of
    // this type.
    auto res = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, res.ptr);
}

bool isBlank(const std::string& line) {
    for (char c : line)
        if (c != ' ' && c != '\t') return false;
    return true;
}

}  // namespace

// The empty string marks a type the format cannot hold. appendLine and UserDefault::presetValue
// test for it.
const char* StoreFile::typeName(const Value& v) {
    switch (v.getType()) {
        case Value::Type::BOOL: return "bool";
        case Value::Type::INT: return "int";
        case Value::Type::DOUBLE: return v.isFloat() ? "float" : "double";
        case Value::Type::STRING: return "string";
        default: return "";
    }
}

// Text must match the type exactly, so "True" is no bool and "1.0" is no int. On failure `out` is
// left as it was.
bool StoreFile::parseValue(const std::string& type, const std::string& text, Value& out) {
    if (type == "bool") {
        if (text == "true") out = Value(true);
        else if (text == "false") out = Value(false);
        else return false;
        return true;
    }
    if (type == "int") {
        int v = 0;
        if (!parseNumber(text, v)) return false;
        out = Value(v);
        return true;
    }
    if (type == "float") {
        float v = 0.f;
        if (!parseNumber(text, v)) return false;
        out = Value(v);
        return true;
    }
    if (type == "double") {
        double v = 0.0;
        if (!parseNumber(text, v)) return false;
        out = Value(v);
        return true;
    }
    if (type == "string") {
        out = Value(text);
        return true;
    }
    return false;
}

std::string StoreFile::formatValue(const Value& v) {
    switch (v.getType()) {
        case Value::Type::BOOL: return v.asBool() ? "true" : "false";
        case Value::Type::INT: return std::to_string(v.asInt64());
        // A float is printed as a float: 0.1f gives "0.1", while widened to double first it would
        // give 0.10000000149011612.
        case Value::Type::DOUBLE: return v.isFloat() ? printNumber(v.asFloat()) : printNumber(v.asDouble());
        case Value::Type::STRING: return v.asString();
        default: return "";
    }
}

namespace {

// One line (without its end): false with `why` when it is bad.
bool readLine(const std::string& line, std::string& key, Value& value, std::string& why) {
    // Only the first space separates, so a key may contain spaces: "int high score=10" has the
    // type "int", the key "high score" and the value "10".
    const size_t space = line.find(' ');
    if (space == std::string::npos) {
        why = "no key";
        return false;
    }
    const std::string type = line.substr(0, space);
    std::string raw;
    size_t pos = space + 1;
    // The order counts: the first call moves `pos` behind the '=', where the second starts. With
    // stop 0 the second runs to the end of the line, so a value may contain a bare '='.
    if (!readEscaped(line, pos, '=', key, why) || !readEscaped(line, pos, 0, raw, why)) return false;
    if (!StoreFile::parseValue(type, raw, value)) {
        static const char* const kTypes[] = {"bool", "int", "float", "double", "string"};
        // Only chooses the message, to tell a bad value from a type name that does not exist.
        const bool known = std::find(std::begin(kTypes), std::end(kTypes), type) != std::end(kTypes);
        why = known ? "bad " + type + " value" : "unknown type \"" + type + "\"";
        return false;
    }
    return true;
}

}  // namespace

// Calls onEntry for the good lines in file order and returns how many there were. A repeated key
// is passed on each time, so the callback decides which one counts.
size_t StoreFile::read(const std::string& text, const std::function<void(std::string key, Value value)>& onEntry,
                       std::vector<BadLine>* bad) {
    // Editors on some systems put a UTF-8 byte-order mark first.
    size_t start = text.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
    int lineNo = 0;
    size_t entries = 0;
    std::string line, key, why;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        // The last line may lack its newline; `start` then ends up beyond the text and the loop
        // stops.
        if (end == std::string::npos) end = text.size();
        line.assign(text, start, end - start);
        start = end + 1;
        // Counted before blank lines and comments are skipped, so the number in a bad-line report
        // matches the line in the file.
        ++lineNo;
        // Accepts files with CRLF line ends. A carriage return that belongs to a value is written
        // as \r in escaped form, so none is lost here.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (isBlank(line) || line[0] == '#') continue;

        Value value;
        why.clear();
        if (!readLine(line, key, value, why)) {
            if (bad) bad->push_back({lineNo, why});
            continue;
        }
        onEntry(key, std::move(value));
        ++entries;
    }
    return entries;
}

// Returns false if any line was bad, but `out` still holds the good entries. Only the first bad
// line is reported, and for a repeated key the last value wins.
bool StoreFile::parse(const std::string& text, ValueMap& out, std::string* error) {
    out.clear();
    std::vector<BadLine> bad;
    read(text, [&out](std::string key, Value value) { out[std::move(key)] = std::move(value); }, &bad);
    if (bad.empty()) return true;
    if (error) *error = "line " + std::to_string(bad.front().number) + ": " + bad.front().why;
    return false;
}

const char* StoreFile::header() { return "# velmorin key-value store: TYPE KEY=VALUE, one entry a line\n"; }

// Skips a value whose type the format cannot hold. The key "a=b" with the string "c=d" gives
// string a\=b=c=d, where the first bare '=' ends the key.
void StoreFile::appendLine(std::string& out, const std::string& key, const Value& value) {
    const char* type = typeName(value);
    if (!*type) return;
    out += type;
    out += ' ';
    appendEscaped(out, key, true);
    out += '=';
    appendEscaped(out, formatValue(value), false);
    out += '\n';
}

std::string StoreFile::serialize(const ValueMap& entries) {
    std::string out = header();
    for (const auto& [key, value] : entries) appendLine(out, key, value);
    return out;
}

}  // namespace plat
