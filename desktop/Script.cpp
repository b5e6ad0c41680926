/*
 * Turns the text of a host script into a list of checked commands, all or nothing. For each line,
 * splitWords cuts the words, then parseLine looks the first one up in the shapes() table; the
 * table's number count or a switch on the op decides how the rest is checked and stored in a
 * ScriptCommand. Problems travel back as plain words, an empty string meaning success, and parse
 * puts the source name and line number in front.
 */
#include "Script.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <map>
#include <sstream>

#include "plat/storage/FileUtils.h"
#include "plat/storage/StoreFile.h"

namespace velmorin {

namespace {

using Op = ScriptCommand::Op;

// The offset and the quoted flag are kept because an unquoted string value is later cut from the
// raw line, not rebuilt from its words.
struct Word {
    std::string text;
    size_t start = 0;  // offset of the word in the line
    bool quoted = false;
};

// Splits a line into words; stops at a comment. False (with `error`) for an
// unterminated quote.
bool splitWords(const std::string& line, std::vector<Word>& words, std::string& error) {
    size_t i = 0;
    const size_t n = line.size();
    while (i < n) {
        while (i < n && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
        // Tested only where a word could begin: a#b is one word, while a #b leaves just a.
        if (i >= n || line[i] == '#') break;
        Word w;
        w.start = i;
        // A quoted word ends at its closing quote, so "a"b gives two words. A quote inside a bare
        // word is ordinary text.
        if (line[i] == '"') {
            w.quoted = true;
            ++i;
            bool closed = false;
            while (i < n) {
                char c = line[i++];
                if (c == '"') {
                    closed = true;
                    break;
                }
                // Before any other character the backslash is kept, so "C:\x" holds four
                // characters.
                if (c == '\\' && i < n && (line[i] == '"' || line[i] == '\\')) c = line[i++];
                w.text += c;
            }
            if (!closed) {
                error = "a quoted word is not closed";
                return false;
            }
        } else {
            while (i < n && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') w.text += line[i++];
        }
        words.push_back(std::move(w));
    }
    return true;
}

bool parseNumber(const std::string& text, double& out) {
    if (text.empty()) return false;
    // strtod never resets errno, so it is cleared first. 1e999 fails on ERANGE, 12px because end
    // stops at p, and inf at isfinite; out is written only on success.
    errno = 0;
    char* end = nullptr;
    double v = std::strtod(text.c_str(), &end);
    if (errno == ERANGE || *end != '\0' || !std::isfinite(v)) return false;
    out = v;
    return true;
}

// Command name -> its op and how many numbers follow.
struct Shape {
    Op op;
    int numbers;  // -1: not a numbers-only command
};

// Built on first use. A verb with a count of 0 or more is handled by the numeric branch of
// parseLine; one with -1 also needs its own case in the switch there. The single store entry
// covers both forms, and parseLine changes the op for remove.
const std::map<std::string, Shape>& shapes() {
    static const std::map<std::string, Shape> table = {
        {"wait", {Op::WAIT, 1}},       {"tap", {Op::TAP, 2}},
        {"down", {Op::DOWN, 2}},       {"move", {Op::MOVE, 2}},
        {"up", {Op::UP, 2}},           {"cancel", {Op::CANCEL, 0}},
        {"down2", {Op::DOWN2, 2}},     {"up2", {Op::UP2, 2}},
        {"drag", {Op::DRAG, 5}},       {"back", {Op::BACK, 0}},
        {"key", {Op::KEY, 1}},         {"accel", {Op::ACCEL, 3}},
        {"shot", {Op::SHOT, -1}},      {"dump", {Op::DUMP, -1}},
        {"host", {Op::HOST, -1}},      {"store", {Op::STORE_SET, -1}},
        {"background", {Op::BACKGROUND, 0}}, {"foreground", {Op::FOREGROUND, 0}},
        {"language", {Op::LANGUAGE, -1}},    {"quit", {Op::QUIT, 0}},
    };
    return table;
}

std::string plural(int n, const char* what) {
    return std::to_string(n) + " " + what + (n == 1 ? "" : "s");
}

// Parses the words of one line into `cmd`; returns "" or what is wrong.
std::string parseLine(const std::string& line, const std::vector<Word>& words, ScriptCommand& cmd) {
    // Needs at least one word, which parse ensures by skipping empty lines.
    const std::string& verb = words[0].text;
    auto it = shapes().find(verb);
    if (it == shapes().end() || words[0].quoted) return "unknown command \"" + verb + "\"";
    cmd.op = it->second.op;
    const size_t args = words.size() - 1;

    // args leaves out the verb: tap 5 has one and yields "tap takes 2 numbers, got 1 word".
    if (it->second.numbers >= 0) {
        const int want = it->second.numbers;
        if (static_cast<int>(args) != want)
            return verb + " takes " + (want == 0 ? std::string("nothing") : plural(want, "number")) +
                   ", got " + std::to_string(args) + " word" + (args == 1 ? "" : "s");
        for (size_t i = 1; i < words.size(); ++i) {
            double v = 0;
            if (!parseNumber(words[i].text, v)) return verb + ": \"" + words[i].text + "\" is not a number";
            cmd.numbers.push_back(v);
        }
        if (cmd.op == Op::WAIT && cmd.numbers[0] < 0) return "wait: seconds must be 0 or more";
        if (cmd.op == Op::DRAG && cmd.numbers[4] < 0) return "drag: seconds must be 0 or more";
        // Keeps the code within a signed 32-bit integer: 4.5 fails the floor test, 2147483648 the
        // upper bound.
        if (cmd.op == Op::KEY) {
            double c = cmd.numbers[0];
            if (c != std::floor(c) || c < -2147483648.0 || c > 2147483647.0)
                return "key: the key code must be a whole number";
        }
        return "";
    }

    switch (cmd.op) {
        case Op::SHOT:
        case Op::DUMP:
            if (args != 1) return verb + " takes one NAME";
            if (!Script::isValidName(words[1].text))
                return verb + ": \"" + words[1].text + "\" is not a file name (no '/', not empty)";
            cmd.name = words[1].text;
            return "";
        case Op::LANGUAGE:
            if (args != 1) return "language takes one CODE";
            cmd.name = words[1].text;
            return "";
        case Op::HOST:
            if (args < 1 || args > 2) return "host takes METHOD [ARG]";
            if (!Script::isHostMethod(words[1].text))
                return "host: \"" + words[1].text +
                       "\" is not a native of AndroidJNI (ScaleMyView, isAdColonyAdAvailable, "
                       "AdColonyVideoShown, saveShareCallback)";
            cmd.name = words[1].text;
            if (args == 2) {
                if (cmd.name != "ScaleMyView") return "host: " + cmd.name + " takes no argument";
                cmd.text = words[2].text;
                // Tells host ScaleMyView "" from host ScaleMyView, since text is empty in both.
                cmd.hasText = true;
            }
            return "";
        case Op::STORE_SET: {
            if (args < 1) return "store takes set KEY TYPE VALUE or remove KEY";
            const std::string& sub = words[1].text;
            if (sub == "remove") {
                if (args != 2) return "store remove takes one KEY";
                cmd.op = Op::STORE_REMOVE;
                cmd.name = words[2].text;
                return "";
            }
            if (sub != "set") return "store: \"" + sub + "\" is neither set nor remove";
            // VALUE may still be absent here: store set k string goes on with an empty value,
            // while other types are refused below.
            if (args < 3) return "store set takes KEY TYPE VALUE";
            cmd.name = words[2].text;
            cmd.text = words[3].text;
            std::string valueText;
            if (cmd.text == "string") {
                // The rest of the line as written, or one quoted word.
                if (args >= 4 && words[4].quoted && args == 4) {
                    valueText = words[4].text;
                } else if (args >= 4) {
                    if (words[4].quoted) return "store set: a quoted string value must stand alone";
                    // Cut from the raw line so that blanks inside the value survive. In store set
                    // k string a b # note, the value starts at a, stops at the blank before # and
                    // becomes "a b"; any trailing blanks are trimmed.
                    size_t from = words[4].start;
                    size_t hash = line.find(" #", from);
                    size_t tab = line.find("\t#", from);
                    // npos is the largest size_t, so min picks the earlier mark found, or npos
                    // when there is none.
                    size_t end = std::min(hash, tab);
                    valueText = line.substr(from, end == std::string::npos ? std::string::npos : end - from);
                    while (!valueText.empty() && (valueText.back() == ' ' || valueText.back() == '\t' ||
                                                  valueText.back() == '\r'))
                        valueText.pop_back();
                }
            } else {
                if (args != 4) return "store set " + cmd.text + " takes one VALUE";
                valueText = words[4].text;
            }
            // Checked before the value, so that parseValue is given only these five type names.
            if (cmd.text != "bool" && cmd.text != "int" && cmd.text != "float" && cmd.text != "double" &&
                cmd.text != "string")
                return "store set: TYPE \"" + cmd.text + "\" is not bool, int, float, double or string";
            if (!plat::StoreFile::parseValue(cmd.text, valueText, cmd.value))
                return "store set: \"" + valueText + "\" is not a value of type " + cmd.text;
            return "";
        }
        default:
            return "unknown command \"" + verb + "\"";
    }
}

}  // namespace

const char* ScriptCommand::opName(Op op) {
    // Without a default case, a compiler with switch warnings on can point out an Op that has no
    // name here.
    switch (op) {
        case Op::WAIT: return "wait";
        case Op::TAP: return "tap";
        case Op::DOWN: return "down";
        case Op::MOVE: return "move";
        case Op::UP: return "up";
        case Op::CANCEL: return "cancel";
        case Op::DOWN2: return "down2";
        case Op::UP2: return "up2";
        case Op::DRAG: return "drag";
        case Op::BACK: return "back";
        case Op::KEY: return "key";
        case Op::ACCEL: return "accel";
        case Op::SHOT: return "shot";
        case Op::DUMP: return "dump";
        case Op::HOST: return "host";
        case Op::STORE_SET: return "store set";
        case Op::STORE_REMOVE: return "store remove";
        case Op::BACKGROUND: return "background";
        case Op::FOREGROUND: return "foreground";
        case Op::LANGUAGE: return "language";
        case Op::QUIT: return "quit";
    }
    return "?";
}

bool Script::isHostMethod(const std::string& name) {
    return name == "ScaleMyView" || name == "isAdColonyAdAvailable" || name == "AdColonyVideoShown" ||
           name == "saveShareCallback";
}

bool Script::isValidName(const std::string& name) {
    // "." and ".." name folders, and a NUL would end the name early in a C string call.
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
           name.find('\0') == std::string::npos;
}

bool Script::parse(const std::string& text, const std::string& source, std::vector<ScriptCommand>& out,
                   std::string& error) {
    out.clear();
    // Commands gather in a local list and move to out only after the last line has passed, which
    // keeps out empty on failure. Blank and comment lines are counted too, so the numbers match
    // those in an editor.
    std::vector<ScriptCommand> commands;
    std::istringstream in(text);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        std::vector<Word> words;
        std::string problem;
        if (splitWords(line, words, problem) && !words.empty()) {
            ScriptCommand cmd;
            cmd.line = number;
            problem = parseLine(line, words, cmd);
            if (problem.empty()) commands.push_back(std::move(cmd));
        }
        if (!problem.empty()) {
            error = source + ":" + std::to_string(number) + ": " + problem;
            return false;
        }
    }
    out = std::move(commands);
    return true;
}

bool Script::load(const std::string& path, std::vector<ScriptCommand>& out, std::string& error) {
    std::string text;
    int err = 0;
    // Only parse clears out, so after a failed read it still holds what the caller passed in.
    if (!plat::FileUtils::readWholeFile(path, text, &err)) {
        error = "cannot read script " + path + ": " + std::strerror(err);
        return false;
    }
    return parse(text, path, out, error);
}

}  // namespace velmorin
