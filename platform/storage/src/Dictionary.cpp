/*
 * Builds trees of reference-counted objects from plain values and keeps them under string keys. A
 * property list read by PlistReader arrives as a ValueMap; objectFromValue turns each value into
 * an object and goes back through createWithValueMap for nested maps. Entries are held through
 * RefPtr, and setting a key again replaces its object.
 */
#include "plat/storage/Dictionary.h"

#include "plat/core/Log.h"
#include "plat/storage/Array.h"
#include "plat/storage/PlistReader.h"
#include "plat/storage/String.h"

namespace plat {

Dictionary* Dictionary::create() { return createWith<Dictionary>(); }

// A file that is missing, malformed or holds no dictionary gives an empty Dictionary, because
// readDictionary answers those cases with an empty map.
Dictionary* Dictionary::createWithContentsOfFile(const char* fileName) {
    if (!PLAT_ASSERT(fileName != nullptr, "Invalid file name")) return create();
    return createWithValueMap(PlistReader::readDictionary(fileName));
}

Dictionary* Dictionary::createWithValueMap(const ValueMap& map) {
    Dictionary* dict = create();
    for (const auto& [key, value] : map) dict->setObject(objectFromValue(value), key);
    return dict;
}

// Recurses into containers, so call depth follows the nesting of the value. A LIST becomes a
// Dictionary just as a MAP does, and types without a case become a String.
Ref* Dictionary::objectFromValue(const Value& value) {
    switch (value.getType()) {
        case Value::Type::MAP: return createWithValueMap(value.asMap());
        case Value::Type::LIST: {
            Dictionary* dict = create();
            for (const auto& [key, v] : value.asList()) dict->setObject(objectFromValue(v), key);
            return dict;
        }
        case Value::Type::VECTOR: {
            Array* array = Array::create();
            for (const Value& v : value.asVector()) array->addObject(objectFromValue(v));
            return array;
        }
        case Value::Type::DATA: {
            // The length comes from the vector, so a zero byte inside the data does not end the
            // string.
            const auto& bytes = value.asData();
            return String::create(std::string(bytes.begin(), bytes.end()));
        }
        default: return String::create(value.asString());
    }
}

Ref* Dictionary::objectForKey(const std::string& key) const {
    auto it = objects_.find(key);
    return it == objects_.end() ? nullptr : it->second.get();
}

void Dictionary::setObject(Ref* object, const std::string& key) {
    if (!PLAT_ASSERT(object != nullptr, "Argument must be non-nil")) return;
    objects_[key] = RefPtr<Ref>(object);
}

void Dictionary::removeObjectForKey(const std::string& key) { objects_.erase(key); }

std::vector<std::string> Dictionary::allKeys() const {
    std::vector<std::string> keys;
    keys.reserve(objects_.size());
    for (const auto& e : objects_) keys.push_back(e.first);
    return keys;
}

}  // namespace plat
