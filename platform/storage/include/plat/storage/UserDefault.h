#pragma once
// The persistent key-value store shared by the game and its host.
//
// Values are bool, int, float, double or string. A get of a missing key gives
// the store's default (false, 0, 0.0, "") or the caller's explicit default; a
// get of a key stored with another type converts the stored value as
// plat::Value does (a float read as int truncates, "12" read as int is 12).
// A set gives the key the setter's type and value. Changes live in memory
// until flush() writes the whole store to its file.
//
// The file: one file in the writable folder, "UserDefault.txt" unless
// setStorePath() names another, in the text format of StoreFile.h (so hosts
// and tests can preset a store by writing it). It is read on first use.
//  - A flush replaces the file atomically (AtomicFile): after a crash at any
//    moment the file holds either the old or the new contents. A flush with
//    nothing changed since the last one (or since the load) leaves the file
//    alone. Floats and doubles round-trip exactly.
//  - A missing file is an empty store.
//  - The file is read line by line. A line that cannot be read is skipped
//    with one warning naming its line number; every other entry is kept, a
//    copy of the file as it was is kept as "<file>.corrupt" (or
//    "<file>.corrupt.N", never over an earlier one), and the next flush
//    writes the store without the bad lines.
//  - A file of which nothing can be read (not a store at all, or not a file:
//    a folder) is logged, moved aside to that name, and the store starts
//    empty.
//  - If a damaged file can be neither copied nor moved aside, the store runs
//    in memory for the run and every flush fails (so the file is never
//    overwritten).
//
// Cost: memory a small multiple of the file's size (one small node a key);
// load and flush linear in the number of keys (the file holds them sorted).
//
// The host shares the store: presetValue() changes a key as the host would
// (the desktop host's "store set KEY TYPE VALUE"), recorded with "by":"host".
//
// Recorder, kind "store":
//   {"op":"load","path":P,"found":bool,"keys":N[,"corrupt":true[,"skipped":B],"keptAs":F]}
//   {"op":"set","key":K,"type":T,"value":V[,"by":"host"]}
//   {"op":"remove","key":K[,"by":"host"]}
//   {"op":"flush","ok":bool}
// B is the number of bad lines skipped (absent when nothing could be read).
// P and F are relative to the writable folder when they lie inside it.
//
// Keys are C strings as the game passes them (any characters); a null key is
// a caller's mistake: reported through PLAT_ASSERT, then a get gives the
// default and a set or delete does nothing. Safe to call from any thread.

#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <variant>
#include <vector>

#include "plat/core/Value.h"
#include "plat/storage/StoreFile.h"

namespace plat {

class UserDefault {
public:
    static constexpr const char* kFileName = "UserDefault.txt";

    static UserDefault* getInstance();

    bool getBoolForKey(const char* key) { return getBoolForKey(key, false); }
    bool getBoolForKey(const char* key, bool defaultValue);
    int getIntegerForKey(const char* key) { return getIntegerForKey(key, 0); }
    int getIntegerForKey(const char* key, int defaultValue);
    float getFloatForKey(const char* key) { return getFloatForKey(key, 0.f); }
    float getFloatForKey(const char* key, float defaultValue);
    double getDoubleForKey(const char* key) { return getDoubleForKey(key, 0.0); }
    double getDoubleForKey(const char* key, double defaultValue);
    std::string getStringForKey(const char* key) { return getStringForKey(key, std::string()); }
    std::string getStringForKey(const char* key, const std::string& defaultValue);

    void setBoolForKey(const char* key, bool value);
    void setIntegerForKey(const char* key, int value);
    void setFloatForKey(const char* key, float value);
    void setDoubleForKey(const char* key, double value);
    void setStringForKey(const char* key, const std::string& value);
    void deleteValueForKey(const char* key);

    // Writes the store to its file (see above). Returns whether the file now
    // holds the store.
    bool flush();

    // --- Hosts, tests and dumps ---------------------------------------------
    bool hasKey(const std::string& key);
    // The stored value (a null value when absent).
    Value getValueForKey(const std::string& key);
    // Every entry, by key.
    ValueMap getAll();
    std::vector<std::string> getKeys();

    // The host's change of one key. `type` and `text` as in the store file
    // ("int", "19"); false (and a log line) for an unknown type or bad text.
    bool presetValue(const std::string& key, const std::string& type, const std::string& text);
    // The host's change with a value (bool, int, float, double or string).
    bool presetValue(const std::string& key, const Value& value);
    void presetRemove(const std::string& key);

    // Chooses the file and loads it ("" = the writable folder's UserDefault.txt,
    // resolved when the store is next used). Unflushed changes are dropped.
    void setStorePath(const std::string& path);
    std::string getStorePath();
    // Reads the file again as a new process would; unflushed changes are lost.
    void reload();
    // Tests: forgets everything in memory and the chosen path; the next use
    // loads again. The file is not touched.
    void reset();
    // Changes not yet flushed.
    bool isDirty();

private:
    // One stored value, kept small: a store may hold very many keys.
    using Stored = std::variant<bool, int64_t, float, double, std::string>;
    static Stored toStored(const Value& v);
    static Value toValue(const Stored& s);

    UserDefault() = default;
    void ensureLoaded();
    void load();
    void keepDamagedCopy(const std::string& text, const std::vector<StoreFile::BadLine>& bad, ValueList& fields);
    // A loaded entry: a later line wins; keys in order cost no search.
    void put(std::string key, const Value& value);
    std::string resolvedPath() const;
    bool lookup(const char* key, Value& out);
    void store(const std::string& key, Value value, bool byHost);
    void remove(const std::string& key, bool byHost);

    std::recursive_mutex mutex_;
    std::map<std::string, Stored> entries_;
    std::string chosenPath_;  // "" = default
    std::string path_;        // the file in use once loaded
    bool loaded_ = false;
    bool dirty_ = false;
    bool fileBlocked_ = false;  // unreadable and immovable: never overwrite
};

}  // namespace plat
