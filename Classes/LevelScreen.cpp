/*
 * Runs the scrolling village map from which the player enters the six activities. The village
 * lives in mapLayer, which moves vertically, while the two buttons, the particles and the popup
 * sit on the screen layer itself; locate therefore keeps a touch in both spaces. A tap on a house
 * goes through tapHouse, which stores RunningPhase and the map position, to Open_Level, which
 * turns the phase into a scene. The position and isFirstTime outlive the screen, so placeMap can
 * put the map back where it was. isBusy holds off drags and taps during the opening pan.
 */
#include "LevelScreen.h"

#include "BathView.h"
#include "CommonFunctions.h"
#include "DressUpView.h"
#include "FoodView.h"
#include "GameGlobals.h"
#include "GameRandom.h"
#include "GoogleAnalytics.h"
#include "LanguageSelection.h"
#include "MainScreen.h"
#include "MakeupView.h"
#include "MultiLanguage.h"
#include "NightView.h"
#include "ParticleSetup.h"
#include "SleepingView.h"
#include "TransitionRoundFade.h"
#include "demoClass.h"
#include "plat/actions/Actions.h"
#include "plat/audio/AudioEngine.h"
#include "plat/core/Log.h"
#include "plat/render/Sprite.h"
#include "plat/render/TextureCache.h"
#include "plat/scene/Director.h"
#include "plat/scene/EventDispatcher.h"
#include "plat/scene/EventListenerKeyboard.h"
#include "plat/scene/EventListenerTouchOneByOne.h"
#include "plat/scene/Touch.h"
#include "plat/skeleton/SkeletonAnimation.h"
#include "plat/ui/Label.h"

using namespace plat;

// The map's particle layer (see GameGlobals.h), kept with its screen.
ParticleSetup* levle_screen_particl = nullptr;

// Row k - 1 belongs to house k, and k becomes RunningPhase, so the row order must match the cases
// in Open_Level: row 0 is the bath, and phase 1 opens BathView. A row holds the house picture and
// its place, the plate's place, the English plate picture and the key of the translated text.
const std::array<LevelScreen::House, 6> LevelScreen::kHouses = {{
    {"LS_Bath_view.png", Vec2(222, 231), Vec2(388, 105), "Bath_view_2.png", "Bath"},
    {"LS_Makup_View.png", Vec2(851, 427), Vec2(910, 274), "Makeup_view.png", "Makeup"},
    {"LS_Dress_up_view.png", Vec2(230, 544), Vec2(366, 400), "Dress_up_View.png", "DRESSUP"},
    {"LS_food_view_1.png", Vec2(565, 703), Vec2(413, 641), "Food_view.png", "Food"},
    {"LS_night_view_1.png", Vec2(623, 1060), Vec2(451, 950), "Night_view_.png", "Night View"},
    {"LS_sleeping-house.png", Vec2(372, 1317), Vec2(503, 1151), "Sleepint_view.png", "Sleeping"},
}};

namespace {

constexpr const char* kCharacterJson = "Tovik_Character For Animation_MainScreen.json";
constexpr const char* kCharacterAtlas = "Tovik_Character For Animation_MainScreen.atlas";

void playEffect(const char* file) { AudioEngine::getInstance()->playEffect(file, false, 1.0f, 0.0f, 1.0f); }

// Sways out of step with its neighbours: the first wait is drawn once.
void sway(Node* node) {
    const float wait = GameRandom::spanBy2Pow32(GameRandom::next(), 2.0, 0.0);
    node->runAction(Sequence::create(
        DelayTime::create(wait),
        RepeatForever::create(Sequence::create(RotateBy::create(1.5f, 5.0f), RotateBy::create(1.5f, -5.0f)))));
}

void wobble(Node* node) {
    // Two draws in separate statements keep their order fixed; as arguments of one call they could
    // be made in either order. The pauses then stay the same from round to round, around 0.8 s of
    // rocking (0.2 + 0.4 + 0.2).
    const float before = GameRandom::spanByMax(GameRandom::next(), 0.5, 1.0);
    const float after = GameRandom::spanByMax(GameRandom::next(), 0.5, 1.0);
    node->runAction(RepeatForever::create(Sequence::create(DelayTime::create(before), RotateTo::create(0.2f, -5.0f),
                                                           RotateTo::create(0.4f, 5.0f), RotateTo::create(0.2f, 0.0f),
                                                           DelayTime::create(after))));
}

// The wide-screen press of the two map buttons.
Sequence* buttonPress() {
    return Sequence::create(ScaleTo::create(0.2f, 0.9f * POSX, 1.1f * POSY), ScaleTo::create(0.2f, 0.8f * POSX, POSY));
}

}  // namespace

// ---- creation -------------------------------------------------------------------------

Scene* LevelScreen::createScene() {
    Scene* scene = Scene::create();
    if (LevelScreen* layer = LevelScreen::create()) scene->addChild(layer);
    return scene;
}

LevelScreen* LevelScreen::create() { return createWith<LevelScreen>(); }

LevelScreen::~LevelScreen() = default;

bool LevelScreen::init() {
    if (!Layer::init()) return false;
    setClassName("LevelScreen");
    // LanguageSelection::close reads this flag; cleared, it keeps the home-screen popup off on the
    // map.
    isMainScreen = false;

    // The village has many pictures: the previous screen's go first.
    TextureCache::getInstance()->removeAllTextures();
    TextureCache::getInstance()->removeUnusedTextures();

    GoogleAnalytics::sendScreen(GoogleAnalytics::screenName("LevelScreen"));
    demoClass::VUOPromotion_ShowHomeScreenPopup(false);
    demoClass::VUOPromotion_HideMoreButton();

    mapLayer = Layer::create();
    addChild(mapLayer);
    levle_screen_particl = ParticleSetup::create();
    addChild(levle_screen_particl);

    scheduleOnce(schedule_selector(LevelScreen::showFullScreenAds), 1.2f);

    AudioEngine::getInstance()->stopBackgroundMusic();
    AudioEngine::getInstance()->playBackgroundMusic("LEVEL SCREEN.mp3", true);

    background = Sprite::create("LS_bg.png");
    if (!PLAT_ASSERT(background != nullptr, "Invalid filename for sprite")) background = Sprite::create();
    background->setScaleX(POSX);
    background->setScaleY(POSY);
    background->setAnchorPoint(Vec2(0, 0));
    mapLayer->addChild(background);

    // Needs mapLayer and the background in place: placeMap moves the one and runs an action on the
    // other.
    placeMap();
    buildVillage();

    character = createSkeletonAnimation(mapLayer, kCharacterJson, kCharacterAtlas, 0.4f, Vec2(149, 1146), 1);
    character->setAnimation(1, "Idle", true);
    if (isIphone5) character->setScaleX(0.3f);
    penguin = createSkeletonAnimation(mapLayer, "penguin.json", "penguin.atlas", 0.15f, Vec2(389, 737), 1);
    penguin->setAnimation(1, "Idle", true);

    buildPlates();
    buildButtons();

    scheduleOnce(schedule_selector(LevelScreen::Start_Vocal), 1.0f);
    scheduleOnce(schedule_selector(LevelScreen::EnabledKeyBack), 1.0f);

    touchListener = EventListenerTouchOneByOne::create();
    touchListener->onTouchBegan = [this](Touch* t, Event* e) { return onTouchBegan(t, e); };
    touchListener->onTouchMoved = [this](Touch* t, Event* e) { onTouchMoved(t, e); };
    touchListener->onTouchEnded = [this](Touch* t, Event* e) { onTouchEnded(t, e); };
    touchListener->setSwallowTouches(true);
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(touchListener, this);
    return true;
}

void LevelScreen::placeMap() {
    // Despite the name, true means that the opening pan has been played. The map then returns to
    // the height last written by a drag or a house tap.
    if (isFirstTime) {
        mapLayer->setPositionY(s_tCurPos.y);
        return;
    }
    isFirstTime = true;
    // The view pans from the top of the village down to the bath house.
    mapLayer->setPosition(Vec2(0, kTopY));
    mapLayer->runAction(Sequence::create(DelayTime::create(1.0f), MoveTo::create(2.0f, Vec2(0, 0))));
    // The delay changes nothing on screen; it is a lock that isBusy looks for. The pan ends after
    // 1.0 + 2.0 = 3 s and the lock after 4 s, so drags and taps start working one second after the
    // map has come to rest.
    background->runAction(DelayTime::create(4.0f));
}

// The pieces are added to mapLayer at z 0, so the order of the calls is the drawing order: a piece
// added later covers an earlier one. Moving a call changes what hides what.
void LevelScreen::buildVillage() {
    const Vec2 firstRow[12] = {Vec2(12, 1202),  Vec2(8, 1177),   Vec2(36, 1182),  Vec2(81, 1175),
                               Vec2(58, 1174),  Vec2(23, 1167),  Vec2(995, 1238), Vec2(712, 1215),
                               Vec2(661, 1204), Vec2(745, 1207), Vec2(661, 1204), Vec2(686, 1199)};
    for (int i = 1; i <= 12; ++i) {
        treePositions[i] = firstRow[i - 1];
        treeSprites[i] = createSprite(mapLayer, "LS_tree.png", treePositions[i], 0);
        // The anchor at the middle of the bottom edge makes the tree swing about its foot instead
        // of its centre.
        treeSprites[i]->setAnchorPoint(Vec2(0.5f, 0.0f));
        sway(treeSprites[i]);
    }

    const Vec2 secondRow[8] = {Vec2(259, 1118), Vec2(570, 1250), Vec2(714, 1331), Vec2(860, 896),
                               Vec2(904, 1223), Vec2(760, 667),  Vec2(1009, 765), Vec2(192, 1036)};
    const float secondRowScale[8] = {0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 1.0f, 0.4f};
    for (int i = 1; i <= 8; ++i) {
        secondTreePositions[i] = secondRow[i - 1];
        secondTreeSprites[i] = createSprite(mapLayer, "LS_tree2.png", secondTreePositions[i], 0);
        secondTreeSprites[i]->setAnchorPoint(Vec2(0.5f, 0.0f));
        secondTreeSprites[i]->setScale(secondRowScale[i - 1]);
        sway(secondTreeSprites[i]);
    }

    int snow = 0;
    auto addSnow = [&](const char* file, float x, float y, float scale) {
        Sprite* piece = createSprite(mapLayer, file, Vec2(x, y), 0);
        if (scale != 1.0f) piece->setScale(scale);
        snowSprites[static_cast<size_t>(snow++)] = piece;
    };
    auto addHouse = [&](int k) {
        const House& house = kHouses[static_cast<size_t>(k - 1)];
        houseSprites[static_cast<size_t>(k)] = createSprite(mapLayer, house.picture, house.at, 0);
        if (isIphone5) houseSprites[static_cast<size_t>(k)]->setScaleX(0.85f);
    };
    // Shares secondTreeSprites with the loop above, which filled slots 1 to 8; the calls below use
    // 10 to 15. A repeated index would overwrite the pointer to an earlier tree.
    auto addSingleTree = [&](int index, float x, float y, float scale) {
        Sprite* tree = createSprite(mapLayer, "LS_tree2.png", Vec2(x, y), 0);
        tree->setAnchorPoint(Vec2(0.5f, 0.0f));
        if (scale != 1.0f) tree->setScale(scale);
        sway(tree);
        secondTreeSprites[static_cast<size_t>(index)] = tree;
    };
    int small = 1;
    auto addSmallTree = [&](float x, float y) {
        smallTreeSprites[static_cast<size_t>(small++)] = createSprite(mapLayer, "LS_tree4.png", Vec2(x, y), 0);
    };

    // House 6 at y 1317 goes in first and house 1 at y 231 last among the houses, with the nearby
    // trees and snow laid over it.
    addHouse(6);
    addSnow("LS_snow3.png", 504, 1248, 1.0f);
    firstSnowman = createSprite(mapLayer, "snowman.png", Vec2(385, 1153), 0);
    firstSnowman->setAnchorPoint(Vec2(0.5f, 0.0f));
    wobble(firstSnowman);
    addSnow("LS_snow1.png", 378, 1162, 1.0f);
    addSnow("LS_snow1.png", 414, 1158, 1.3f);
    addHouse(5);
    addSnow("LS_snow1.png", 475, 936, 1.3f);
    addSnow("LS_snow3.png", 588, 948, 1.0f);
    addSnow("LS_snow2.png", 772, 991, 1.0f);
    addSmallTree(743, 896);
    addHouse(4);
    addHouse(2);
    secondSnowman = createSprite(mapLayer, "snowman.png", Vec2(632, 398), 0);
    wobble(secondSnowman);
    addSnow("LS_snow2.png", 662, 345, 1.0f);
    addSnow("LS_snow1.png", 609, 348, 1.0f);
    addSingleTree(10, 726, 538, 1.0f);
    addSnow("LS_snow2.png", 381, 585, 1.0f);
    addHouse(3);
    addSnow("LS_snow2.png", 134, 405, 1.0f);
    addSingleTree(11, 441, 447, 0.8f);
    addHouse(1);
    addSmallTree(-20, 316);
    addSmallTree(793, 156);
    addSnow("LS_snow2.png", 73, 95, 1.0f);
    addSnow("LS_snow2.png", 215, 108, 1.0f);
    addSingleTree(12, 26, 45, 0.8f);
    addSingleTree(13, 525, 107, 0.8f);
    addSingleTree(14, 595, 52, 0.8f);
    addSingleTree(15, 1009, 2, 0.8f);
}

void LevelScreen::buildPlates() {
    const bool english = LanguageID == 13;
    for (int k = 1; k <= 6; ++k) {
        const House& house = kHouses[static_cast<size_t>(k - 1)];
        const size_t i = static_cast<size_t>(k);
        platePositions[i] = house.plateAt;
        if (english) {
            plateSprites[i] = createSprite(mapLayer, house.englishPlate, platePositions[i], 1);
            plateSprites[i]->setAnchorPoint(Vec2(0.5f, 0.0f));
            sway(plateSprites[i]);
            continue;
        }
        Sprite* plate = createSprite(mapLayer, "mult_patiyu.png", platePositions[i], 0);
        plate->setAnchorPoint(Vec2(0.5f, 0.0f));
        plateSprites[i] = plate;
        const Size size = plate->getContentSize();
        Label* label = Label::createWithSystemFont(VuoMultiLanguageString(house.textKey), "Arial Rounded MT Bold", 45);
        label->setColor(Color3B::BLACK);
        // Measured in the plate's own units, since the label is its child. On a plate 200 wide and
        // 100 high the label would sit at (85, 82), and wrapText would get a width of 90 and a
        // height of 100.
        label->setPosition(Vec2(size.width / 2 - 15, size.height / 2 + 32));
        plate->addChild(label);
        wrapText(label, Size(size.width / 2 - 10, size.height));
        plateLabels[i] = label;
    }
}

void LevelScreen::buildButtons() {
    languageButton = createSprite(this, "Setting_multi.png", Vec2(147, 713));
    homeButton = createSprite(this, "Setting_7.png", Vec2(60, 713));
    if (!isIphone5) return;
    for (Sprite* button : {languageButton, homeButton}) {
        button->setScaleX(0.8f);
        button->runAction(RepeatForever::create(Sequence::create(ScaleTo::create(0.2f, 0.7f * POSX, 0.9f * POSY),
                                                                 ScaleTo::create(0.2f, 0.8f, 1.0f),
                                                                 DelayTime::create(1.0f))));
    }
}

// ---- timed members and switches ---------------------------------------------------------

void LevelScreen::Start_Vocal(float) { playEffect(""); }

void LevelScreen::showFullScreenAds(float) {
    demoClass::VUOPromotion_ShowMoreButton();
    demoClass::ShowFullScreenAd();
}

void LevelScreen::EnabledKeyBack(float) {
    auto* listener = EventListenerKeyboard::create();
    listener->onKeyReleased = [this](EventKeyboard::KeyCode code, Event* e) { onKeyReleased(code, e); };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
}

void LevelScreen::Touch_Enable(float) { touchListener->setEnabled(true); }

void LevelScreen::Touch_Disable() { touchListener->setEnabled(false); }

// Shuts this layer's touches off for the given time. The old timer is dropped first so that a
// second call restarts the wait: calls with 2.5 s at 0 s and at 1 s give touches back at 3.5 s,
// not at 2.5 s.
void LevelScreen::Touch_Method(float seconds) {
    Touch_Disable();
    unschedule(schedule_selector(LevelScreen::Touch_Enable));
    scheduleOnce(schedule_selector(LevelScreen::Touch_Enable), seconds);
}

void LevelScreen::Create_PlayArea() {
    Director::getInstance()->replaceScene(TransitionRoundFade::create(1.0f, MainScreen::createScene()));
}

// Runs half a second after tapHouse, which has set RunningPhase to 1..6; for another value no
// scene is opened. Setting isFirstTime makes the next map skip the pan.
void LevelScreen::Open_Level(float) {
    demoClass::VUOPromotion_HideMoreButton();
    isMainScreen = false;
    isFirstTime = true;
    Scene* (*activity)() = nullptr;
    switch (RunningPhase) {
        case 1: activity = &BathView::createScene; break;
        case 2: activity = &MakeupView::createScene; break;
        case 3: activity = &DressUpView::createScene; break;
        case 4: activity = &FoodView::createScene; break;
        case 5: activity = &NightView::createScene; break;
        case 6: activity = &SleepingView::createScene; break;
        default: return;
    }
    // The activity is built after this line, so sounds started by its creation are not cut off.
    AudioEngine::getInstance()->stopAllEffects();
    Director::getInstance()->replaceScene(TransitionRoundFade::create(1.0f, activity()));
}

// ---- input ---------------------------------------------------------------------------------

bool LevelScreen::isBusy() const { return background->getNumberOfRunningActions() > 0; }

void LevelScreen::locate(Touch* touch) {
    const Vec2 gl = Director::getInstance()->convertToGL(touch->getLocationInView());
    mapTouchPoint = mapLayer->convertToNodeSpace(gl);
    screenTouchPoint = convertToNodeSpace(gl);
}

bool LevelScreen::onTouchBegan(Touch* touch, Event*) {
    locate(touch);
    mapTouchStart = mapTouchPoint;
    previousScreenPoint = screenTouchPoint;
    return true;
}

void LevelScreen::onTouchMoved(Touch* touch, Event*) {
    locate(touch);
    if (isBusy()) return;
    if (mapLayer->getPositionY() >= kTopY * POSY) {
        // The map follows the finger by the change since the last step, taken in screen units
        // because map units move along with the layer. A finger going from y 300 to 340 raises the
        // map by 40.
        mapLayer->setPositionY(mapLayer->getPositionY() + (screenTouchPoint.y - previousScreenPoint.y));
        previousScreenPoint = screenTouchPoint;
        s_tCurPos.y = mapLayer->getPositionY();
        plat::log("Step1...");
    }
    // The two tests from here on keep the height between kTopY * POSY and 0. A map at -20 pushed
    // up by 40 reaches 20 and is set back to 0.
    if (mapLayer->getPositionY() < kTopY * POSY) {
        mapLayer->setPositionY(kTopY * POSY);
        plat::log("Step2...");
    }
    if (mapLayer->getPositionY() >= 0) {
        mapLayer->setPositionY(0);
        plat::log("Step3...");
    }
}

void LevelScreen::onTouchEnded(Touch* touch, Event*) {
    locate(touch);
    // The popup flag is set by LanguageSelection::init, so a touch that ends while the popup is
    // open starts nothing here.
    if (isBusy() || isMultiLanguagePopupOpen) return;

    const Vec2 d = mapTouchPoint - mapTouchStart;
    const bool tap = d.x >= -kTapSlack && d.x <= kTapSlack && d.y >= -kTapSlack && d.y <= kTapSlack;
    if (tap) {
        // The order is the priority: the fixed buttons first, as they lie over the map, then the
        // penguin, then the houses from 1 to 6, where the first hit wins.
        if (languageButton->getBoundingBox().containsPoint(screenTouchPoint)) {
            pressLanguage();
            return;
        }
        if (homeButton->getBoundingBox().containsPoint(screenTouchPoint)) {
            pressHome();
            return;
        }
        // The running action is the lock set by pressPenguin. While it lasts, the penguin is
        // skipped and the tap can still reach a house behind it.
        if (penguin->getNumberOfRunningActions() == 0 && penguin->getBoundingBox().containsPoint(mapTouchPoint)) {
            pressPenguin();
            return;
        }
        for (int k = 1; k <= 6; ++k) {
            const size_t i = static_cast<size_t>(k);
            if (houseSprites[i]->getBoundingBox().containsPoint(mapTouchPoint) ||
                plateSprites[i]->getBoundingBox().containsPoint(mapTouchPoint)) {
                tapHouse(k, screenTouchPoint);
                break;
            }
        }
    }
    plat::log("Vec2(POSX*%.0f,POSY*%.0f)", screenTouchPoint.x, screenTouchPoint.y);
}

void LevelScreen::pressLanguage() {
    playEffect("other button.mp3");
    demoClass::VUOPromotion_HideMoreButton();
    languageButton->runAction(Sequence::create(buttonPress(), DelayTime::create(1.0f)));
    isMainScreen = false;
    if (LanguageSelection* popup = LanguageSelection::create()) {
        addChild(popup, kPopupZOrder, kPopupTag);
        if (isIphone5) popup->setScaleX(0.8f);
    }
}

void LevelScreen::pressHome() {
    playEffect("other button.mp3");
    // Leaves once the press has played, 0.4 s later. Input is switched off below for that time, so
    // a second tap cannot start another transition.
    homeButton->runAction(Sequence::create(buttonPress(), CallFunc::create([this] { Create_PlayArea(); })));
    getEventDispatcher()->setEnabled(false);
    demoClass::VUOPromotion_HideMoreButton();
}

// Plays the laugh on track 1 and queues Idle behind it. Skeleton animations do not count as node
// actions, so a delay as long as the laugh is run as well, and onTouchEnded reads it to ignore the
// penguin until the laugh is over.
void LevelScreen::pressPenguin() {
    penguin->setAnimation(1, "laugh_EB", false);
    penguin->addAnimation(1, "Idle", false, 0.0f);
    penguin->runAction(DelayTime::create(GetAnimationDuration(penguin, "laugh_EB")));
}

void LevelScreen::tapHouse(int k, const Vec2& screenPoint) {
    // Kept for placeMap, which uses its y when the map is opened again.
    s_tCurPos = mapLayer->getPosition();
    Touch_Method(2.5f);
    demoClass::VUOPromotion_HideMoreButton();
    // Goes further than Touch_Method, which stops this layer's touch listener alone: with the
    // dispatcher off, the back key cannot interfere in the half second before Open_Level.
    getEventDispatcher()->setEnabled(false);
    levle_screen_particl->ResetParticle(false, screenPoint, 0.1f);
    houseSprites[static_cast<size_t>(k)]->runAction(
        Sequence::create(ScaleTo::create(0.2f, 0.9f * screenScale), ScaleTo::create(0.2f, screenScale)));
    RunningPhase = k;
    plat::log("whichItem=%d", RunningPhase);
    // Open_Level is given no house number and reads RunningPhase, set just above. The wait of 0.5
    // s lets the 0.4 s press finish.
    scheduleOnce(schedule_selector(LevelScreen::Open_Level), 0.5f);
}

void LevelScreen::onKeyReleased(EventKeyboard::KeyCode keyCode, Event*) {
    if (keyCode != EventKeyboard::KeyCode::KEY_BACK) return;
    // With the popup up, the back key closes it and stays on the map. This path does not go
    // through LanguageSelection::close, so the flag and the promotion button have to be put back
    // here too.
    if (Node* popup = getChildByTag(kPopupTag)) {
        plat::log("multi open");
        isMultiLanguagePopupOpen = false;
        removeChild(popup, true);
        demoClass::VUOPromotion_ShowMoreButton();
        return;
    }
    getEventDispatcher()->setEnabled(false);
    demoClass::VUOPromotion_HideMoreButton();
    Director::getInstance()->replaceScene(TransitionRoundFade::create(1.0f, MainScreen::createScene()));
}
