#pragma once
// The placeholder manifest: one asset a line, fields separated by tabs (names
// hold spaces, commas and apostrophes). '#' starts a comment line.
//
//   png       NAME  W  H  [RRGGBB]          a flat panel with its name on it
//   mp3       NAME  SECONDS                  silent MPEG-1 Layer III frames
//   texttable NAME  KEY[|KEY...]             plist dictionary: KEY -> 55 strings
//   translation NAME  KEY  CODE  TEXT        KEY's text in language CODE in table
//       NAME (any language without one: "KEY [CODE]", English: KEY itself)
//   skeleton  JSON  ATLAS  PNG  BONES  SLOTS  ANIMS
//       BONES: name[:parent][@x;y],...   (root first; default parent: root;
//              @x;y is the bone's position in its parent, else 40 units a bone up)
//       SLOTS: slot:bone:WxH,...   (a region attachment named after the slot)
//       ANIMS: name:seconds,...    (a rotate key at that time on the first bone)
//   particle  NAME  gravity|radial  TEXTURE(png name, or "embedded")  [DURATION]
//       DURATION: the emitter's run time in seconds, -1 for ever (0.6)
//   roundmask NAME  SIZE  RADIUS          black square, clear round hole in the middle

#include <string>
#include <vector>

namespace assetgen {

struct Entry {
    std::string file;
    int line = 0;
    std::string kind;
    std::vector<std::string> fields;  // after the kind
};

// Reads the manifest; a bad line is reported on stderr with its number and
// makes the result false.
bool readManifest(const std::string& path, std::vector<Entry>& out);

std::vector<std::string> split(const std::string& s, char sep);

}  // namespace assetgen
