/*
 * Checks that an Animate action swaps a sprite's frame at the right times, and what the sprite
 * shows once the action is over. The fixture writes a sheet of four frames, registers it with the
 * SpriteFrameCache and starts a scene; sprites and animations then refer to those frames by name.
 * Time is moved by hand through the harness in 10 ms frames, so each switch can be checked just
 * before and exactly when it is due.
 */
#include <gtest/gtest.h>

#include "MediaFixture.h"
#include "eng/action/CompositeActions.h"
#include "eng/media/Animate.h"
#include "eng/media/Animation.h"
#include "eng/media/Sprite.h"
#include "eng/media/SpriteFrameCache.h"
#include "eng/scene/Scene.h"

using media_test::frameEntry;
using media_test::MediaTest;
using media_test::sheetPlist;

namespace {

class AnimateTest : public MediaTest {
protected:
    AnimateTest() {
        writePng("comodin.png", 64, 16);
        std::string entries;
        // Four tiles of 16 pixels side by side fill the 64-pixel sheet: for i = 3 the rectangle is
        // {{32,0},{16,16}}.
        for (int i = 1; i <= 4; ++i)
            entries += frameEntry("comodin_" + std::to_string(i) + ".png",
                                  "{{" + std::to_string((i - 1) * 16) + ",0},{16,16}}");
        writeText("comodin.plist", sheetPlist(entries, "comodin.png"));
        EXPECT_TRUE(eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("comodin.plist"));
        scene = eng::Scene::create();
        h.runScene(scene);
    }

    // One run lasts 4 * 0.2 = 0.8 s, or 80 harness frames. Each call builds a new Animation, so a
    // setting such as the restore flag stays with one action.
    eng::Animation* prize() {
        eng::Animation* a = eng::Animation::create();
        for (int i = 1; i <= 4; ++i)
            EXPECT_TRUE(a->addSpriteFrameWithName("comodin_" + std::to_string(i) + ".png"));
        a->setDelayPerUnit(0.2f);
        return a;
    }

    eng::Scene* scene = nullptr;
};

TEST_F(AnimateTest, FramesChangeOnTheirFrameTimesAndRepeatForever) {
    eng::Sprite* s = eng::Sprite::createWithSpriteFrameName("comodin_1.png");
    ASSERT_NE(s, nullptr);
    s->setPosition(240, 500);
    scene->addChild(s, 1);
    s->runAction(eng::RepeatForever::create(eng::Animate::create(prize())));

    // Frame number (10 ms each, counted from the one after runAction) -> frame shown.
    const std::pair<int, const char*> expected[] = {
        {1, "comodin_1.png"},   {19, "comodin_1.png"}, {20, "comodin_2.png"}, {39, "comodin_2.png"},
        {40, "comodin_3.png"},  {60, "comodin_4.png"}, {79, "comodin_4.png"}, {80, "comodin_1.png"},
        {100, "comodin_2.png"}, {400, "comodin_1.png"}};
    int done = 0;
    for (const auto& [frame, name] : expected) {
        // The table holds absolute frame numbers, so only the difference is advanced: from 19 to
        // 20 is a single frame, and that one brings up the second picture. Frame 400 is 4.0 s, the
        // end of the fifth run, and shows the first picture again.
        h.advanceFrames(frame - done);
        done = frame;
        EXPECT_EQ(s->getImageName(), name) << "at frame " << frame;
    }
    EXPECT_EQ(s->getPosition(), eng::Vec2(240, 500));
}

TEST_F(AnimateTest, OneRunEndsOnTheLastFrameOrRestoresTheOriginal) {
    eng::Sprite* keep = eng::Sprite::createWithSpriteFrameName("comodin_1.png");
    eng::Sprite* restore = eng::Sprite::createWithSpriteFrameName("comodin_1.png");
    ASSERT_TRUE(keep && restore);
    scene->addChild(keep);
    scene->addChild(restore);
    eng::Animation* restoring = prize();
    restoring->setRestoreOriginalFrame(true);
    keep->runAction(eng::Animate::create(prize()));
    restore->runAction(eng::Animate::create(restoring));
    // At 0.79 s both sprites are still on the fourth frame; the 0.01 s that follows completes the
    // run, and there the two differ.
    h.advance(0.79);
    EXPECT_EQ(restore->getImageName(), "comodin_4.png");
    h.advance(0.01);
    EXPECT_EQ(keep->getImageName(), "comodin_4.png");
    EXPECT_EQ(restore->getImageName(), "comodin_1.png");
    EXPECT_EQ(keep->getNumberOfRunningActions(), 0u);
}

TEST_F(AnimateTest, ANodeThatIsNoSpriteIsLeftAlone) {
    eng::Node* n = eng::Node::create();
    scene->addChild(n);
    n->runAction(eng::Animate::create(prize()));
    // Running past the full 0.8 s shows that the action gets through to its end on a plain node,
    // leaving a log line.
    h.advance(1.0);
    EXPECT_TRUE(h.logs().contains("not a sprite"));
    EXPECT_EQ(eng::Animate::create(nullptr), nullptr);
}

} // namespace
