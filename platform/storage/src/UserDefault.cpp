/*
 * Keeps typed settings in memory, sorted by key, and saves them to a text store on flush(). The
 * file is loaded on first use; after that, reads and changes touch only the map, and a change sets
 * dirty_ so that flush() knows there is something to write. Damaged files are kept under another
 * name, and if that fails fileBlocked_ stops flush() from overwriting the original. Public methods
 * work under mutex_, while load(), ensureLoaded() and put() rely on their caller to hold it.
 */
#include "plat/storage/UserDefault.h"

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "plat/core/Log.h"
#include "plat/core/Recorder.h"
#include "plat/storage/AtomicFile.h"
#include "plat/storage/FileUtils.h"
#include "plat/storage/StoreFile.h"

namespace plat {

namespace {

bool exists(const std::string& path) { return ::access(path.c_str(), F_OK) == 0; }

// "<path>.corrupt", or the first free "<path>.corrupt.N".
std::string asideName(const std::string& path) {
    std::string name = path + ".corrupt";
    // Tries .corrupt, then .corrupt.1, .corrupt.2 and so on, so copies kept earlier are not
    // overwritten.
    for (int n = 1; exists(name); ++n) name = path + ".corrupt." + std::to_string(n);
    return name;
}

// Temporary files of flushes that a kill interrupted, beside the store.
void removeStaleTemporaries(const std::string& path) {
    const size_t slash = path.rfind('/');
    // Three cases: no slash means the current folder, a slash only at the start means "/", since
    // cutting there would leave an empty name, and otherwise the part before the last slash is
    // used.
    const std::string folder = slash == std::string::npos ? "." : (slash == 0 ? "/" : path.substr(0, slash));
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    // The filter accepts only temporaries made for this store, so those of other files in the same
    // folder stay.
    AtomicFile::removeStaleTemporaries(
        folder, [&name](const std::string& target) { return target == name; }, "storage", "store write");
}

}  // namespace

UserDefault* UserDefault::getInstance() {
    static UserDefault instance;
    return &instance;
}

// --- Stored values -----------------------------------------------------------

UserDefault::Stored UserDefault::toStored(const Value& v) {
    // Bool, integer, float and double each keep their own alternative, so that the type name
    // written to the file survives a load and a flush. Everything else is stored as text.
    switch (v.getType()) {
        case Value::Type::BOOL: return v.asBool();
        case Value::Type::INT: return v.asInt64();
        case Value::Type::DOUBLE:
            if (v.isFloat()) return v.asFloat();
            return v.asDouble();
        default: return v.asString();
    }
}

Value UserDefault::toValue(const Stored& s) {
    // The alternative held decides which Value constructor is called, so a float comes back as a
    // float.
    return std::visit([](const auto& x) { return Value(x); }, s);
}

void UserDefault::put(std::string key, const Value& value) {
    // flush() writes keys in sorted order, so while loading such a file each key belongs at the
    // end and the hint saves the search. A smaller or repeated key takes the other branch, where
    // the later value replaces the earlier one.
    if (entries_.empty() || entries_.rbegin()->first < key)
        entries_.emplace_hint(entries_.end(), std::move(key), toStored(value));
    else
        entries_[std::move(key)] = toStored(value);
}

// --- Loading -----------------------------------------------------------------

std::string UserDefault::resolvedPath() const {
    // An explicitly chosen path wins. The default asks getWritablePath(), which creates the folder
    // if needed.
    if (!chosenPath_.empty()) return chosenPath_;
    return FileUtils::getInstance()->getWritablePath() + kFileName;
}

void UserDefault::ensureLoaded() {
    if (!loaded_) load();
}

// Replaces the whole in-memory state with what the file holds; changes not yet flushed are lost.
// loaded_ is set even when the file turns out unusable, so ensureLoaded() does not try again on
// each access.
void UserDefault::load() {
    loaded_ = true;
    dirty_ = false;
    fileBlocked_ = false;
    entries_.clear();
    // Fixed here until the next load, so a later change of the writable folder does not redirect
    // flush() on its own.
    path_ = resolvedPath();
    FileUtils* fu = FileUtils::getInstance();
    removeStaleTemporaries(path_);

    // 1. The file, whole.
    std::string text;
    int err = 0;
    const bool read = FileUtils::readWholeFile(path_, text, &err);
    // No file yet is the normal first start: the store is empty and nothing is kept aside. Other
    // read errors go on to step 3.
    if (!read && err == ENOENT) {
        Recorder::instance().record(
            "store", {{"op", "load"}, {"path", fu->tracePath(path_)}, {"found", false}, {"keys", 0}});
        return;
    }

    // 2. Line by line: a bad line costs only itself.
    std::vector<StoreFile::BadLine> bad;
    size_t readable = 0;
    // Entries go through put(), not store(), so loading neither marks the store as changed nor
    // records each key as set.
    if (read) readable = StoreFile::read(text, [this](std::string key, Value value) { put(std::move(key), value); }, &bad);
    ValueList fields{{"op", "load"}, {"path", fu->tracePath(path_)}, {"found", true}};
    // An empty file, or one with only comments, also ends here, as a valid store with no entries.
    if (read && bad.empty()) {
        fields.emplace_back("keys", static_cast<long long>(entries_.size()));
        Recorder::instance().record("store", std::move(fields));
        return;
    }
    // Past this branch, either the read failed or `bad` has at least one line; the message below
    // depends on that when it takes bad.front().
    if (read && readable > 0) {
        keepDamagedCopy(text, bad, fields);
        return;
    }

    // 3. Nothing readable (not a store, or no file at all): kept under
    //    another name; the store starts empty.
    const std::string why = read ? "line " + std::to_string(bad.front().number) + ": " + bad.front().why
                                 : std::string("unreadable: ") + std::strerror(err);
    const std::string aside = asideName(path_);
    // Renaming works without the content, so it also covers a file that cannot be read. If it
    // fails but the text is in memory, a copy is written instead, and the original stays in place
    // until a flush replaces it.
    bool kept = ::rename(path_.c_str(), aside.c_str()) == 0;
    if (!kept && read) kept = AtomicFile::replace(aside, text, "storage");
    if (kept) {
        logModule("storage", "store file %s is corrupt (%s); kept as %s, starting empty", path_.c_str(),
                  why.c_str(), aside.c_str());
    } else {
        // From here on flush() refuses to write, because it would replace the only copy of the
        // file.
        fileBlocked_ = true;
        logModule("storage", "store file %s is corrupt (%s) and cannot be moved aside; the store runs "
                  "in memory", path_.c_str(), why.c_str());
    }
    fields.emplace_back("keys", 0);
    fields.emplace_back("corrupt", true);
    if (kept) fields.emplace_back("keptAs", fu->tracePath(aside));
    Recorder::instance().record("store", std::move(fields));
}

// Some lines were bad: the readable entries stay, a copy of the file as it
// was is kept, and the next flush writes the store without the bad lines.
void UserDefault::keepDamagedCopy(const std::string& text, const std::vector<StoreFile::BadLine>& bad,
                                  ValueList& fields) {
    FileUtils* fu = FileUtils::getInstance();
    // Each bad line is logged on its own with its number, since those entries do not reach the
    // map.
    for (const StoreFile::BadLine& line : bad)
        logModule("storage", "store file %s: line %d skipped (%s)", path_.c_str(), line.number, line.why.c_str());
    const std::string aside = asideName(path_);
    // Copied, not renamed, so the store keeps its name. If the program ends before a flush, the
    // next load finds the damaged file again and keeps another copy under the next free name.
    const bool kept = AtomicFile::replace(aside, text, "storage");
    if (kept) {
        // flush() skips an unchanged store, so without this the bad lines would stay in the file
        // until some value changed.
        dirty_ = true;
        logModule("storage", "store file %s: %zu entries kept, a copy of the damaged file kept as %s", path_.c_str(),
                  entries_.size(), aside.c_str());
    } else {
        // Flushing now would lose the only copy of the damaged lines.
        fileBlocked_ = true;
        logModule("storage", "store file %s is damaged and cannot be copied aside; the store runs in memory",
                  path_.c_str());
    }
    fields.emplace_back("keys", static_cast<long long>(entries_.size()));
    fields.emplace_back("corrupt", true);
    fields.emplace_back("skipped", static_cast<long long>(bad.size()));
    if (kept) fields.emplace_back("keptAs", fu->tracePath(aside));
    Recorder::instance().record("store", std::move(fields));
}

// Loads from the new path at once and drops unflushed changes, so flush first if they matter. An
// empty path selects the default again.
void UserDefault::setStorePath(const std::string& path) {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    chosenPath_ = path;
    load();
}

std::string UserDefault::getStorePath() {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    ensureLoaded();
    return path_;
}

void UserDefault::reload() {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    load();
}

// Forgets everything in memory without writing. The next access resolves the path anew and loads
// again.
void UserDefault::reset() {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    entries_.clear();
    chosenPath_.clear();
    path_.clear();
    loaded_ = false;
    dirty_ = false;
    fileBlocked_ = false;
}

// Does not trigger a load, so it is false before the first access.
bool UserDefault::isDirty() {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    return dirty_;
}

// --- Reading -----------------------------------------------------------------

bool UserDefault::lookup(const char* key, Value& out) {
    // A null key fails the lookup, so the typed getters return their default for it.
    if (!PLAT_ASSERT(key != nullptr, "UserDefault: the key must not be null")) return false;
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    ensureLoaded();
    auto it = entries_.find(key);
    if (it == entries_.end()) return false;
    out = toValue(it->second);
    return true;
}

// The default is used only when the key is absent. A value stored with another type goes through
// the conversion of Value, as in the other typed getters.
bool UserDefault::getBoolForKey(const char* key, bool defaultValue) {
    Value v;
    return lookup(key, v) ? v.asBool() : defaultValue;
}

int UserDefault::getIntegerForKey(const char* key, int defaultValue) {
    Value v;
    return lookup(key, v) ? v.asInt() : defaultValue;
}

float UserDefault::getFloatForKey(const char* key, float defaultValue) {
    Value v;
    return lookup(key, v) ? v.asFloat() : defaultValue;
}

double UserDefault::getDoubleForKey(const char* key, double defaultValue) {
    Value v;
    return lookup(key, v) ? v.asDouble() : defaultValue;
}

std::string UserDefault::getStringForKey(const char* key, const std::string& defaultValue) {
    Value v;
    return lookup(key, v) ? v.asString() : defaultValue;
}

bool UserDefault::hasKey(const std::string& key) {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    ensureLoaded();
    return entries_.count(key) != 0;
}

// Returns a null Value for an absent key and otherwise keeps the stored type, so no default is
// needed.
Value UserDefault::getValueForKey(const std::string& key) {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    ensureLoaded();
    auto it = entries_.find(key);
    return it == entries_.end() ? Value() : toValue(it->second);
}

ValueMap UserDefault::getAll() {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    ensureLoaded();
    ValueMap all;
    // entries_ is walked in key order, so each new key belongs at the end, which the hint says.
    for (const auto& e : entries_) all.emplace_hint(all.end(), e.first, toValue(e.second));
    return all;
}

std::vector<std::string> UserDefault::getKeys() {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    ensureLoaded();
    std::vector<std::string> keys;
    keys.reserve(entries_.size());
    for (const auto& e : entries_) keys.push_back(e.first);
    return keys;
}

// --- Writing -----------------------------------------------------------------

void UserDefault::store(const std::string& key, Value value, bool byHost) {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    ensureLoaded();
    // Describes the value as it was passed in, before toStored() converts it.
    ValueList fields{{"op", "set"}, {"key", key}, {"type", StoreFile::typeName(value)}, {"value", value}};
    if (byHost) fields.emplace_back("by", "host");
    Stored stored = toStored(value);
    auto it = entries_.find(key);
    // Only a real change makes the store dirty. The comparison includes the type: replacing the
    // integer 1 with the float 1 is a change, setting the integer 1 again is not.
    if (it == entries_.end()) {
        entries_.emplace(key, std::move(stored));
        dirty_ = true;
    } else if (it->second != stored) {
        it->second = std::move(stored);
        dirty_ = true;
    }
    // Recorded even when the value stayed the same, so the record shows the calls, not just the
    // changes.
    Recorder::instance().record("store", std::move(fields));
}

void UserDefault::remove(const std::string& key, bool byHost) {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    ensureLoaded();
    // Removing an absent key leaves the store unchanged, yet the call is recorded below.
    if (entries_.erase(key)) dirty_ = true;
    ValueList fields{{"op", "remove"}, {"key", key}};
    if (byHost) fields.emplace_back("by", "host");
    Recorder::instance().record("store", std::move(fields));
}

// The parameter type picks the Value constructor and with it the stored type. A null key is
// refused before it can be turned into a std::string, as in the other setters.
void UserDefault::setBoolForKey(const char* key, bool value) {
    if (PLAT_ASSERT(key != nullptr, "UserDefault: the key must not be null")) store(key, Value(value), false);
}

void UserDefault::setIntegerForKey(const char* key, int value) {
    if (PLAT_ASSERT(key != nullptr, "UserDefault: the key must not be null")) store(key, Value(value), false);
}

void UserDefault::setFloatForKey(const char* key, float value) {
    if (PLAT_ASSERT(key != nullptr, "UserDefault: the key must not be null")) store(key, Value(value), false);
}

void UserDefault::setDoubleForKey(const char* key, double value) {
    if (PLAT_ASSERT(key != nullptr, "UserDefault: the key must not be null")) store(key, Value(value), false);
}

void UserDefault::setStringForKey(const char* key, const std::string& value) {
    if (PLAT_ASSERT(key != nullptr, "UserDefault: the key must not be null")) store(key, Value(value), false);
}

void UserDefault::deleteValueForKey(const char* key) {
    if (PLAT_ASSERT(key != nullptr, "UserDefault: the key must not be null")) remove(key, false);
}

// Takes type and text as they appear in a store file, after unescaping. A mismatch such as "int"
// with "12x" is logged and refused before anything changes. Accepted values are recorded as set by
// the host.
bool UserDefault::presetValue(const std::string& key, const std::string& type, const std::string& text) {
    Value v;
    if (!StoreFile::parseValue(type, text, v)) {
        logModule("storage", "store preset of \"%s\": bad %s value \"%s\"", key.c_str(), type.c_str(),
                  text.c_str());
        return false;
    }
    store(key, std::move(v), true);
    return true;
}

bool UserDefault::presetValue(const std::string& key, const Value& value) {
    // An empty type name means the file format has no place for the value. Without this check
    // toStored() would turn it into a string.
    if (!*StoreFile::typeName(value)) {
        logModule("storage", "store preset of \"%s\": the store holds no value of that type", key.c_str());
        return false;
    }
    store(key, value, true);
    return true;
}

void UserDefault::presetRemove(const std::string& key) { remove(key, true); }

bool UserDefault::flush() {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    ensureLoaded();
    bool ok = true;
    // Set by load() when a damaged file could not be kept elsewhere. The values stay usable in
    // memory, but each flush reports failure until a load or reset() clears the flag.
    if (fileBlocked_) {
        ok = false;
        logModule("storage", "store not written: %s could not be moved aside", path_.c_str());
    } else if (dirty_) {
        std::string text = StoreFile::header();
        // Built in full before the file is touched; sorted keys give the same text for the same
        // content.
        for (const auto& e : entries_) StoreFile::appendLine(text, e.first, toValue(e.second));
        ok = AtomicFile::replace(path_, text, "storage");
        // After a failed write the store stays dirty, so the next flush tries again. With nothing
        // to write, the result is true.
        if (ok) dirty_ = false;
    }
    Recorder::instance().record("store", {{"op", "flush"}, {"ok", ok}});
    return ok;
}

}  // namespace plat
