// tools/setup.sh as different users see it, against stand-in commands (id,
// dpkg-query, sudo, apt-get) on a PATH of their own, so nothing is installed:
// root installs what is missing, a user with sudo goes through it, a user
// with neither is told plainly that the packages need root and which command
// to run, and nothing missing means nothing to do.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "TempFolder.h"

namespace {

void writeCommand(const std::string& path, const std::string& body) {
    std::ofstream(path) << "#!/bin/bash\n" << body << "\n";
    ::chmod(path.c_str(), 0755);
}

struct Machine {
    // The tests fill this by position: {1000, true, false} is a plain user with sudo and nothing
    // installed. Swapping the two flags would still compile and change what the tests mean.
    int uid = 1000;
    bool hasSudo = false;
    bool allInstalled = false;
};

struct SetupRun {
    int status = -1;
    std::string console;
    std::string commands;  // what reached sudo and apt-get, one a line
};

SetupRun runSetup(const Machine& m, const std::string& argument = "") {
    // The folder goes when this function returns, so console and log are read into strings before
    // that.
    plat::test::TempFolder dir("velmorin-setup");
    const std::string bin = dir.file("bin");
    ::mkdir(bin.c_str(), 0755);
    const std::string log = dir.file("commands.txt");
    writeCommand(bin + "/id", "echo " + std::to_string(m.uid));
    // PATH holds only the scratch folder, so the real grep is reached by its full path.
    writeCommand(bin + "/grep", "exec /bin/grep \"$@\"");
    // The answer is the same whichever package is asked for: a machine has all of them or none.
    writeCommand(bin + "/dpkg-query", m.allInstalled ? "echo 'install ok installed'" : "exit 1");
    writeCommand(bin + "/apt-get", "echo \"apt-get $*\" >> '" + log + "'");
    if (m.hasSudo) writeCommand(bin + "/sudo", "echo \"sudo $1\" >> '" + log + "'; \"$@\"");
    const std::string console = dir.file("console.txt");
    const std::string cmd = "env -i PATH='" + bin + "' /bin/bash '" VELMORIN_SETUP_SCRIPT "' " + argument + " >'" +
                            console + "' 2>&1";
    SetupRun r;
    int raw = std::system(cmd.c_str());
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    r.console = plat::test::TempFolder::read(console);
    // With no command run there is no log file, and read() gives "".
    r.commands = plat::test::TempFolder::read(log);
    return r;
}

TEST(SetupScriptTest, AUserWithoutRootOrSudoIsToldWhatToRunAsRoot) {
    SetupRun r = runSetup({1000, false, false});
    EXPECT_EQ(r.status, 1) << r.console;
    EXPECT_NE(r.console.find("needs root, and there is no sudo here"), std::string::npos) << r.console;
    EXPECT_NE(r.console.find("apt-get update && apt-get install -y --no-install-recommends build-essential"),
              std::string::npos)
        << r.console;
    EXPECT_NE(r.console.find("libsdl2-mixer-dev"), std::string::npos) << r.console;
    EXPECT_EQ(r.console.find("command not found"), std::string::npos) << r.console;
    EXPECT_EQ(r.commands, "");  // nothing was tried

    SetupRun fuzz = runSetup({1000, false, false}, "--fuzz");
    EXPECT_EQ(fuzz.status, 1);
    EXPECT_NE(fuzz.console.find("clang-14 libclang-rt-14-dev"), std::string::npos) << fuzz.console;
    EXPECT_NE(fuzz.console.find("bash tools/setup.sh --fuzz"), std::string::npos) << fuzz.console;
}

TEST(SetupScriptTest, RootAndSudoInstallWhatIsMissing) {
    SetupRun root = runSetup({0, false, false});
    EXPECT_EQ(root.status, 0) << root.console;
    // rfind from position 0 is a prefix test: the update has to be the first command logged.
    EXPECT_EQ(root.commands.rfind("apt-get update", 0), 0u) << root.commands;
    EXPECT_NE(root.commands.find("apt-get install -y -qq --no-install-recommends build-essential"), std::string::npos)
        << root.commands;
    EXPECT_EQ(root.commands.find("sudo"), std::string::npos) << root.commands;

    SetupRun user = runSetup({1000, true, false});
    EXPECT_EQ(user.status, 0) << user.console;
    EXPECT_NE(user.commands.find("sudo apt-get\napt-get update"), std::string::npos) << user.commands;
    EXPECT_NE(user.commands.find("sudo apt-get\napt-get install"), std::string::npos) << user.commands;
}

TEST(SetupScriptTest, NothingMissingNeedsNobody) {
    for (int uid : {0, 1000}) {
        SetupRun r = runSetup({uid, false, true});
        EXPECT_EQ(r.status, 0) << r.console;
        // User 1000 has no sudo here, so success shows that root is not asked for when nothing is
        // missing.
        EXPECT_NE(r.console.find("setup: all packages present"), std::string::npos) << r.console;
        EXPECT_EQ(r.commands, "");
    }
}

}  // namespace
