#pragma once
// A tree of plain values: what property lists, particle descriptions and the
// recorder's event fields are made of.

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace plat {

class Value;
using ValueVector = std::vector<Value>;
using ValueMap = std::map<std::string, Value>;
// Ordered key/value pairs (keeps insertion order, allows repeats).
using ValueList = std::vector<std::pair<std::string, Value>>;

class Value {
public:
    enum class Type { NONE, BOOL, INT, DOUBLE, STRING, VECTOR, MAP, LIST, DATA, DATE };

    Value() = default;
    Value(const Value&) = default;
    Value(Value&&) noexcept = default;
    Value& operator=(const Value&) = default;
    Value& operator=(Value&&) noexcept = default;
    // Takes nested containers apart without recursion, so a tree as deep as
    // any reader accepts is freed on a small stack too.
    ~Value();
    Value(bool v) : type_(Type::BOOL), b_(v) {}  // NOLINT: implicit conversions are the point
    Value(int v) : type_(Type::INT), i_(v) {}  // NOLINT
    Value(unsigned v) : type_(Type::INT), i_(v) {}  // NOLINT
    Value(long v) : type_(Type::INT), i_(v) {}  // NOLINT
    Value(long long v) : type_(Type::INT), i_(v) {}  // NOLINT
    Value(unsigned long v) : type_(Type::INT), i_(static_cast<int64_t>(v)) {}  // NOLINT
    Value(unsigned long long v) : type_(Type::INT), i_(static_cast<int64_t>(v)) {}  // NOLINT
    Value(float v) : type_(Type::DOUBLE), d_(v), isFloat_(true) {}  // NOLINT
    Value(double v) : type_(Type::DOUBLE), d_(v) {}  // NOLINT
    Value(const char* v) : type_(Type::STRING), s_(v ? v : "") {}  // NOLINT
    Value(std::string v) : type_(Type::STRING), s_(std::move(v)) {}  // NOLINT
    Value(ValueVector v) : type_(Type::VECTOR), vec_(std::move(v)) {}  // NOLINT
    Value(ValueMap v) : type_(Type::MAP), map_(std::move(v)) {}  // NOLINT
    Value(ValueList v) : type_(Type::LIST), list_(std::move(v)) {}  // NOLINT

    static Value data(std::vector<uint8_t> bytes);
    // A plist <date>, kept as its ISO 8601 text.
    static Value date(std::string iso);

    Type getType() const { return type_; }
    bool isNull() const { return type_ == Type::NONE; }
    bool isNumber() const { return type_ == Type::INT || type_ == Type::DOUBLE; }

    // Conversions never fail: a value of another type gives its natural
    // reading ("12" as int is 12, a number as string is its text) or zero.
    bool asBool() const;
    int asInt() const;
    int64_t asInt64() const;
    float asFloat() const;
    double asDouble() const;
    std::string asString() const;

    const ValueVector& asVector() const;
    const ValueMap& asMap() const;
    const ValueList& asList() const;
    ValueVector& asVector();
    ValueMap& asMap();
    ValueList& asList();
    const std::vector<uint8_t>& asData() const { return data_; }

    // Whether a DOUBLE came from a float (printed with float precision).
    bool isFloat() const { return isFloat_; }

    // JSON text of this value (objects in map order or list order).
    std::string toJson() const;

    bool operator==(const Value& o) const;
    bool operator!=(const Value& o) const { return !(*this == o); }

private:
    Type type_ = Type::NONE;
    bool b_ = false;
    int64_t i_ = 0;
    double d_ = 0.0;
    bool isFloat_ = false;
    std::string s_;
    ValueVector vec_;
    ValueMap map_;
    ValueList list_;
    std::vector<uint8_t> data_;
};

// Appends `s` as a JSON string literal (quotes and escapes included). The
// literal is always valid UTF-8: a byte of `s` that is not part of a
// well-formed character (see decodeUtf8) is written as U+FFFD. Every JSON the
// desktop host writes (trace, dumps) goes through here.
void appendJsonString(std::string& out, const std::string& s);
// Shortest text that reads back to the same number.
std::string formatNumber(double v);
std::string formatNumber(float v);

}  // namespace plat
