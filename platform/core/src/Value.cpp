/*
 * Implements a variant value: its conversions, comparison, JSON text and teardown. type_ decides
 * which member counts; the const readers switch on it and fall back to zero or empty when the type
 * does not fit, while the non-const container readers change the type instead. toJson walks the
 * tree through appendJson, which leaves text to appendJsonString and numbers to asString and
 * formatNumber. Destruction uses a loop, but comparison and JSON output recurse once per nesting
 * level.
 */
#include "plat/core/Value.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "plat/core/Utf8.h"

namespace plat {

// Plain member destruction would recurse once per level and could exhaust the stack on deep
// nesting. The early return serves scalars and also ends the destructor of each emptied child.
Value::~Value() {
    if (vec_.empty() && map_.empty() && list_.empty()) return;
    // Children move into one flat list and are emptied one by one: each
    // destructor below finds no children of its own.
    std::vector<Value> pending;
    auto takeChildren = [&pending](Value& v) {
        for (Value& c : v.vec_) pending.push_back(std::move(c));
        v.vec_.clear();
        for (auto& kv : v.map_) pending.push_back(std::move(kv.second));
        v.map_.clear();
        for (auto& kv : v.list_) pending.push_back(std::move(kv.second));
        v.list_.clear();
    };
    takeChildren(*this);
    while (!pending.empty()) {
        // The value is moved out before pop_back because takeChildren appends to `pending`, which
        // may reallocate it.
        Value v = std::move(pending.back());
        pending.pop_back();
        takeChildren(v);
    }
}

namespace {
// The const readers return these by reference on a type mismatch, so they must outlive the call.
const ValueVector kEmptyVector;
const ValueMap kEmptyMap;
const ValueList kEmptyList;
}  // namespace

Value Value::data(std::vector<uint8_t> bytes) {
    Value v;
    v.type_ = Type::DATA;
    v.data_ = std::move(bytes);
    return v;
}

// Keeps the text as given, without checking that it is a date. The separate type makes it unequal
// to a STRING with the same text.
Value Value::date(std::string iso) {
    Value v;
    v.type_ = Type::DATE;
    v.s_ = std::move(iso);
    return v;
}

bool Value::asBool() const {
    switch (type_) {
        case Type::BOOL: return b_;
        case Type::INT: return i_ != 0;
        case Type::DOUBLE: return d_ != 0.0;
        // The match is exact and case-sensitive: "TRUE" and "yes" are false, and so is "2",
        // although asInt() reads it as 2.
        case Type::STRING: return s_ == "true" || s_ == "1" || s_ == "YES";
        default: return false;
    }
}

// Narrows without clamping, so only values within the range of int keep their meaning.
int Value::asInt() const { return static_cast<int>(asInt64()); }

int64_t Value::asInt64() const {
    switch (type_) {
        case Type::BOOL: return b_ ? 1 : 0;
        case Type::INT: return i_;
        case Type::DOUBLE:
            // Casting NaN or an out-of-range double to an integer is undefined, so those cases
            // leave first. The bound lies slightly below 2^63, about 9.223e18, so values between
            // the two saturate as well. The rest truncate towards zero: -2.7 gives -2.
            if (!std::isfinite(d_)) return 0;
            if (d_ >= 9.2e18) return INT64_MAX;
            if (d_ <= -9.2e18) return INT64_MIN;
            return static_cast<int64_t>(d_);
        // Reads the leading number only: "12abc" gives 12, "3.9" gives 3 and "abc" gives 0.
        case Type::STRING: return std::strtoll(s_.c_str(), nullptr, 10);
        default: return 0;
    }
}

float Value::asFloat() const { return static_cast<float>(asDouble()); }

double Value::asDouble() const {
    switch (type_) {
        case Type::BOOL: return b_ ? 1.0 : 0.0;
        case Type::INT: return static_cast<double>(i_);
        case Type::DOUBLE: return d_;
        case Type::STRING: return std::strtod(s_.c_str(), nullptr);
        default: return 0.0;
    }
}

std::string Value::asString() const {
    switch (type_) {
        case Type::BOOL: return b_ ? "true" : "false";
        case Type::INT: return std::to_string(i_);
        // The float overload keeps 0.1f as "0.1"; printed as a double it would be
        // 0.10000000149011612.
        case Type::DOUBLE: return isFloat_ ? formatNumber(static_cast<float>(d_)) : formatNumber(d_);
        case Type::STRING:
        case Type::DATE: return s_;
        default: return "";
    }
}

const ValueVector& Value::asVector() const { return type_ == Type::VECTOR ? vec_ : kEmptyVector; }
const ValueMap& Value::asMap() const { return type_ == Type::MAP ? map_ : kEmptyMap; }
const ValueList& Value::asList() const { return type_ == Type::LIST ? list_ : kEmptyList; }

// On any other type this discards the current value and becomes an empty vector: an INT 5 is lost.
// Constness picks the overload, so even a mere read through a non-const Value does this. The map
// and list forms below behave alike.
ValueVector& Value::asVector() {
    if (type_ != Type::VECTOR) { *this = Value(ValueVector{}); }
    return vec_;
}
ValueMap& Value::asMap() {
    if (type_ != Type::MAP) { *this = Value(ValueMap{}); }
    return map_;
}
ValueList& Value::asList() {
    if (type_ != Type::LIST) { *this = Value(ValueList{}); }
    return list_;
}

// Types must match exactly, so INT 1 and DOUBLE 1.0 differ. isFloat_ is not compared, and a NaN is
// unequal even to itself.
bool Value::operator==(const Value& o) const {
    if (type_ != o.type_) return false;
    switch (type_) {
        case Type::NONE: return true;
        case Type::BOOL: return b_ == o.b_;
        case Type::INT: return i_ == o.i_;
        case Type::DOUBLE: return d_ == o.d_;
        case Type::STRING:
        case Type::DATE: return s_ == o.s_;
        case Type::VECTOR: return vec_ == o.vec_;
        case Type::MAP: return map_ == o.map_;
        case Type::LIST: return list_ == o.list_;
        case Type::DATA: return data_ == o.data_;
    }
    return false;
}

void appendJsonString(std::string& out, const std::string& s) {
    out += '"';
    for (size_t i = 0; i < s.size();) {
        const unsigned char ch = static_cast<unsigned char>(s[i]);
        if (ch >= 0x80) {
            // Text from damaged files may hold any bytes: a well-formed
            // character is written back as it was, every other byte as U+FFFD.
            appendUtf8(out, decodeUtf8(s, i));
            continue;
        }
        ++i;
        switch (ch) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (ch < 0x20) {
                    char buf[8];
                    std::snprintf(buf, sizeof buf, "\\u%04x", ch);
                    out += buf;
                } else {
                    out += static_cast<char>(ch);
                }
        }
    }
    out += '"';
}

std::string formatNumber(double v) {
    if (!std::isfinite(v)) return "null";
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, res.ptr);
}

std::string formatNumber(float v) {
    if (!std::isfinite(v)) return "null";
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, res.ptr);
}

namespace {
void appendJson(std::string& out, const Value& v) {
    switch (v.getType()) {
        case Value::Type::NONE: out += "null"; break;
        case Value::Type::BOOL: out += v.asBool() ? "true" : "false"; break;
        case Value::Type::INT: out += std::to_string(v.asInt64()); break;
        // Goes through asString() so that the float or double choice and "null" for non-finite
        // numbers carry over.
        case Value::Type::DOUBLE: out += v.asString(); break;
        case Value::Type::STRING:
        case Value::Type::DATE: appendJsonString(out, v.asString()); break;
        // Only the size is written, not the content: three bytes give "<3 bytes>".
        case Value::Type::DATA: appendJsonString(out, "<" + std::to_string(v.asData().size()) + " bytes>"); break;
        case Value::Type::VECTOR: {
            out += '[';
            bool first = true;
            for (const Value& e : v.asVector()) {
                if (!first) out += ',';
                first = false;
                appendJson(out, e);
            }
            out += ']';
            break;
        }
        case Value::Type::MAP: {
            out += '{';
            bool first = true;
            for (const auto& [k, e] : v.asMap()) {
                if (!first) out += ',';
                first = false;
                appendJsonString(out, k);
                out += ':';
                appendJson(out, e);
            }
            out += '}';
            break;
        }
        // Written as an object like MAP, in the list's own iteration order.
        case Value::Type::LIST: {
            out += '{';
            bool first = true;
            for (const auto& [k, e] : v.asList()) {
                if (!first) out += ',';
                first = false;
                appendJsonString(out, k);
                out += ':';
                appendJson(out, e);
            }
            out += '}';
            break;
        }
    }
}
}  // namespace

std::string Value::toJson() const {
    std::string out;
    appendJson(out, *this);
    return out;
}

}  // namespace plat
