/*
 * Drives buttons through simulated touches and checks their size, pressed look, hit area and
 * listener lifetime. Each test puts a button in the fixture's scene, runs a frame and then sends
 * touches through the harness, reading the result from the button's highlight, scale and visible
 * child sprite. Coordinates are in scene units, and the normal image used throughout is 480 by 70.
 */
#include <gtest/gtest.h>

#include "UiTest.h"
#include "eng/input/EventDispatcher.h"
#include "eng/input/EventListener.h"
#include "eng/input/Touch.h"
#include "eng/media/Label.h"
#include "eng/media/Sprite.h"
#include "eng/scene/Scene.h"
#include "eng/testing/Harness.h"
#include "eng/ui/Button.h"

using eng::Vec2;
using eng::testing::Harness;
using eng::ui::Button;

namespace {

struct ButtonFixture : ui_test::UiTest {
    ButtonFixture() { h.frame(); }
    // The image of the button that is showing.
    std::string shownImage(const Button* b) {
        // Returns the first visible child sprite, so captions and hidden images are skipped; an
        // empty string means that no image shows.
        for (const eng::Node* child : b->getChildren())
            if (auto* s = dynamic_cast<const eng::Sprite*>(child); s && s->isVisible())
                return s->getImageName();
        return "";
    }
};

TEST_F(ButtonFixture, TakesTheNormalImagesSizeAndIsPlacedByItsCentre) {
    Button* b = Button::create("sec_listados.png");
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->getContentSize(), eng::Size(480, 70));
    b->setPosition(240, 400);
    scene->addChild(b);
    // The position is the centre: 240 - 480/2 = 0 and 400 - 70/2 = 365.
    EXPECT_EQ(b->getWorldBoundingBox(), eng::Rect(0, 365, 480, 70));
    // A missing normal image gives null instead of an empty button.
    EXPECT_EQ(Button::create("no_such_image.png"), nullptr);
}

// The zoom adds to the button's own scale as a proportion: 1.5 * (1 + 0.1) = 1.65, and with zoom 0
// it stays at 1.5. With no pressed image the normal one stays visible. Releasing must bring back
// both the image and the scale of 1.5, not a scale of 1.
TEST_F(ButtonFixture, PressShowsThePressedImageAndTheZoom) {
    struct Case {
        const char* pressed;
        float zoom;
        const char* imageWhilePressed;
        float scaleWhilePressed;
    };
    const Case cases[] = {
        {"", 0.f, "sec_listados.png", 1.5f},
        {"sec.png", 0.f, "sec.png", 1.5f},
        {"sec.png", 0.1f, "sec.png", 1.65f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.pressed) + " zoom " + std::to_string(c.zoom));
        Button* b = Button::create("sec_listados.png", c.pressed);
        ASSERT_NE(b, nullptr);
        b->setZoomScale(c.zoom);
        b->setScale(1.5f);
        b->setPosition(240, 400);
        scene->addChild(b);
        h.frame();

        h.touchDown({240, 400});
        EXPECT_TRUE(b->isHighlighted());
        EXPECT_EQ(shownImage(b), c.imageWhilePressed);
        EXPECT_FLOAT_EQ(b->getScaleX(), c.scaleWhilePressed);
        EXPECT_FLOAT_EQ(b->getScaleY(), c.scaleWhilePressed);
        h.touchUp({240, 400});
        EXPECT_FALSE(b->isHighlighted());
        EXPECT_EQ(shownImage(b), "sec_listados.png");
        EXPECT_FLOAT_EQ(b->getScale(), 1.5f);
        // The next case puts its button in the same place, so this one has to be gone or both
        // would lie under the touch.
        b->removeFromParent();
    }
}

TEST_F(ButtonFixture, SlidingOffTheButtonReleasesThePress) {
    Button* b = Button::create("sec_listados.png", "sec.png");
    b->setPosition(240, 400);
    scene->addChild(b);
    h.frame();
    h.touchDown({240, 400});
    // The button covers y 365 to 435, so 600 is off it and 410 is back on it. The same touch
    // highlights it again on return, without a new press.
    h.touchMove({240, 600});
    EXPECT_FALSE(b->isHighlighted());
    h.touchMove({240, 410});
    EXPECT_TRUE(b->isHighlighted());
    h.touchUp({240, 410});
    EXPECT_FALSE(b->isHighlighted());
}

TEST_F(ButtonFixture, ChildrenSitInItsBoxAboveTheImages) {
    Button* b = Button::create("sec_listados.png");
    auto* caption = eng::Label::createWithTTF("hola", "Arial Rounded MT Bold.ttf", 28);
    // Child positions count from the button's lower left corner, so (240, 35) is the middle of the
    // 480 by 70 box and lands on the button's own centre in the world.
    caption->setPosition(240, 35);
    b->addChild(caption, 0, 7);
    b->setPosition(240, 100);
    scene->addChild(b);
    h.frame();
    EXPECT_EQ(b->getChildByTag(7), caption);
    EXPECT_EQ(h.centreOf(caption), Vec2(240, 100));
    // Drawn (and hit) after the image.
    EXPECT_EQ(b->getChildren().back(), caption);
    ASSERT_TRUE(h.tapText("hola")); // the button takes the tap on its caption
}

TEST_F(ButtonFixture, HiddenOrDisabledButtonsLetTouchesThrough) {
    int below = 0;
    auto* under = eng::Node::create();
    under->setContentSize({480, 800});
    // Order -1 puts this screen-sized node beneath the button, so its listener counts only the
    // touches that the button leaves.
    scene->addChild(under, -1);
    auto* l = eng::EventListenerTouchOneByOne::create();
    l->onTouchBegan = [&](eng::Touch*, eng::Event*) {
        ++below;
        return true;
    };
    h.engine().eventDispatcher().addEventListenerWithSceneGraphPriority(l, under);

    Button* b = Button::create("sec_listados.png");
    b->setPosition(240, 400);
    auto* holder = eng::Node::create();
    holder->addChild(b);
    scene->addChild(holder);
    h.frame();

    h.tapAt({240, 400});
    EXPECT_EQ(below, 0);
    // The parent is hidden, not the button, so the button has to take its ancestors' visibility
    // into account and not just its own flag.
    holder->setVisible(false);
    h.tapAt({240, 400});
    EXPECT_EQ(below, 1);
    holder->setVisible(true);
    // The button is still drawn here; being disabled is enough to let the touch pass.
    b->setTouchEnabled(false);
    h.tapAt({240, 400});
    EXPECT_EQ(below, 2);
    EXPECT_FALSE(b->isHighlighted());
}

TEST_F(ButtonFixture, ListensAgainAfterLeavingAndReturning) {
    Button* b = Button::create("sec_listados.png", "sec.png");
    // Removal gives up the scene's reference, which could destroy the button. This extra one keeps
    // it alive until the scene holds it again, and only then is it released.
    b->retain();
    b->setPosition(240, 400);
    scene->addChild(b);
    h.frame();
    b->removeFromParent(); // cleanup drops its listener
    scene->addChild(b);
    b->release();
    h.frame();
    h.touchDown({240, 400});
    EXPECT_TRUE(b->isHighlighted());
    h.touchUp({240, 400});
}

} // namespace
