#pragma once
// The host tests: the embedded Java VM with the host stand-ins (JvmTest:
// -Xcheck:jni must stay silent, no Java exception may be left pending) and a
// new process's game world, started through the native entry.

#include "JvmTestSupport.h"
#include "NativeEntry.h"
#include "ShellTestSupport.h"

namespace shelltest {

inline GameApplication* startThroughNativeEntry() { return velmorinNativeEntry(plat::JniHelper::getEnv()); }

class HostTest : public LaunchFixture<plat::test::JvmTest> {
protected:
    void SetUp() override {
        JvmTest::SetUp();
        app_ = application(&startThroughNativeEntry);
        world_.setUp();
        plat::test::clearJavaCalls();
    }
    void TearDown() override {
        world_.tearDown();
        JvmTest::TearDown();
    }
};

}  // namespace shelltest
