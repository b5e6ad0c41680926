// An incomplete asset pack: without its pictures, sounds and character the
// tooth-brushing scene and its completion still build, take touches and
// leave, with a line for each missing part.

#include "BrushTestSupport.h"
#include "TempFolder.h"
#include "levle_complet_screen.h"
#include "plat/render/TextureCache.h"
#include "plat/skeleton/SkeletonDataCache.h"
#include "plat/storage/FileUtils.h"

namespace brushtest {
namespace {

class MissingAssetsTest : public BrushTest {
protected:
    void SetUp() override {
        BrushTest::SetUp();
        FileUtils::getInstance()->setAssetRoots({empty_.path()});  // after the launch read its text table
        SkeletonDataCache::instance().purge();                      // skeletons read by earlier tests
        TextureCache::getInstance()->removeAllTextures();
    }
    void TearDown() override {
        FileUtils::getInstance()->setAssetRoots({VELMORIN_ASSETS_DIR});
        SkeletonDataCache::instance().purge();
        TextureCache::getInstance()->removeAllTextures();
        BrushTest::TearDown();
    }
    // A drag across the scene's middle, the back key, and on to the map.
    void scrubAndLeave(Brush_view* v) {
        TestClock::tickSeconds(1.1);
        down(v, kTubeHome);
        for (int i = 0; i < 20; ++i) move(v, Vec2(300.f + 20.f * i, 200.f + 10.f * i));
        up(v, Vec2(700, 400));
        back();
        EXPECT_TRUE(runUntilScreen("LevelScreen"));
    }

    plat::test::TempFolder empty_{"brush-no-assets"};
};

TEST_F(MissingAssetsTest, BothStagesAndTheCompletionGoOn) {
    Brush_view* paste = openBrushing();
    ASSERT_NE(paste, nullptr);
    EXPECT_TRUE(paste->isPasteStage());
    scrubAndLeave(paste);
    EXPECT_FALSE(bath_view);

    bath_view = true;
    Brush_view* brushing = openBrushing();
    ASSERT_NE(brushing, nullptr);
    EXPECT_TRUE(hubtest::logged("Brush_view: the character has no slot \"Shirt\""));
    EXPECT_TRUE(hubtest::logged("Assert failed: Argument must be non-NULL, Can not find Bone"));
    scrubAndLeave(brushing);

    Director::getInstance()->replaceScene(TransitionFade::create(0.1f, levle_complet_screen::createScene()));
    ASSERT_TRUE(runUntilScreen("levle_complet_screen"));
    EXPECT_TRUE(hubtest::logged("levle_complet_screen: the character has no slot \"Shirt\""));
    TestClock::tickSeconds(1.2);
    back();
    EXPECT_TRUE(runUntilScreen("LevelScreen"));
}

}  // namespace
}  // namespace brushtest
