/*
 * Drives a vertical list through the test harness with taps, drags and raw touches, then checks
 * the events it raised, its scroll offset and where its rows ended up. ListFixture puts the list
 * on a running scene and records its events in a vector, so an extra event shows up as much as a
 * missing one. Positions are world coordinates with y growing upwards: the list covers y 100 to
 * 300, so its first 70-high row has its centre at 265. Moving the finger up raises the scroll
 * offset, and five rows (350 high) leave 150 of scrolling.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiTest.h"
#include "eng/input/EventDispatcher.h"
#include "eng/input/EventListener.h"
#include "eng/input/Touch.h"
#include "eng/scene/Scene.h"
#include "eng/testing/Harness.h"
#include "eng/ui/Button.h"
#include "eng/ui/CheckBox.h"
#include "eng/ui/ListView.h"

using eng::Vec2;
using eng::testing::Harness;
using eng::ui::Button;
using eng::ui::ListView;
using Event = ListView::EventType;

namespace {

constexpr float kRowHeight = 70.f; // "sec_listados.png" is 480 x 70

// A 480 x 200 list at (0, 100) on a running scene, whose handler records
// every event with the selected index at that moment.
struct ListFixture : ui_test::UiTest {
    ListFixture() {
        list = ListView::create();
        list->setContentSize({480, 200});
        list->setPosition(0, 100);
        list->setEventHandler(
            [this](ListView* l, Event e) { events.emplace_back(e, l->getSelectedIndex()); });
        scene->addChild(list);
        h.frame();
    }

    // Returns the last row added, or null when count is 0. Names and tags restart at row0 and 100
    // on each call, so a second call without removeAllItems would repeat them.
    Button* addRows(int count) {
        Button* last = nullptr;
        for (int i = 0; i < count; ++i) {
            last = Button::create("sec_listados.png");
            last->setZoomScale(0);
            last->setName("row" + std::to_string(i));
            last->setTag(100 + i);
            // The list keeps this x, the middle of its 480 width, and works out y itself when it
            // lays out the rows.
            last->setPosition(240, 0);
            list->pushBackItem(last);
        }
        return last;
    }
    // Worked out afresh on each call, so after a scroll it gives the moved place. A test that
    // compares before and after has to save the first value.
    Vec2 centre(int row) { return h.centreOf(list->getItem(row)); }

    // A plain pointer that owns nothing: a test that takes the list off the scene must not read it
    // afterwards.
    ListView* list = nullptr;
    std::vector<std::pair<Event, long>> events;
};

using Events = std::vector<std::pair<Event, long>>;

TEST_F(ListFixture, ItemsStackFromTheTopCentredWithTheMargin) {
    struct Case {
        float margin;
        std::vector<float> centreY; // world centres of the three rows
        float innerHeight;
    };
    // With a margin of 15 the second centre is 265 - 70 - 15 = 180 and the content is 3 x 70 + 2 x
    // 15 = 240 high, so the margin goes between rows and not around them. The list is emptied for
    // each case because addRows appends.
    for (const Case& c : {Case{0, {265, 195, 125}, 210}, Case{15, {265, 180, 95}, 240}}) {
        SCOPED_TRACE(c.margin);
        list->removeAllItems();
        list->setItemsMargin(c.margin);
        addRows(3);
        for (int i = 0; i < 3; ++i) {
            EXPECT_FLOAT_EQ(centre(i).x, 240);
            EXPECT_FLOAT_EQ(centre(i).y, c.centreY[static_cast<std::size_t>(i)]);
        }
        // Shorter content still fills the list: the container is never below its height.
        EXPECT_FLOAT_EQ(list->getInnerContainerSize().height, std::max(200.f, c.innerHeight));
        EXPECT_FLOAT_EQ(list->getMaxScrollOffset(), std::max(0.f, c.innerHeight - 200));
    }
}

TEST_F(ListFixture, InnerContainerSizeNeverHidesItems) {
    addRows(5); // 350 high
    // 800 of content in a list 200 high leaves 600 to scroll, although the rows need 350. The
    // extra room lies below the last row.
    list->setInnerContainerSize({480, 800});
    EXPECT_FLOAT_EQ(list->getInnerContainerSize().height, 800);
    EXPECT_FLOAT_EQ(list->getMaxScrollOffset(), 600);
    // The rows still start at the top of the list.
    EXPECT_FLOAT_EQ(centre(0).y, 300 - kRowHeight / 2);

    list->setInnerContainerSize({480, 100}); // below the items' height: they win
    EXPECT_FLOAT_EQ(list->getInnerContainerSize().height, 350);
}

TEST_F(ListFixture, ATapSelectsTheItemUnderIt) {
    addRows(3);
    ASSERT_TRUE(h.tap(list->getItem(1)));
    // Index 1 in the first event shows that the selection is already set when SelectionStart is
    // raised, not on release.
    EXPECT_EQ(events, (Events{{Event::SelectionStart, 1}, {Event::SelectionEnd, 1}}));
    EXPECT_EQ(list->getSelectedIndex(), 1);
    EXPECT_EQ(list->getSelectedItem()->getTag(), 101);
}

TEST_F(ListFixture, ADragScrollsWithoutSelecting) {
    addRows(5);
    // Saved before the drag because the row moves with the content. 100 is within the 150 of
    // range, so row 0 follows the finger from 265 to 365.
    const Vec2 start = centre(0);
    h.drag(start, start + Vec2(0, 100));
    EXPECT_EQ(events, (Events{{Event::SelectionStart, 0}}));
    EXPECT_FLOAT_EQ(list->getScrollOffset(), 100);
    EXPECT_FLOAT_EQ(centre(0).y, start.y + 100);
}

TEST_F(ListFixture, SmallJitterIsStillATap) {
    addRows(5);
    const Vec2 start = centre(2);
    // Four short of the threshold vertically, so the touch still ends in a selection and the
    // content has not moved at all.
    h.drag(start, start + Vec2(3, ListView::kScrollThreshold - 4), 3);
    EXPECT_EQ(events, (Events{{Event::SelectionStart, 2}, {Event::SelectionEnd, 2}}));
    EXPECT_FLOAT_EQ(list->getScrollOffset(), 0);
}

TEST_F(ListFixture, ScrollingStopsAtBothEnds) {
    addRows(5);                                  // 150 of scrolling
    h.drag(centre(1), centre(1) - Vec2(0, 120)); // down at the top: nothing to show above
    EXPECT_FLOAT_EQ(list->getScrollOffset(), 0);
    // 590 upwards is far beyond the range, so the offset stops at 350 - 200 = 150. The later drag
    // down by 90 brings it to 60.
    h.drag({240, 110}, {240, 700}, 20);
    EXPECT_FLOAT_EQ(list->getScrollOffset(), 150);
    EXPECT_FLOAT_EQ(h.centreOf(list->getItem(4)).y, 100 + kRowHeight / 2); // the last row sits on the bottom
    h.drag({240, 290}, {240, 200});
    EXPECT_FLOAT_EQ(list->getScrollOffset(), 60);
}

TEST_F(ListFixture, AListThatCannotScrollStillTreatsADragAsNoTap) {
    // Two rows are 140 high in a list of 200, so the offset stays at 0, yet the movement still
    // costs the touch its SelectionEnd.
    addRows(2);
    h.drag(centre(0), centre(0) + Vec2(0, 40));
    EXPECT_FLOAT_EQ(list->getScrollOffset(), 0);
    EXPECT_EQ(events, (Events{{Event::SelectionStart, 0}}));
}

TEST_F(ListFixture, ReleaseOverAnotherItemOrACancelledTouchEndsNothing) {
    addRows(3);
    // Pressed on row 0 and released on row 1: SelectionEnd needs the release on the item where the
    // touch began.
    h.touchDown(centre(0));
    h.touchUp(centre(1));
    h.touchDown(centre(2));
    h.touchCancel(centre(2));
    EXPECT_EQ(events, (Events{{Event::SelectionStart, 0}, {Event::SelectionStart, 2}}));
}

TEST_F(ListFixture, ItemsScrolledOutOfTheListCannotBeTouched) {
    addRows(5);
    // A check box in row 0 and, above the list, a node that takes touches.
    auto* box = eng::ui::CheckBox::create("bt_check_off.png", "bt_check_on.png");
    box->setPosition(430, 35);
    list->getItem(0)->addChild(box);
    auto* above = eng::Node::create();
    above->setName("above");
    above->setContentSize({480, 100});
    above->setPosition(0, 300);
    scene->addChild(above, -1); // drawn below the list, like a row added before it
    int aboveTaps = 0;
    auto* l = eng::EventListenerTouchOneByOne::create();
    l->setSwallowTouches(true);
    l->onTouchBegan = [&](eng::Touch* t, eng::Event* e) {
        // Returning false leaves the touch unclaimed, so aboveTaps counts just the touches that
        // land on this node.
        if (!e->getCurrentTarget()->hitTest(t->getLocation())) return false;
        ++aboveTaps;
        return true;
    };
    h.engine().eventDispatcher().addEventListenerWithSceneGraphPriority(l, above);

    h.drag(centre(2), centre(2) + Vec2(0, 100)); // row 0 now lies above the list, under "above"
    const Vec2 hiddenBox = h.centreOf(box);
    ASSERT_GT(hiddenBox.y, 300);
    // The drag recorded its own SelectionStart, which has to go before checking that the hidden
    // row raises nothing.
    events.clear();
    EXPECT_FALSE(h.tap(list->getItem(0)));
    h.tapAt(hiddenBox);
    EXPECT_EQ(aboveTaps, 1);
    EXPECT_FALSE(box->isSelected());
    EXPECT_TRUE(events.empty());
}

TEST_F(ListFixture, RemovingItemsRelaysAndKeepsTheSelectionOnItsItem) {
    addRows(4);
    ASSERT_TRUE(h.tap(list->getItem(2)));
    // The selected row2 moves from index 2 to 1, and the index follows it. The insertion at 0
    // below pushes it back to 2.
    list->removeItem(0);
    EXPECT_EQ(list->getItemCount(), 3);
    EXPECT_EQ(list->getSelectedIndex(), 1);
    EXPECT_EQ(list->getItem(0)->getName(), "row1");
    EXPECT_FLOAT_EQ(centre(0).y, 300 - kRowHeight / 2);

    list->insertItem(Button::create("sec_listados.png"), 0);
    EXPECT_EQ(list->getSelectedIndex(), 2);

    list->removeItem(2); // the selected one
    EXPECT_EQ(list->getSelectedIndex(), -1);
    EXPECT_EQ(list->getSelectedItem(), nullptr);

    // This bypasses the list's own removal methods. After a frame the list must have dropped the
    // item and closed the gap. The empty name expected below is the button inserted without one.
    list->getItem(1)->removeFromParent(); // straight from its parent: "row1"
    h.frame();
    std::vector<std::string> names;
    for (eng::Node* item : list->getItems()) names.push_back(item->getName());
    EXPECT_EQ(names, (std::vector<std::string>{"", "row3"}));
    EXPECT_FLOAT_EQ(centre(1).y, 300 - kRowHeight * 1.5f);

    list->removeAllItems();
    EXPECT_EQ(list->getItemCount(), 0);
    EXPECT_EQ(list->getItem(0), nullptr);
    EXPECT_FLOAT_EQ(list->getInnerContainerSize().height, 200);
}

TEST_F(ListFixture, RemovingTheScrolledItemsPullsTheOffsetBackInRange) {
    addRows(5);
    h.drag({240, 110}, {240, 700}, 20);
    ASSERT_FLOAT_EQ(list->getScrollOffset(), 150);
    // Two rows fewer leave 210 of content and 10 of range, so an offset of 150 is cut to 10 and
    // the new last row rests on the bottom edge.
    list->removeLastItem();
    list->removeLastItem();
    EXPECT_FLOAT_EQ(list->getScrollOffset(), 10);
    EXPECT_FLOAT_EQ(h.centreOf(list->getItem(2)).y, 100 + kRowHeight / 2);
}

TEST_F(ListFixture, AnItemCanOnlyBelongToOneList) {
    Button* row = addRows(1);
    // The row is already in this list, so pushing it again adds nothing, and neither does pushing
    // null.
    list->pushBackItem(row);
    list->pushBackItem(nullptr);
    EXPECT_EQ(list->getItemCount(), 1);
    EXPECT_TRUE(h.logs().contains("ListView"));
}

TEST_F(ListFixture, AHandlerMayRemoveTheListThatCalledIt) {
    addRows(3);
    // Replaces the fixture's handler. It records a fixed 0 instead of asking the list for its
    // index, because by then the list may have been taken off the scene.
    list->setEventHandler([this](ListView* l, Event e) {
        if (e == Event::SelectionEnd) l->removeFromParent();
        events.emplace_back(e, 0);
    });
    ASSERT_TRUE(h.tap(list->getItem(0)));
    h.frame();
    EXPECT_EQ(events.size(), 2u);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

TEST_F(ListFixture, PlainNodesCanBeItemsToo) {
    auto* plain = eng::Node::create();
    plain->setContentSize({480, 50});
    plain->setAnchorPoint({0, 0});
    list->pushBackItem(plain);
    // The 50-high node hangs from the top of a 200-high container, and with its anchor at the
    // bottom left that puts its origin at 200 - 50 = 150.
    EXPECT_FLOAT_EQ(plain->getPositionY(), 150);
    EXPECT_FLOAT_EQ(plain->getPositionX(), 0);
    h.tapAt({240, 275});
    EXPECT_EQ(events, (Events{{Event::SelectionStart, 0}, {Event::SelectionEnd, 0}}));
}

TEST_F(ListFixture, TheRowsPressedImageGoesWhenTheTouchBecomesAScroll) {
    addRows(5);
    auto* row = static_cast<Button*>(list->getItem(1));
    h.touchDown(centre(1));
    EXPECT_TRUE(row->isHighlighted());
    // 30 is enough to turn the touch into a scroll, which takes the pressed look off the row while
    // the finger is still down.
    h.touchMove(centre(1) + Vec2(0, 30));
    EXPECT_FALSE(row->isHighlighted());
    h.touchUp(centre(1));
    EXPECT_FALSE(row->isHighlighted());
}

} // namespace
