#pragma once
// The fixture every render test uses: a quiet log, an empty recorder, and the
// autorelease pool drained after each test so leaks and dangling references
// show up under the sanitizers.

#include <gtest/gtest.h>

#include "plat/core/AutoreleasePool.h"
#include "plat/core/Log.h"
#include "plat/core/Recorder.h"
#include "plat/render/GLProgramCache.h"
#include "plat/render/SpriteFrameCache.h"
#include "plat/render/TextureCache.h"

namespace plat::test {

class RenderTest : public ::testing::Test {
protected:
    void SetUp() override {
        setLogToStderr(false);
        Recorder::instance().clear();
    }
    void TearDown() override {
        AutoreleasePool::current().drain();
        TextureCache::getInstance()->removeAllTextures();
        SpriteFrameCache::getInstance()->removeSpriteFrames();
        GLProgramCache::getInstance()->reloadDefaultGLPrograms();
        AutoreleasePool::current().drain();
        Recorder::instance().clear();
    }
};

}  // namespace plat::test
