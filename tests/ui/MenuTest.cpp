// Menus: which touches an item takes (hit tests through the tree), what the
// press shows, when the callback fires, swallowing, and picture changes.

#include <functional>
#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "plat/render/Sprite.h"
#include "plat/scene/EventListenerTouchOneByOne.h"
#include "plat/scene/Layer.h"
#include "plat/ui/Menu.h"
#include "plat/ui/MenuItemImage.h"
#include "plat/ui/MenuItemSprite.h"

namespace plat::test {
namespace {

// Drives menus with simulated touches and checks which item takes a press, what it shows and
// whether its callback runs. makeItem builds items whose callback appends the sender to pressed,
// and menuWithItem hangs one into the tree; a test then taps, or sends down, move and up by hand,
// and reads pressed. Positions are given in scene coordinates, which works because menuWithItem
// moves the menu to the origin. Tests with several rounds either clear pressed in between or count
// on from the earlier presses.
class MenuTest : public UiTest {
protected:
    // An item 100 x 20 with a red normal and a green selected picture.
    MenuItemSprite* makeItem(int tag) {
        // Both pictures have the same size, so the hit area does not depend on which one shows. An
        // item placed at (x, y) covers x - 50 to x + 50 and y - 10 to y + 10.
        auto* item = MenuItemSprite::create(Sprite::createWithTexture(solidTexture(100, 20, rgba(255, 0, 0))),
                                            Sprite::createWithTexture(solidTexture(100, 20, rgba(0, 255, 0))),
                                            [this](Ref* sender) { pressed.push_back(sender); });
        item->setTag(tag);
        return item;
    }

    // A menu at the origin holding one item at `at`, under `parent` (the
    // scene when null).
    Menu* menuWithItem(MenuItemSprite* item, const Vec2& at, Node* parent = nullptr) {
        // The trailing null ends the item list, which may hold several items.
        Menu* menu = Menu::create(item, nullptr);
        // Left at its default place, the window centre (512, 384), the menu would show an item set
        // to (500, 400) at (1012, 784), and taps at the item's own position would miss it.
        menu->setPosition(Vec2::ZERO);
        item->setPosition(at);
        (parent ? parent : scene_)->addChild(menu);
        return menu;
    }

    // Senders in the order their callbacks fired. The pointers are not retained, so once an item
    // may have been freed only the count can be relied on.
    std::vector<Ref*> pressed;
};

TEST_F(MenuTest, TapOnItemFiresWithTheItemAndSwallows) {
    // Has to be in place before the tap; it counts the touches the menu lets through.
    addBackstop();
    MenuItemSprite* item = makeItem(8988);
    menuWithItem(item, Vec2(500, 400));

    tap(Vec2(500, 400));
    // Stops the test on an empty vector, because pressed[0] is read next.
    ASSERT_EQ(pressed.size(), 1u);
    EXPECT_EQ(pressed[0], item);
    EXPECT_EQ(static_cast<Node*>(pressed[0])->getTag(), 8988);
    EXPECT_EQ(backstopBegan, 0) << "a claimed touch must not reach lower listeners";

    tap(Vec2(700, 700));  // over nothing: goes on down
    EXPECT_EQ(pressed.size(), 1u);
    EXPECT_EQ(backstopBegan, 1);
}

TEST_F(MenuTest, DefaultPlacementIsTheWindowCentre) {
    MenuItemSprite* item = makeItem(1);
    Menu* menu = Menu::create(item, nullptr);
    scene_->addChild(menu);
    // Half of the 1024 x 768 window.
    EXPECT_EQ(menu->getPosition(), Vec2(512, 384));
    tap(Vec2(512, 384));  // the item at (0, 0) shows in the middle of the window
    EXPECT_EQ(pressed.size(), 1u);
    EXPECT_NE(dynamic_cast<Layer*>(menu), nullptr) << "a menu counts as a layer";
}

// Each case changes the tree and says whether a tap at the item's spot
// (500, 400) still presses it.
struct HitCase {
    const char* name;
    // Runs once the whole tree stands and before the tap. The holder is the menu's parent, so a
    // change to it reaches the item from two levels up.
    std::function<void(Menu*, MenuItemSprite*, Node* holder)> setup;
    Vec2 tapAt;
    bool fires;
};

TEST_F(MenuTest, HitRulesThroughTheTree) {
    // The item covers x 450 to 550 and y 390 to 410, so (550, 410) still hits and (551, 400)
    // misses. At scale 2 it reaches x 600, which takes in 595. Turned upright it covers x 490 to
    // 510 and y 350 to 450, so (500, 445) hits and (545, 400) misses.
    const std::vector<HitCase> cases = {
        {"plain", [](Menu*, MenuItemSprite*, Node*) {}, Vec2(500, 400), true},
        {"edge of the item is inside", [](Menu*, MenuItemSprite*, Node*) {}, Vec2(550, 410), true},
        {"just outside the item", [](Menu*, MenuItemSprite*, Node*) {}, Vec2(551, 400), false},
        {"hidden item", [](Menu*, MenuItemSprite* i, Node*) { i->setVisible(false); }, Vec2(500, 400), false},
        {"hidden menu", [](Menu* m, MenuItemSprite*, Node*) { m->setVisible(false); }, Vec2(500, 400), false},
        {"hidden ancestor", [](Menu*, MenuItemSprite*, Node* h) { h->setVisible(false); }, Vec2(500, 400), false},
        {"item scale 0", [](Menu*, MenuItemSprite* i, Node*) { i->setScale(0.f); }, Vec2(500, 400), false},
        {"item x scale 0", [](Menu*, MenuItemSprite* i, Node*) { i->setScaleX(0.f); }, Vec2(500, 400), false},
        {"ancestor y scale 0", [](Menu*, MenuItemSprite*, Node* h) { h->setScaleY(0.f); }, Vec2(500, 400), false},
        {"disabled item", [](Menu*, MenuItemSprite* i, Node*) { i->setEnabled(false); }, Vec2(500, 400), false},
        {"disabled menu", [](Menu* m, MenuItemSprite*, Node*) { m->setEnabled(false); }, Vec2(500, 400), false},
        {"scaled item reaches further",
         [](Menu*, MenuItemSprite* i, Node*) { i->setScale(2.f); }, Vec2(595, 400), true},
        // The holder turned 90 degrees clockwise about (500, 400): the 100 x 20
        // item now stands upright there.
        {"rotated ancestor: along the turned item",
         [](Menu*, MenuItemSprite*, Node* h) { h->setRotation(90.f); }, Vec2(500, 445), true},
        {"rotated ancestor: where it lay before",
         [](Menu*, MenuItemSprite*, Node* h) { h->setRotation(90.f); }, Vec2(545, 400), false},
    };
    for (const HitCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The previous case's menu would otherwise still take touches at the same spot.
        scene_->removeAllChildren();
        pressed.clear();
        // holder: a plain node whose anchor sits at (500, 400) in the scene,
        // so rotating it turns the item about the item's own centre.
        Node* holder = Node::create();
        // With the anchor in the middle, the holder's lower left corner falls on the scene's
        // origin: 500 - 1000 / 2 = 0 and 400 - 800 / 2 = 0. Until setup changes the holder, its
        // coordinates are therefore the scene's, and the item's (500, 400) is the tapped (500,
        // 400).
        holder->setContentSize(Size(1000, 800));
        holder->setAnchorPoint(Vec2(0.5f, 0.5f));
        holder->setPosition(Vec2(500, 400));
        scene_->addChild(holder);
        MenuItemSprite* item = makeItem(7);
        Menu* menu = menuWithItem(item, Vec2(500, 400), holder);
        c.setup(menu, item, holder);
        tap(c.tapAt);
        EXPECT_EQ(pressed.size(), c.fires ? 1u : 0u);
    }
}

TEST_F(MenuTest, TopmostItemTakesTheTouch) {
    MenuItemSprite* below = makeItem(1);
    MenuItemSprite* above = makeItem(2);
    Menu* menu = Menu::create(below, above, nullptr);
    menu->setPosition(Vec2::ZERO);
    // The items cover x 250 to 350 and x 270 to 370, so the tap at x 310 lies in both and only
    // their order decides.
    below->setPosition(Vec2(300, 300));
    above->setPosition(Vec2(320, 300));
    scene_->addChild(menu);

    tap(Vec2(310, 300));
    ASSERT_EQ(pressed.size(), 1u);
    EXPECT_EQ(pressed[0], above);

    // Raising the lower one's z order puts it on top.
    pressed.clear();
    // Until here the z orders are equal and the item added later wins.
    below->setLocalZOrder(5);
    tap(Vec2(310, 300));
    ASSERT_EQ(pressed.size(), 1u);
    EXPECT_EQ(pressed[0], below);
}

TEST_F(MenuTest, SelectedPictureShowsWhilePressedAndReleaseOutsideFiresNothing) {
    MenuItemSprite* item = makeItem(1);
    menuWithItem(item, Vec2(200, 200));

    // Held instead of tapped, so that the look between press and release can be read.
    down(Vec2(200, 200));
    EXPECT_TRUE(item->isSelected());
    EXPECT_TRUE(item->getSelectedImage()->isVisible());
    EXPECT_FALSE(item->getNormalImage()->isVisible());

    move(Vec2(600, 600));  // off the item: released look, nothing fires on up
    EXPECT_FALSE(item->isSelected());
    EXPECT_TRUE(item->getNormalImage()->isVisible());
    up(Vec2(600, 600));
    EXPECT_TRUE(pressed.empty());

    // Sliding back onto it before lifting fires.
    down(Vec2(200, 200));
    move(Vec2(600, 600));
    // Off the centre but within x 150 to 250 and y 190 to 210; the release need not be where the
    // press was.
    move(Vec2(210, 205));
    EXPECT_TRUE(item->isSelected());
    up(Vec2(210, 205));
    EXPECT_EQ(pressed.size(), 1u);
    EXPECT_FALSE(item->getSelectedImage()->isVisible());
}

TEST_F(MenuTest, CancelReleasesWithoutFiring) {
    MenuItemSprite* item = makeItem(1);
    menuWithItem(item, Vec2(200, 200));
    down(Vec2(200, 200));
    // Ends the touch in place of up(). The look goes back as after a lift, but the callback must
    // stay silent.
    dispatcher()->handleTouchCancelled(1);
    EXPECT_FALSE(item->isSelected());
    EXPECT_TRUE(pressed.empty());
}

TEST_F(MenuTest, CallbackMayRemoveItsOwnMenu) {
    MenuItemSprite* item = makeItem(1);
    Menu* menu = menuWithItem(item, Vec2(200, 200));
    // Replaces the callback from makeItem. It takes the menu out of the scene while the menu is
    // still handling the touch, so the menu has to outlive its own handler.
    item->setCallback([menu, this](Ref* sender) {
        pressed.push_back(sender);
        menu->removeFromParent();
    });
    tap(Vec2(200, 200));
    frame();  // the pool drains: the menu is gone
    EXPECT_EQ(pressed.size(), 1u);
    EXPECT_EQ(scene_->getChildrenCount(), 0u);
    // The menu and item pointers may dangle by now, so only the scene and the count are used. A
    // listener left behind would show up as a second press.
    tap(Vec2(200, 200));
    EXPECT_EQ(pressed.size(), 1u);
}

TEST_F(MenuTest, ItemRemovedWhilePressedFiresNothing) {
    MenuItemSprite* item = makeItem(1);
    Menu* menu = menuWithItem(item, Vec2(200, 200));
    down(Vec2(200, 200));
    // Only the item goes; the menu stays in the scene and still receives the end of the touch.
    menu->removeAllChildren();
    frame();  // the pool drains; only the press keeps the item
    up(Vec2(200, 200));
    EXPECT_TRUE(pressed.empty());
    // The press has to end properly although its item is no longer a child.
    EXPECT_EQ(menu->getState(), Menu::State::WAITING);
    tap(Vec2(200, 200));
    EXPECT_TRUE(pressed.empty());
}

TEST_F(MenuTest, DisabledPictureAndEnableFlag) {
    auto* item = MenuItemSprite::create(Sprite::createWithTexture(solidTexture(10, 10, rgba(255, 0, 0))),
                                        Sprite::createWithTexture(solidTexture(10, 10, rgba(0, 255, 0))),
                                        Sprite::createWithTexture(solidTexture(10, 10, rgba(0, 0, 255))));
    // Checked in both directions, since showing one picture without hiding the other would draw
    // them on top of each other.
    item->setEnabled(false);
    EXPECT_TRUE(item->getDisabledImage()->isVisible());
    EXPECT_FALSE(item->getNormalImage()->isVisible());
    item->setEnabled(true);
    EXPECT_FALSE(item->getDisabledImage()->isVisible());
    EXPECT_TRUE(item->getNormalImage()->isVisible());
}

TEST_F(MenuTest, ImageItemsFromFilesAndReplacedPictures) {
    ScratchFolder dir;
    std::string a = dir.writePng("a.png", 40, 30, rgba(255, 0, 0));
    std::string b = dir.writePng("b.png", 60, 50, rgba(0, 0, 255));
    MenuItemImage* item = MenuItemImage::create(a, a, [this](Ref* s) { pressed.push_back(s); });
    ASSERT_NE(item, nullptr);
    // The size comes from the normal picture.
    EXPECT_EQ(item->getContentSize(), Size(40, 30));

    // Kept for comparing addresses only; the setter below removes this node from the item.
    Node* oldNormal = item->getNormalImage();
    item->setNormalImage(b);
    item->setSelectedImage(b);
    EXPECT_NE(item->getNormalImage(), oldNormal);
    EXPECT_EQ(item->getContentSize(), Size(60, 50));
    EXPECT_EQ(item->getChildrenCount(), 2u) << "old pictures are removed";

    // A picture that cannot be read leaves the item as it was.
    Node* kept = item->getNormalImage();
    item->setNormalImage(dir.file("missing.png"));
    EXPECT_EQ(item->getNormalImage(), kept);

    // At creation there is no earlier picture to fall back on, so the result is null, unlike with
    // the setter above.
    EXPECT_EQ(MenuItemImage::create(dir.file("missing.png"), a), nullptr);

    menuWithItem(item, Vec2(100, 100));
    // 25 right of and 20 above the centre: inside the new 60 x 50 picture, which reaches 30 and
    // 25, but outside the old 40 x 30 one, which reached 20 and 15. The hit area must have
    // followed the replacement.
    tap(Vec2(125, 120));
    EXPECT_EQ(pressed.size(), 1u);
}

TEST_F(MenuTest, MemberSelectorCallback) {
    struct Target : Layer {
        int calls = 0;
        Ref* sender = nullptr;
        void onPress(Ref* s) {
            ++calls;
            sender = s;
        }
    };
    RefPtr<Target> target(new Target());
    // Gives up the reference that came with new, which leaves the RefPtr as the owner. It keeps
    // the target alive until the checks after the tap.
    target->release();
    auto* item = MenuItemSprite::create(Sprite::createWithTexture(solidTexture(10, 10, rgba(255, 0, 0))), nullptr,
                                        target.get(), menu_selector(Target::onPress));
    menuWithItem(item, Vec2(50, 50));
    tap(Vec2(50, 50));
    EXPECT_EQ(target->calls, 1);
    EXPECT_EQ(target->sender, item);
}

TEST_F(MenuTest, MenusCascadeOpacityAndColourToTheirPictures) {
    MenuItemSprite* item = makeItem(1);
    Menu* menu = menuWithItem(item, Vec2(100, 100));
    // Set on the menu alone and read at the picture two levels down. Item and picture keep full
    // opacity and white, so the menu's values arrive unchanged.
    menu->setOpacity(128);
    menu->setColor(Color3B(255, 0, 0));
    EXPECT_EQ(item->getNormalImage()->getDisplayedOpacity(), 128);
    EXPECT_EQ(item->getNormalImage()->getDisplayedColor(), Color3B(255, 0, 0));
}

}  // namespace
}  // namespace plat::test
