#pragma once
// What the desktop host does when the game asks its host for the share sheet
// or the gallery (AndroidJNI "SaveImageAndroidJNI" / "SaveImageToGallery"):
// the requests are seen as the game's "host" events (only those the host
// really had, so --no-jvm and --host-missing get no answer) and answered at
// the start of the next frame, as a host's work arrives.
//
//  - Share: the picture is named in the trace, {"k":"share","file":NAME,
//    "found":bool[,"sha256":hex]}, and on the console.
//  - Gallery: the picture is copied into the folder "gallery" beside the
//    writable folder, under its own name or, when that is taken, NAME_2,
//    NAME_3, ... (a gallery keeps every picture); the copy is a "file" event
//    {"op":"copy","path":"gallery/<name>","from":NAME,"bytes","sha256"} with
//    "w", "h", "channels" for a PNG. A missing picture is one log line.

#include <string>

namespace velmorin {

class HostAnswers {
public:
    HostAnswers() = default;
    ~HostAnswers();
    HostAnswers(const HostAnswers&) = delete;
    HostAnswers& operator=(const HostAnswers&) = delete;

    // Starts (or stops) listening for the game's requests. Starting also
    // clears the gallery of copies that a kill interrupted.
    void install();
    void uninstall();

    // The answers themselves (main-loop thread).
    static void answerShare(const std::string& fileName);
    static void answerGallery(const std::string& fileName);
    // The gallery folder: "gallery/" beside the writable folder.
    static std::string galleryFolder();

private:
    int sink_ = 0;
};

}  // namespace velmorin
