#pragma once
// A reference-counted dictionary from string keys to engine objects
// (retained while they are in it). createWithContentsOfFile() turns a
// property list into Dictionaries, Arrays and Strings: dicts become
// Dictionaries, arrays Arrays, and every other value a String of its text
// (numbers as their shortest text, true/false, dates as ISO text, data as its
// raw bytes). The text table is read so:
//
//     Dictionary* table = Dictionary::createWithContentsOfFile("MultiLanguage.plist");
//     table->retain();
//     auto* row = dynamic_cast<Array*>(table->objectForKey("Bath"));
//     auto* text = row ? dynamic_cast<String*>(row->getObjectAtIndex(id)) : nullptr;
//     const char* s = text ? text->getCString() : "";   // valid while table lives
//
// A missing or malformed file gives an empty Dictionary (never null) and one
// log line.

#include <map>
#include <string>
#include <vector>

#include "plat/core/Ref.h"
#include "plat/core/Value.h"

namespace plat {

class Dictionary : public Ref {
public:
    static Dictionary* create();
    static Dictionary* createWithContentsOfFile(const char* fileName);
    // The same conversion from an already parsed tree.
    static Dictionary* createWithValueMap(const ValueMap& map);
    // Converts one value (Dictionary, Array or String, autoreleased).
    static Ref* objectFromValue(const Value& value);

    Dictionary() = default;
    bool init() { return true; }

    // The object stored under `key`, or null.
    Ref* objectForKey(const std::string& key) const;
    // Stores and retains `object` under `key`, releasing any earlier one
    // (null: reported, nothing stored).
    void setObject(Ref* object, const std::string& key);
    void removeObjectForKey(const std::string& key);
    void removeAllObjects() { objects_.clear(); }

    int count() const { return static_cast<int>(objects_.size()); }
    // Keys in sorted order.
    std::vector<std::string> allKeys() const;

private:
    std::map<std::string, RefPtr<Ref>> objects_;
};

}  // namespace plat
