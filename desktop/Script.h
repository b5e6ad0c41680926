#pragma once
// A host script: one command a line, '#' to the end of the line is a comment
// (outside quotes, at the start of a line or after a blank), blank lines are
// skipped. Words are separated by blanks; a word in double quotes may hold
// blanks, '#' and the escapes \" and \\ ("" is an empty word).
//
// Commands (coordinates in design units, 1024 x 768, origin bottom left):
//   wait S                     S >= 0 seconds
//   tap X Y                    down, one frame, up, one frame
//   down X Y | move X Y | up X Y | down2 X Y | up2 X Y   one event, one frame
//   cancel                     cancels the touch that is down, one frame
//   drag X1 Y1 X2 Y2 S         down, a move every frame for S seconds, up
//   back | key CODE            press and release, one frame
//   accel X Y Z                one reading, one frame
//   shot NAME | dump NAME      NAME.png / NAME.json in the shots folder
//   host METHOD [ARG]          ScaleMyView (with its text), isAdColonyAdAvailable,
//                              AdColonyVideoShown, saveShareCallback
//   store set KEY TYPE VALUE   TYPE bool, int, float, double or string; a
//                              string VALUE is the rest of the line (or one
//                              quoted word)
//   store remove KEY
//   background | foreground | language CODE | quit
//
// Everything is checked when the script is read: a bad line gives an error
// "FILE:LINE: what is wrong" and nothing of the script runs.

#include <string>
#include <vector>

#include "plat/core/Value.h"

namespace velmorin {

struct ScriptCommand {
    enum class Op {
        WAIT, TAP, DOWN, MOVE, UP, CANCEL, DOWN2, UP2, DRAG, BACK, KEY, ACCEL,
        SHOT, DUMP, HOST, STORE_SET, STORE_REMOVE, BACKGROUND, FOREGROUND, LANGUAGE, QUIT
    };

    Op op = Op::WAIT;
    int line = 0;
    std::vector<double> numbers;  // coordinates, seconds, key code, accel values
    std::string name;             // shot / dump name, host method, store key, language code
    std::string text;             // host argument, store type
    bool hasText = false;         // host: an argument was given
    plat::Value value;            // store set: the parsed value

    static const char* opName(Op op);
};

class Script {
public:
    // Parses `text`; `source` names it in errors. On failure returns false,
    // leaves `out` empty and sets `error`.
    static bool parse(const std::string& text, const std::string& source,
                      std::vector<ScriptCommand>& out, std::string& error);
    // Reads and parses a file; an unreadable file is an error too.
    static bool load(const std::string& path, std::vector<ScriptCommand>& out, std::string& error);

    // The native methods `host` may call.
    static bool isHostMethod(const std::string& name);
    // A shot or dump name: not empty, no '/', not "." or "..".
    static bool isValidName(const std::string& name);
};

}  // namespace velmorin
