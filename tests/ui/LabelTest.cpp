// System-font labels: font matching, measured sizes, and the glyph pixels.

#include <cmath>
#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "plat/ui/Label.h"

namespace plat::test {
namespace {

using LabelTest = UiTest;

TEST_F(LabelTest, FontNamesMatchInstalledFiles) {
    SystemFont::setFontFileOverride("");
    for (const char* name : {"Arial Rounded MT Bold", "DejaVu Sans", "No Such Font At All"}) {
        SCOPED_TRACE(name);
        std::string file = SystemFont::findFontFile(name);
        ASSERT_FALSE(file.empty()) << "fontconfig always offers a closest match";
        EXPECT_TRUE(std::filesystem::exists(file));
    }
    // A font file named directly is used as it is.
    EXPECT_EQ(SystemFont::findFontFile(kPinnedFont), kPinnedFont);
    // The override pins every name.
    SystemFont::setFontFileOverride(kPinnedFont);
    EXPECT_EQ(SystemFont::findFontFile("Arial Rounded MT Bold"), kPinnedFont);
    Label* label = Label::createWithSystemFont("Hi", "Arial Rounded MT Bold", 20);
    EXPECT_EQ(label->getFontFile(), kPinnedFont);
}

TEST_F(LabelTest, WidthFollowsTheFontSize) {
    const std::string text = "Level Completed";
    const std::vector<float> sizes = {45.f, 40.f, 30.f, 22.f, 12.f};
    Label* label = Label::createWithSystemFont(text, "Arial Rounded MT Bold", sizes[0]);
    float previous = 1e9f;
    float w45 = label->getContentSize().width;
    for (float s : sizes) {
        SCOPED_TRACE(s);
        label->setSystemFontSize(s);
        EXPECT_EQ(label->getSystemFontSize(), s);
        float w = label->getContentSize().width;
        EXPECT_LT(w, previous) << "a smaller font gives a narrower label";
        // Close to proportional (hinting and rounding aside).
        EXPECT_NEAR(w / w45, s / 45.f, 0.08f);
        previous = w;
    }
    // The same text and size measure the same on every run.
    EXPECT_EQ(Label::createWithSystemFont(text, "x", 45)->getContentSize().width, w45);
}

TEST_F(LabelTest, ContentSizeUpdatesAtOnce) {
    Label* label = Label::createWithSystemFont("ab", "Arial", 30);
    Size two = label->getContentSize();
    EXPECT_GT(two.width, 0.f);
    EXPECT_GT(two.height, 0.f);
    label->setString("abab");
    EXPECT_GT(label->getContentSize().width, two.width * 1.8f);
    EXPECT_EQ(label->getString(), "abab");
    label->setString("ab\nab");
    EXPECT_EQ(label->getContentSize().height, two.height * 2) << "two lines are twice as high";
    label->setString("");
    EXPECT_EQ(label->getContentSize().width, 0.f);
    // Dimensions set the box.
    label->setString("ab");
    label->setDimensions(200, 80);
    EXPECT_EQ(label->getContentSize(), Size(200, 80));
    // A bad size is refused and reported.
    label->setSystemFontSize(-3.f);
    EXPECT_EQ(label->getSystemFontSize(), 30.f);
    EXPECT_FALSE(Recorder::instance().eventsOf("log", "tag", Value("assert")).empty());
}

TEST_F(LabelTest, DefaultsOfTheEngineLabel) {
    Label* label = Label::createWithSystemFont("x", "Arial", 10);
    EXPECT_EQ(label->getAnchorPoint(), Vec2(0.5f, 0.5f));
    EXPECT_TRUE(label->isCascadeOpacityEnabled());
    EXPECT_TRUE(label->isCascadeColorEnabled());
    EXPECT_STREQ(label->typeName(), "Label");
}

// Ink lies inside the label's box and nowhere else; the colour is the text
// colour times the node colour.
TEST_F(LabelTest, GlyphPixelsStayInsideTheBox) {
    struct Case {
        const char* text;
        float size;
        Color3B color;
    };
    const std::vector<Case> cases = {
        {"Wjg|", 24.f, Color3B::WHITE},  // descenders and a tall bar
        {"Level Completed", 16.f, Color3B(255, 0, 0)},
        {"fy", 30.f, Color3B(0, 0, 255)},
        {"jump", 40.f, Color3B::WHITE},
        // Fallback faces, taller than the first one, and signs above and below
        // ("स्नान हुआ में", "اكتمل المستوى", "お風呂 Bath").
        {"\xE0\xA4\xB8\xE0\xA5\x8D\xE0\xA4\xA8\xE0\xA4\xBE\xE0\xA4\xA8 \xE0\xA4\xB9\xE0\xA5\x81\xE0\xA4\x86 \xE0\xA4\xAE\xE0\xA5\x87\xE0\xA4\x82", 24.f,
         Color3B::WHITE},
        {"\xD8\xA7\xD9\x83\xD8\xAA\xD9\x85\xD9\x84 \xD8\xA7\xD9\x84\xD9\x85\xD8\xB3\xD8\xAA\xD9\x88\xD9\x89", 20.f,
         Color3B(0, 0, 255)},
        {"\xE3\x81\x8A\xE9\xA2\xA8\xE5\x91\x82 Bath", 24.f, Color3B::WHITE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        RefPtr<Node> root(Node::create());
        Label* label = Label::createWithSystemFont(c.text, "Arial", c.size);
        label->setColor(c.color);
        label->setAnchorPoint(Vec2::ZERO);
        label->setPosition(Vec2(10, 12));
        root->addChild(label);
        Size s = label->getContentSize();
        Frame f = renderNode(root.get(), 200, 64);

        int inside = 0, outside = 0;
        bool wrongColour = false;
        for (int y = 0; y < f.h; ++y) {
            for (int x = 0; x < f.w; ++x) {
                if (!f.inked(x, y)) continue;
                bool in = x >= 10 && x < 10 + s.width && y >= 12 && y < 12 + s.height;
                (in ? inside : outside)++;
                uint32_t p = f.atUp(x, y);
                if ((c.color.r == 0 && R(p) != 0) || (c.color.g == 0 && G(p) != 0) || (c.color.b == 0 && B(p) != 0))
                    wrongColour = true;
            }
        }
        EXPECT_GT(inside, 20) << "the glyphs are drawn";
        EXPECT_EQ(outside, 0) << "no ink outside the label's box";
        EXPECT_FALSE(wrongColour);
    }
}

// A glyph whose ink starts left of the pen ('j') loses none of it to the
// box's edge: the same glyph after a space (no ink) gives the same total.
TEST_F(LabelTest, InkLeftOfThePenIsNotClipped) {
    auto totalInk = [](const std::string& text) {
        RefPtr<Node> root(Node::create());
        Label* label = Label::createWithSystemFont(text, "Arial", 40);
        label->setAnchorPoint(Vec2::ZERO);
        label->setPosition(Vec2(4, 4));
        root->addChild(label);
        Frame f = renderNode(root.get(), 120, 60);
        long sum = 0;
        for (uint32_t p : f.px) sum += static_cast<long>(R(p));
        return sum;
    };
    long alone = totalInk("j");
    EXPECT_GT(alone, 0);
    EXPECT_EQ(alone, totalInk(" j"));
}

TEST_F(LabelTest, OpacityAndAlignmentInTheBox) {
    RefPtr<Node> root(Node::create());
    Label* label = Label::createWithSystemFont("i", "Arial", 20, Size(100, 30), TextHAlignment::RIGHT,
                                               TextVAlignment::CENTER);
    label->setAnchorPoint(Vec2::ZERO);
    root->addChild(label);
    Frame f = renderNode(root.get(), 100, 30);
    int minX = 100, brightest = 0;
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 100; ++x)
            if (f.inked(x, y)) {
                minX = std::min(minX, x);
                brightest = std::max(brightest, static_cast<int>(R(f.atUp(x, y))));
            }
    EXPECT_GT(minX, 80) << "right aligned";
    EXPECT_EQ(brightest, 255);

    label->setOpacity(128);
    Frame half = renderNode(root.get(), 100, 30);
    int dimmest = 0;
    for (uint32_t p : half.px) dimmest = std::max(dimmest, static_cast<int>(R(p)));
    EXPECT_NEAR(dimmest, 128, 2);
}

}  // namespace
}  // namespace plat::test
