/*
 * Turns XML property lists into Value trees. Reading by name resolves the file through FileUtils,
 * loads it whole and passes the text to parse(), which lets pugixml build the XML tree and
 * Converter walk it. Converter keeps a stack of open containers: begin() stores a leaf at once or
 * pushes a container, and step() feeds the innermost one until it closes. The first error abandons
 * the document, so callers get a complete tree or a null Value, which readDictionary and readArray
 * turn into an empty container.
 */
#include "plat/storage/PlistReader.h"

#include <charconv>
#include <cstring>
#include <limits>
#include <vector>
#include <pugixml.hpp>

#include "plat/core/Log.h"
#include "plat/storage/Base64.h"
#include "plat/storage/FileUtils.h"

namespace plat {

namespace {

// The root has depth 0, so an element at depth 512 still converts and one at 513 is refused.
constexpr int kMaxDepth = 512;

// Concatenated text of the element's text and CDATA children.
std::string textOf(const pugi::xml_node& node) {
    // Text may be split over several nodes: a<![CDATA[b]]>c has three and gives "abc".
    std::string out;
    for (pugi::xml_node c = node.first_child(); c; c = c.next_sibling())
        if (c.type() == pugi::node_pcdata || c.type() == pugi::node_cdata) out += c.value();
    return out;
}

std::string trimmed(const std::string& s) {
    const char* ws = " \t\r\n";
    size_t b = s.find_first_not_of(ws);
    // Nothing but white space gives an empty string, which the callers use as their test for "no
    // text".
    if (b == std::string::npos) return {};
    size_t e = s.find_last_not_of(ws);
    return s.substr(b, e - b + 1);
}

bool hasElementChild(const pugi::xml_node& node) {
    for (pugi::xml_node c = node.first_child(); c; c = c.next_sibling())
        if (c.type() == pugi::node_element) return true;
    return false;
}

// Reads the whole text as one number: "1.5" passes, "1.5x" fails because characters are left over.
// An empty text counts as 0 and succeeds.
bool parseDouble(std::string t, double& out) {
    if (t.empty()) {
        out = 0.0;
        return true;
    }
    // std::from_chars accepts no leading plus, so one is removed by hand; a second one is an
    // error.
    if (t[0] == '+') t.erase(0, 1);
    if (t.empty() || t[0] == '+') return false;
    auto res = std::from_chars(t.data(), t.data() + t.size(), out);
    return res.ec == std::errc() && res.ptr == t.data() + t.size();
}

// Converts iteratively: containers are filled in place while an explicit
// stack of open containers walks the tree, so any depth the cap allows
// costs no call stack (the game's thread may have a small one).
class Converter {
public:
    // Holds the first failure; fail() does not overwrite it.
    std::string error;

    // A root that is a leaf is finished by begin(), leaves the stack empty and skips the loop. A
    // container stays on the stack until step() has taken its last child.
    bool convert(const pugi::xml_node& root, Value& out) {
        open_.clear();
        if (!begin(root, out, 0)) return false;
        while (!open_.empty()) {
            if (!step()) return false;
        }
        return true;
    }

private:
    // A container being filled: the next sibling to look at and where its
    // value lives (a parent's slot, stable while its children are filled).
    struct Open {
        pugi::xml_node cursor;
        Value* out;
        // True for a <dict>, whose children come in key and value pairs; false for an <array>,
        // where each element is a value.
        bool dict;
        // Set when stray text turns up between the elements of a <dict>. It is remembered over
        // several steps and reported once the elements run out.
        bool textSeen;
        int depth;
    };
    std::vector<Open> open_;

    bool fail(const std::string& why) {
        if (error.empty()) error = why;
        return false;
    }

    // Indentation between elements arrives as white-space text and must not count as content.
    // CDATA is not ignorable, even when blank.
    static bool isIgnorable(const pugi::xml_node& n) {
        if (n.type() == pugi::node_comment || n.type() == pugi::node_pi) return true;
        if (n.type() == pugi::node_pcdata) return trimmed(n.value()).empty();
        return false;
    }

    // The next element from `n` on; other nodes that are not ignorable mark
    // text as seen.
    static pugi::xml_node nextElement(pugi::xml_node n, bool& textSeen) {
        for (; n; n = n.next_sibling()) {
            if (n.type() == pugi::node_element) return n;
            if (!isIgnorable(n)) textSeen = true;
        }
        return n;
    }

    // One element into `out`: a leaf at once, a container opened for step().
    bool begin(const pugi::xml_node& node, Value& out, int depth) {
        if (depth > kMaxDepth) return fail("nested deeper than 512");
        const char* name = node.name();
        if (std::strcmp(name, "dict") == 0) {
            // The empty container is stored before its address goes on the stack, because step()
            // fills it in place. This also makes <dict/> an empty map, not a null value.
            out = Value(ValueMap());
            open_.push_back({node.first_child(), &out, true, false, depth});
            return true;
        }
        if (std::strcmp(name, "array") == 0) {
            out = Value(ValueVector());
            open_.push_back({node.first_child(), &out, false, false, depth});
            return true;
        }
        return convertLeaf(node, out);
    }

    // The next child of the innermost open container, or its close.
    bool step() {
        // Refers into open_, so a push inside begin() can leave it dangling. The cursor is
        // therefore moved on and the depth copied before begin() is called.
        Open& top = open_.back();
        if (!top.dict) {
            for (; top.cursor; top.cursor = top.cursor.next_sibling()) {
                if (top.cursor.type() == pugi::node_element) break;
                if (!isIgnorable(top.cursor)) return fail("text inside <array>");
            }
            if (!top.cursor) {
                // Closing needs no copying: the values already sit in the parent's slot, and the
                // parent is on top again for the next step.
                open_.pop_back();
                return true;
            }
            pugi::xml_node child = top.cursor;
            top.cursor = child.next_sibling();
            // Growing this vector may move its elements, but no pointer to them is in use by then:
            // an array gets its next element only when it is the innermost container again, after
            // the previous child has closed.
            ValueVector& vec = top.out->asVector();
            vec.emplace_back();
            int depth = top.depth + 1;
            return begin(child, vec.back(), depth);  // may push: `top` is not used after this
        }
        // One step takes a whole pair: for <key>a</key><integer>1</integer> it reads the key,
        // finds the value element after it and sets the cursor behind both.
        pugi::xml_node key = nextElement(top.cursor, top.textSeen);
        if (!key) {
            if (top.textSeen) return fail("text inside <dict>");
            open_.pop_back();
            return true;
        }
        if (std::strcmp(key.name(), "key") != 0) return fail(std::string("<") + key.name() + "> without a <key>");
        if (hasElementChild(key)) return fail("element inside <key>");
        // Key text is not trimmed, so white space inside <key> is part of the key.
        std::string text = textOf(key);
        pugi::xml_node v = nextElement(key.next_sibling(), top.textSeen);
        if (!v) return fail("<key>" + text + "</key> without a value");
        top.cursor = v.next_sibling();
        Value& slot = top.out->asMap()[text];
        slot = Value();  // a repeated key: the later one wins
        int depth = top.depth + 1;
        return begin(v, slot, depth);
    }

    bool convertLeaf(const pugi::xml_node& node, Value& out) {
        const char* name = node.name();
        if (hasElementChild(node)) return fail(std::string("element inside <") + name + ">");
        if (std::strcmp(name, "string") == 0) {
            // Kept exactly as written, unlike numbers and dates, where surrounding white space is
            // dropped.
            out = Value(textOf(node));
            return true;
        }
        if (std::strcmp(name, "integer") == 0) return convertInteger(trimmed(textOf(node)), out);
        if (std::strcmp(name, "real") == 0) {
            double d = 0.0;
            if (!parseDouble(trimmed(textOf(node)), d)) return fail("bad <real>");
            out = Value(d);
            return true;
        }
        if (std::strcmp(name, "true") == 0 || std::strcmp(name, "false") == 0) {
            if (!trimmed(textOf(node)).empty()) return fail(std::string("text inside <") + name + ">");
            // Only "true" and "false" get here, so the first letter decides.
            out = Value(name[0] == 't');
            return true;
        }
        if (std::strcmp(name, "data") == 0) {
            std::vector<uint8_t> bytes;
            if (!Base64::decode(textOf(node), bytes)) return fail("bad base64 in <data>");
            out = Value::data(std::move(bytes));
            return true;
        }
        if (std::strcmp(name, "date") == 0) {
            out = Value::date(trimmed(textOf(node)));
            return true;
        }
        return fail(std::string("unknown element <") + name + ">");
    }

    // Tries a 64-bit integer first, then a floating-point number. "+42" gives the integer 42;
    // "1e3" leaves "e3" unread in the first attempt and ends up as the double 1000; "12x" is an
    // error. An empty element gives 0.
    bool convertInteger(const std::string& t, Value& out) {
        if (t.empty()) {
            out = Value(0);
            return true;
        }
        std::string digits = t[0] == '+' ? t.substr(1) : t;
        long long v = 0;
        auto res = std::from_chars(digits.data(), digits.data() + digits.size(), v);
        if (!digits.empty() && res.ec == std::errc() && res.ptr == digits.data() + digits.size()) {
            out = Value(v);
            return true;
        }
        double d = 0.0;
        // The test for a point or exponent keeps an integer too large for 64 bits from being
        // rounded silently to a double; it is reported as bad instead.
        if (t.find_first_of(".eE") != std::string::npos && parseDouble(t, d)) {
            out = Value(d);
            return true;
        }
        return fail("bad <integer> \"" + t + "\"");
    }
};

}  // namespace

// Returns a null Value on failure and puts the reason into `error` if the caller gave one. On
// success `error` is cleared, so an old message cannot be mistaken for a new one.
Value PlistReader::parse(const char* data, size_t size, std::string* error) {
    auto failWith = [&](const std::string& why) {
        if (error) *error = why;
        return Value();
    };
    if (!data || size == 0) return failWith("empty document");
    pugi::xml_document doc;
    // Whitespace-only text is kept only where it is the whole content
    // (<string> </string>); DOCTYPE and comments are skipped.
    unsigned options = pugi::parse_default | pugi::parse_ws_pcdata_single;
    pugi::xml_parse_result res = doc.load_buffer(data, size, options, pugi::encoding_auto);
    if (!res) return failWith(std::string("XML error: ") + res.description() + " at byte " +
                              std::to_string(res.offset));

    pugi::xml_node root = doc.document_element();
    if (!root) return failWith("no root element");
    // The <plist> wrapper is optional: any other root is converted directly. Inside a wrapper
    // there must be exactly one element.
    if (std::strcmp(root.name(), "plist") == 0) {
        pugi::xml_node inner;
        for (pugi::xml_node c = root.first_child(); c; c = c.next_sibling()) {
            if (c.type() != pugi::node_element) continue;
            if (inner) return failWith("more than one element inside <plist>");
            inner = c;
        }
        if (!inner) return failWith("empty <plist>");
        root = inner;
    }
    Converter conv;
    Value out;
    if (!conv.convert(root, out)) return failWith(conv.error);
    if (error) error->clear();
    return out;
}

Value PlistReader::readFile(const std::string& name) {
    FileUtils* fu = FileUtils::getInstance();
    std::string full = fu->fullPathForFilename(name);
    if (full.empty()) {
        logModule("storage", "property list not found: \"%s\"", name.c_str());
        return Value();
    }
    std::string text;
    int err = 0;
    if (!FileUtils::readWholeFile(full, text, &err)) {
        logModule("storage", "cannot read property list %s: %s", full.c_str(), std::strerror(err));
        return Value();
    }
    std::string why;
    Value root = parse(text, &why);
    // parse() answers a failure with a null Value, so this test covers XML errors and conversion
    // errors alike.
    if (root.isNull()) logModule("storage", "malformed property list %s: %s", full.c_str(), why.c_str());
    return root;
}

// A missing file, a malformed one and one with another kind of root all give an empty map; the log
// tells them apart.
ValueMap PlistReader::readDictionary(const std::string& name) {
    Value root = readFile(name);
    if (root.isNull()) return {};
    if (root.getType() != Value::Type::MAP) {
        logModule("storage", "property list \"%s\" holds no dictionary", name.c_str());
        return {};
    }
    return std::move(root.asMap());
}

ValueVector PlistReader::readArray(const std::string& name) {
    Value root = readFile(name);
    if (root.isNull()) return {};
    if (root.getType() != Value::Type::VECTOR) {
        logModule("storage", "property list \"%s\" holds no array", name.c_str());
        return {};
    }
    return std::move(root.asVector());
}

}  // namespace plat
