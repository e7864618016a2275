/*
 * Exercises check boxes alone and inside a scrolling list, comparing the selected state, the
 * visible image and the changes reported. The boxes made by the fixture append to one shared
 * record, so a test can tell both how often and in which order states were reported. A tap toggles
 * and reports, while setting the state from code only updates the box.
 */
#include <gtest/gtest.h>

#include <vector>

#include "UiTest.h"
#include "eng/media/Sprite.h"
#include "eng/scene/Scene.h"
#include "eng/testing/Harness.h"
#include "eng/ui/Button.h"
#include "eng/ui/CheckBox.h"
#include "eng/ui/ListView.h"

using eng::Vec2;
using eng::testing::Harness;
using eng::ui::CheckBox;

namespace {

struct CheckBoxFixture : ui_test::UiTest {
    CheckBoxFixture() { h.frame(); }
    // The callback stores only the new state, not which box sent it, so tests with several boxes
    // must also look at the boxes themselves.
    CheckBox* makeBox() {
        CheckBox* box = CheckBox::create("bt_check_off.png", "bt_check_on.png");
        box->setChangeCallback([this](CheckBox*, bool on) { changes.push_back(on); });
        return box;
    }
    std::string shownImage(const CheckBox* b) {
        for (const eng::Node* child : b->getChildren())
            if (auto* s = dynamic_cast<const eng::Sprite*>(child); s && s->isVisible())
                return s->getImageName();
        return "";
    }
    std::vector<bool> changes;
};

TEST_F(CheckBoxFixture, ATapTogglesItAndReportsTheNewState) {
    CheckBox* box = makeBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getContentSize(), eng::Size(50, 50));
    box->setPosition(100, 100);
    scene->addChild(box);
    h.frame();
    EXPECT_EQ(shownImage(box), "bt_check_off.png");

    ASSERT_TRUE(h.tap(box));
    EXPECT_TRUE(box->isSelected());
    EXPECT_EQ(shownImage(box), "bt_check_on.png");
    ASSERT_TRUE(h.tap(box));
    EXPECT_FALSE(box->isSelected());
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));

    // Set by code: shown, not reported.
    box->setSelected(true);
    EXPECT_EQ(shownImage(box), "bt_check_on.png");
    EXPECT_EQ(changes.size(), 2u);
}

TEST_F(CheckBoxFixture, ReleasingOutsideDoesNotToggle) {
    CheckBox* box = makeBox();
    box->setPosition(100, 100);
    scene->addChild(box);
    h.frame();
    h.touchDown({100, 100});
    // The press starts on the box but ends far outside its 50 by 50 area, so it counts as no tap.
    h.touchUp({300, 300});
    EXPECT_FALSE(box->isSelected());
    EXPECT_TRUE(changes.empty());
}

TEST_F(CheckBoxFixture, InAListRowADragScrollsInsteadOfToggling) {
    auto* list = eng::ui::ListView::create();
    // Two of the four rows of height 70 fit into 140, which leaves room to scroll.
    list->setContentSize({480, 140});
    list->setPosition(0, 100);
    scene->addChild(list);
    std::vector<CheckBox*> boxes;
    for (int i = 0; i < 4; ++i) {
        auto* row = eng::ui::Button::create("sec_listados.png");
        // Without zoom a pressed row keeps its scale, so the box inside it doesn't move or grow.
        row->setZoomScale(0);
        CheckBox* box = makeBox();
        box->setTag(10);
        // Setting this from code reports nothing, which is why the record at the end holds just
        // the one tap.
        box->setSelected(true);
        box->setPosition(430, 35);
        row->addChild(box);
        list->pushBackItem(row);
        boxes.push_back(box);
    }
    h.frame();
    const Vec2 at = h.centreOf(boxes[0]);
    // The drag starts on the first box itself: moving 60 up scrolls the list by 60, and the box
    // must stay selected.
    h.drag(at, at + Vec2(0, 60));
    EXPECT_FLOAT_EQ(list->getScrollOffset(), 60);
    EXPECT_TRUE(boxes[0]->isSelected());

    // After the scroll the second row is still in view, and a plain tap must still reach its box.
    ASSERT_TRUE(h.tap(boxes[1]));
    EXPECT_FALSE(boxes[1]->isSelected());
    // Read back the way a screen does: the row's child with tag 10.
    std::vector<bool> selected;
    for (eng::Node* row : list->getItems())
        if (auto* b = dynamic_cast<CheckBox*>(row->getChildByTag(10))) selected.push_back(b->isSelected());
    EXPECT_EQ(selected, (std::vector<bool>{true, false, true, true}));
    EXPECT_EQ(changes, (std::vector<bool>{false}));
}

TEST_F(CheckBoxFixture, MissingImagesGiveNoBox) {
    // Both images are required; lacking either one gives null.
    EXPECT_EQ(CheckBox::create("bt_check_off.png", "no_such.png"), nullptr);
    EXPECT_EQ(CheckBox::create("no_such.png", "bt_check_on.png"), nullptr);
}

} // namespace
