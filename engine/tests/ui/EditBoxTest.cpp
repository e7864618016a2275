/*
 * Tests text entry from focus to delegate calls, using two boxes, one plain and one for passwords,
 * that report to a shared recorder. Taps move the focus, typed text and keys go to the box that
 * has it, and the tests compare the stored text with what the screen shows. The recorder keeps
 * calls in order, because ending one edit before starting the next is part of what is checked.
 * Lengths and deletions are counted in characters, not in UTF-8 bytes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "UiTest.h"
#include "eng/media/Label.h"
#include "eng/scene/Layer.h"
#include "eng/scene/Scene.h"
#include "eng/testing/Harness.h"
#include "eng/ui/EditBox.h"

using eng::KeyCode;
using eng::testing::Harness;
using eng::ui::EditBox;

namespace {

// Writes down what the boxes report, in order.
struct Recorder : eng::ui::EditBoxDelegate {
    void editBoxEditingDidBegin(EditBox* b) override { calls.push_back("begin " + b->getName()); }
    void editBoxEditingDidEnd(EditBox* b) override { calls.push_back("end " + b->getName()); }
    // The text is recorded as it stands during the call, so a test can see that it is already
    // complete when return is reported.
    void editBoxReturn(EditBox* b) override {
        calls.push_back("return " + b->getName() + " " + b->getText());
    }
    std::vector<std::string> calls;
};

// A screen that is its boxes' delegate, as the game's screens are.
struct ScreenDelegate : eng::Layer, eng::ui::EditBoxDelegate {
    static ScreenDelegate* create() { return eng::createAutoreleased<ScreenDelegate>(); }
    // The only callback overridden; begin and end fall back to what the delegate base does.
    void editBoxReturn(EditBox*) override { ++returns; }
    int returns = 0;
};

// Both boxes are in the scene and have been through one frame before a test starts. They lie at y
// 560 and 430, which leaves the lower part of the screen free for taps that should hit neither.
struct EditBoxFixture : ui_test::UiTest {
    EditBoxFixture() {
        name = box("name", 560, 13);
        pass = box("pass", 430, 50);
        // Replaces the capitals flag that box() has just set.
        pass->setInputFlag(EditBox::InputFlag::Password);
        h.frame();
    }
    // The boxes leave (and report it) while the recorder is still there.
    ~EditBoxFixture() override { scene->removeAllChildren(); }
    EditBox* box(const std::string& boxName, float y, int maxLength) {
        EditBox* b = EditBox::create({400, 50}, "campo_input.jpg");
        b->setName(boxName);
        b->setFont("Arial Rounded MT Bold.ttf", 26);
        b->setFontColor(eng::Color4B::BLACK);
        b->setPlaceholderFont("Arial Rounded MT Bold.ttf", 26);
        b->setPlaceholderFontColor(eng::Color4B(eng::Color3B::GRAY));
        // The placeholder depends on the name: "name" gets "usuario", any other gets "clave".
        b->setPlaceholder(boxName == "name" ? "usuario" : "clave");
        b->setMaxLength(maxLength);
        b->setInputFlag(EditBox::InputFlag::InitialCapsSentence);
        b->setReturnType(EditBox::ReturnType::Done);
        b->setDelegate(&recorder);
        b->setPosition(240, y);
        scene->addChild(b);
        return b;
    }
    // Looks for a whole text among those on screen, so part of a longer text does not count.
    bool shows(const std::string& text) {
        const auto all = h.texts();
        return std::find(all.begin(), all.end(), text) != all.end();
    }

    // As a member it is destroyed before the base part of the fixture, so the destructor body has
    // to remove the boxes first or they would report to a dead delegate.
    Recorder recorder;
    // Plain pointers to boxes held by the scene; a test that removes a box should not touch it
    // afterwards.
    EditBox* name = nullptr;
    EditBox* pass = nullptr;
};

TEST_F(EditBoxFixture, ATapGivesTheFocusAndTypingGoesToThatBoxOnly) {
    h.typeText("lost"); // nobody has the focus yet
    ASSERT_TRUE(h.tap(name));
    EXPECT_TRUE(name->isEditing());
    h.typeText("pepe");
    h.typeText(" ");
    ASSERT_TRUE(h.tap(pass));
    h.typeText("secreto");
    EXPECT_EQ(name->getText(), "pepe ");
    EXPECT_EQ(pass->getText(), "secreto");
    EXPECT_FALSE(name->isEditing());
    EXPECT_TRUE(pass->isEditing());
    // The first box ends before the second begins, so at no point do two boxes report being
    // edited. The text typed before the first tap left no trace.
    EXPECT_EQ(recorder.calls, (std::vector<std::string>{"begin name", "end name", "begin pass"}));

    h.tapAt({240, 100}); // elsewhere on the screen
    EXPECT_FALSE(pass->isEditing());
    h.typeText("x");
    EXPECT_EQ(pass->getText(), "secreto");
}

// The limit counts code points: "ñañ" is five bytes but three characters, so it fills a limit of 3
// and the next letter is refused. Text that only partly fits is cut, not rejected: after 10
// letters, 7 more are cut to 3 at a limit of 13. A limit of 0 means no limit, as the 120 letters
// show.
TEST_F(EditBoxFixture, TextIsCutToTheMaximumLengthInCharacters) {
    struct Case {
        int max;
        std::vector<std::string> typed;
        std::string expected;
    };
    const Case cases[] = {
        {13, {"abcdefghij", "klmnopq"}, "abcdefghijklm"},
        {3, {"ñañ", "a"}, "ñañ"},   // two-byte letters count once
        {4, {"ab", "😀😀😀"}, "ab😀😀"}, // four-byte ones too
        {0, {std::string(120, 'x')}, std::string(120, 'x')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        name->setText("");
        name->setMaxLength(c.max);
        ASSERT_TRUE(h.tap(name));
        for (const auto& t : c.typed) h.typeText(t);
        EXPECT_EQ(name->getText(), c.expected);
    }
    name->setMaxLength(5);
    EXPECT_EQ(name->getText(), "xxxxx"); // a smaller limit cuts what is there
    // The limit also holds for text set from code, not just for typing.
    name->setText("0123456789");
    EXPECT_EQ(name->getText(), "01234");
}

// Unwanted characters are dropped one by one and the rest is kept. The numeric mode takes digits
// only, so "12a-3.4" loses its minus and dot as well and becomes 1234. In the last case \xc3 opens
// a two-byte letter that never follows; it is dropped, but the bracket after it survives.
TEST_F(EditBoxFixture, OnlyPrintableCharactersOfTheModeAreTaken) {
    struct Case {
        EditBox::InputMode mode;
        std::string typed;
        std::string expected;
    };
    const Case cases[] = {
        {EditBox::InputMode::SingleLine, "a\nb\tc\x7f", "abc"},
        {EditBox::InputMode::EmailAddress, "yo@correo.es", "yo@correo.es"},
        {EditBox::InputMode::Numeric, "12a-3.4", "1234"},
        {EditBox::InputMode::Any, "ok\xff\xc3(", "ok("}, // malformed bytes dropped
    };
    // Removes the length limit, so that only the mode decides what is kept.
    name->setMaxLength(0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        name->setText("");
        name->setInputMode(c.mode);
        ASSERT_TRUE(h.tap(name));
        h.typeText(c.typed);
        EXPECT_EQ(name->getText(), c.expected);
    }
}

TEST_F(EditBoxFixture, PasswordsAreMaskedEverywhereTheyAreShown) {
    ASSERT_TRUE(h.tap(pass));
    h.typeText("señor1");
    EXPECT_EQ(pass->getText(), "señor1");
    // Six dots for six characters, although "señor1" takes seven bytes; a mask built per byte
    // would show one too many.
    const std::string dots = "\u2022\u2022\u2022\u2022\u2022\u2022";
    EXPECT_EQ(pass->getShownText(), dots);
    EXPECT_TRUE(shows(dots));
    EXPECT_FALSE(shows("señor1"));
    // The text dump of the scene tree must not contain the password either; searching for just its
    // first letters would also find a cut copy.
    EXPECT_EQ(h.dumpTree().find("señor"), std::string::npos);
    // Without the flag the same text shows plainly.
    pass->setInputFlag(EditBox::InputFlag::None);
    EXPECT_TRUE(shows("señor1"));
}

TEST_F(EditBoxFixture, ThePlaceholderShowsOnlyWhileTheTextIsEmpty) {
    EXPECT_TRUE(shows("usuario"));
    // The shown text includes the placeholder, so it is not the same as the stored text.
    EXPECT_EQ(name->getShownText(), "usuario");
    name->setText("ana");
    EXPECT_FALSE(shows("usuario"));
    EXPECT_TRUE(shows("ana"));
    name->setText("");
    EXPECT_TRUE(shows("usuario"));
    EXPECT_EQ(name->getPlaceholder(), "usuario");
}

TEST_F(EditBoxFixture, BackspaceRemovesTheLastCharacter) {
    ASSERT_TRUE(h.tap(name));
    h.typeText("añ");
    // Takes away both bytes of the "ñ"; removing just one would leave broken UTF-8.
    h.pressKey(KeyCode::Backspace);
    EXPECT_EQ(name->getText(), "a");
    h.pressKey(KeyCode::Backspace);
    // The box is already empty here, so this press must do nothing.
    h.pressKey(KeyCode::Backspace);
    EXPECT_EQ(name->getText(), "");
}

TEST_F(EditBoxFixture, ReturnEndsTheEditingAndTellsTheDelegate) {
    ASSERT_TRUE(h.tap(name));
    h.typeText("pepe");
    // Drops the "begin name" from the tap, leaving just what Enter causes.
    recorder.calls.clear();
    h.pressKey(KeyCode::Enter);
    EXPECT_FALSE(name->isEditing());
    // The end of editing is reported before the return.
    EXPECT_EQ(recorder.calls, (std::vector<std::string>{"end name", "return name pepe"}));
    h.pressKey(KeyCode::Enter); // no box has the focus
    h.pressKey(KeyCode::Backspace);
    EXPECT_EQ(recorder.calls.size(), 2u);
    EXPECT_EQ(name->getText(), "pepe");
}

TEST_F(EditBoxFixture, AHiddenBoxLosesTheFocusAndTakesNoTaps) {
    ASSERT_TRUE(h.tap(name));
    name->setVisible(false);
    // Hiding ends the editing at once, with no frame run by the test in between.
    EXPECT_FALSE(name->isEditing());
    h.typeText("x");
    h.tapAt(h.centreOf(name));
    EXPECT_FALSE(name->isEditing());
    name->setVisible(true);
    ASSERT_TRUE(h.tap(name));
    h.typeText("y");
    // Just "y": the "x" typed while the box was hidden went nowhere.
    EXPECT_EQ(name->getText(), "y");
}

TEST_F(EditBoxFixture, ABoxTakenOffTheScreenStopsEditing) {
    ASSERT_TRUE(h.tap(name));
    name->removeFromParent();
    // Removal itself reports the end, before another frame runs. The text typed next has no box to
    // go to and must not reach the removed one.
    EXPECT_EQ(recorder.calls.back(), "end name");
    h.typeText("x");
    h.frame();
    ASSERT_TRUE(h.tap(pass));
    h.typeText("y");
    EXPECT_EQ(pass->getText(), "y");
}

TEST_F(EditBoxFixture, AScreenDelegateThatIsGoneIsNotCalled) {
    auto* screen = ScreenDelegate::create();
    ASSERT_NE(screen, nullptr);
    // The screen is never added to the scene, so this reference is what keeps it alive through the
    // tap and the key press. Giving it up below destroys the screen, and the box's delegate must
    // then read as null.
    screen->retain();
    name->setDelegate(screen);
    ASSERT_TRUE(h.tap(name));
    h.pressKey(KeyCode::Enter);
    EXPECT_EQ(screen->returns, 1);
    screen->release(); // the box outlives its screen
    EXPECT_EQ(name->getDelegate(), nullptr);
    ASSERT_TRUE(h.tap(name));
    // With no delegate left, Enter still has to end the editing.
    h.pressKey(KeyCode::Enter);
    EXPECT_FALSE(name->isEditing());
}

TEST_F(EditBoxFixture, ALongTextShowsItsEndInsideTheBox) {
    name->setMaxLength(0);
    // Sixty wide letters overflow the 400-wide box, and the distinct ending marks the part that
    // should stay in view.
    name->setText(std::string(60, 'w') + "fin");
    const eng::Node* shown = h.findByText(name->getText());
    ASSERT_NE(shown, nullptr);
    const eng::Rect box = name->getWorldBoundingBox();
    const eng::Rect text = shown->getWorldBoundingBox();
    EXPECT_GT(text.size.width, box.size.width);
    // The text's right edge stays within the box, so the overflow runs out on the left, where
    // clipping hides it.
    EXPECT_LE(text.getMaxX(), box.getMaxX());
    EXPECT_TRUE(name->isClippingToBounds());
}

} // namespace
