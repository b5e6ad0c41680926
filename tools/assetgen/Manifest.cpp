/*
 * Turns a tab-separated manifest into entries, checking each line's kind and field count against a
 * small table. Problems go to stderr and make the result false, but reading goes on, so one run
 * reports every bad line. Entries are appended to the caller's vector, which is not cleared first.
 */
#include "Manifest.h"

#include <fstream>
#include <iostream>

namespace assetgen {

// Keeps empty fields and returns at least one element, even for empty input, which is why
// readManifest may read f[0] unchecked.
std::vector<std::string> split(const std::string& s, char sep) {
    std::vector<std::string> out;
    std::string cur;
    for (char c : s) {
        if (c == sep) {
            out.push_back(cur);
            cur.clear();
        } else {
            cur += c;
        }
    }
    out.push_back(cur);
    return out;
}

bool readManifest(const std::string& path, std::vector<Entry>& out) {
    std::ifstream in(path);
    if (!in) {
        std::cerr << "assetgen: cannot read manifest " << path << "\n";
        return false;
    }
    std::string line;
    int n = 0;
    bool ok = true;
    while (std::getline(in, line)) {
        ++n;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        std::vector<std::string> f = split(line, '\t');
        Entry e;
        e.file = path;
        e.line = n;
        e.kind = f[0];
        e.fields.assign(f.begin() + 1, f.end());
        static const struct {
            const char* kind;
            // Counts fields after the kind; extra ones are accepted.
            size_t min;
        } arity[] = {{"png", 3}, {"mp3", 2}, {"texttable", 2}, {"translation", 4}, {"skeleton", 6}, {"particle", 3}, {"roundmask", 3}};
        bool known = false;
        for (const auto& a : arity)
            if (e.kind == a.kind) {
                known = true;
                // Unlike an unknown kind, a short line is still appended, so check the result
                // before indexing fields.
                if (e.fields.size() < a.min) {
                    std::cerr << path << ":" << n << ": '" << e.kind << "' needs " << a.min << " fields\n";
                    ok = false;
                }
            }
        if (!known) {
            std::cerr << path << ":" << n << ": unknown kind '" << e.kind << "'\n";
            ok = false;
            continue;
        }
        out.push_back(std::move(e));
    }
    return ok;
}

}  // namespace assetgen
