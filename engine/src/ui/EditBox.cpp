/*
 * Runs a one-line text field with a placeholder, a caret and an optional password mask. Input
 * listeners are registered while the box is in the scene, but their events count only while it is
 * being edited. Text passes through accepted() before it is stored in m_text, and refresh() then
 * redraws and places the labels and the caret. setFocus() is the one place where editing starts or
 * stops, and it keeps at most one box focused through a shared weak reference.
 */
#include "eng/ui/EditBox.h"

#include <algorithm>

#include "Utf8.h"
#include "eng/app/Engine.h"
#include "eng/base/Log.h"
#include "eng/input/EventDispatcher.h"
#include "eng/input/EventListener.h"
#include "eng/media/FontCache.h"
#include "eng/media/Label.h"
#include "eng/media/Scale9Sprite.h"
#include "eng/scene/Layer.h"

namespace eng::ui {
namespace {
constexpr float kPadding = 8.f;
constexpr float kCaretWidth = 2.f;
// Half of the blink cycle: the caret is shown for 0.5 s, then hidden for 0.5 s.
constexpr float kBlinkSeconds = 0.5f;
constexpr const char* kBlinkKey = "editbox.caret";

// The one box that has the focus.
WeakRef<EditBox>& focusedBox() {
    static WeakRef<EditBox> focused;
    return focused;
}

// Covers the ASCII control codes, DEL and U+0080 to U+009F, so tabs and line breaks count too.
bool isControl(char32_t cp) { return cp < 0x20 || cp == 0x7F || (cp >= 0x80 && cp <= 0x9F); }

Label* makeLabel(const std::string& font, float size, Color4B colour) {
    Label* label = Label::createWithTTF("", font, size);
    if (!label) return nullptr;
    // With the anchor at the middle of the left edge, refresh() can use x as the start of the text
    // and half the box height as its centre line.
    label->setAnchorPoint(Vec2(0, 0.5f));
    label->setTextColor(colour);
    return label;
}
} // namespace

EditBox* EditBox::create(Size size, const std::string& backgroundImage) {
    return createAutoreleasedWith<EditBox>([&](EditBox& b) { return b.initWithSize(size, backgroundImage); });
}

bool EditBox::init() { return Widget::init(); }

bool EditBox::initWithSize(Size size, const std::string& backgroundImage) {
    if (!init()) return false;
    m_fontFile = FontCache::kFallbackFont;
    if (!backgroundImage.empty()) {
        m_background = Scale9Sprite::create(backgroundImage);
        if (m_background)
            addChild(m_background.get(), -1);
        else
            log("EditBox: no background \"%s\"", backgroundImage.c_str());
    }
    m_textLabel = makeLabel(m_fontFile, m_fontSize, m_fontColor);
    m_placeholderLabel = makeLabel(m_fontFile, m_placeholderFontSize, m_placeholderColor);
    m_caret = LayerColor::create(m_fontColor, kCaretWidth, m_fontSize);
    if (!m_textLabel || !m_placeholderLabel || !m_caret) return false;
    addChild(m_placeholderLabel.get());
    addChild(m_textLabel.get());
    addChild(m_caret.get());
    m_caret->setVisible(false);
    // A long text must not spill over its neighbours.
    setClippingToBounds(true);

    m_textListener = EventListenerTextInput::create();
    m_keyListener = EventListenerKeyboard::create();
    if (!m_textListener || !m_keyListener) return false;
    m_textListener->onTextInput = [this](const std::string& text, Event*) {
        RefPtr<EditBox> keep(this);
        typed(text);
    };
    m_keyListener->onKeyPressed = [this](KeyCode key, Event*) {
        // Enter leads to two delegate calls, and either may drop the last outside reference to the
        // box. This one keeps it alive until keyPressed() returns.
        RefPtr<EditBox> keep(this);
        keyPressed(key);
    };
    // Comes after the labels and the caret are made, since it ends in refresh(), which places
    // them.
    setContentSize(size);
    return true;
}

// The listeners' lambdas hold a bare this, so they must not stay registered once the box is gone.
EditBox::~EditBox() {
    for (EventListener* l : {static_cast<EventListener*>(m_textListener.get()),
                             static_cast<EventListener*>(m_keyListener.get())})
        if (l && l->isRegistered())
            if (Engine* e = Engine::tryCurrent()) e->eventDispatcher().removeEventListener(l);
}

void EditBox::onEnter() {
    Widget::onEnter();
    if (Engine* e = Engine::tryCurrent()) {
        auto& events = e->eventDispatcher();
        if (!m_textListener->isRegistered())
            events.addEventListenerWithSceneGraphPriority(m_textListener.get(), this);
        if (!m_keyListener->isRegistered())
            events.addEventListenerWithSceneGraphPriority(m_keyListener.get(), this);
    }
}

void EditBox::onExit() {
    // Stops the caret timer, frees the focus and tells the delegate before the listeners go and
    // the base class leaves the scene.
    endEditing();
    if (Engine* e = Engine::tryCurrent()) {
        e->eventDispatcher().removeEventListener(m_textListener.get());
        e->eventDispatcher().removeEventListener(m_keyListener.get());
    }
    Widget::onExit();
}

// --- text

std::string EditBox::accepted(const std::string& utf8, bool typing) const {
    std::string out;
    // Counts characters, not bytes. Typed text is added to m_text, so what is there uses up room;
    // setText() replaces it and has the full length. With a maximum of 5 and "abc" present, typing
    // "xyz" leaves room for 2 and yields "xy". A maximum of 0 or less means no limit.
    std::size_t room = SIZE_MAX;
    if (m_maxLength > 0) {
        const std::size_t have = typing ? utf8::length(m_text) : 0;
        const auto max = static_cast<std::size_t>(m_maxLength);
        room = have >= max ? 0 : max - have;
    }
    for (std::string_view ch : utf8::characters(utf8)) {
        if (room == 0) break;
        const char32_t cp = utf8::codePoint(ch);
        if (isControl(cp)) continue; // one line only
        // Only the digits 0 to 9 pass, so a minus sign or a decimal point is dropped as well. Text
        // from setText() doesn't go through this filter. Skipped characters use up no room.
        if (typing && m_inputMode == InputMode::Numeric && (cp < U'0' || cp > U'9')) continue;
        out += ch;
        --room;
    }
    return out;
}

void EditBox::setText(const std::string& utf8) {
    m_text = accepted(utf8, false);
    refresh();
}

void EditBox::setPlaceholder(const std::string& utf8) {
    m_placeholder = utf8;
    refresh();
}

void EditBox::setMaxLength(int characters) {
    m_maxLength = characters;
    // setText() cuts the excess off the end: "hello" with a new maximum of 3 becomes "hel".
    if (m_maxLength > 0 && utf8::length(m_text) > static_cast<std::size_t>(m_maxLength)) setText(m_text);
}

void EditBox::setInputFlag(InputFlag flag) {
    m_inputFlag = flag;
    refresh();
}

std::string EditBox::getShownText() const {
    if (m_text.empty()) return m_placeholder;
    if (m_inputFlag != InputFlag::Password) return m_text;
    std::string masked;
    // One mask per character rather than per byte: "é1" takes three bytes in UTF-8 but shows two
    // masks.
    for (std::size_t i = utf8::length(m_text); i > 0; --i) masked += kMaskCharacter;
    return masked;
}

void EditBox::typed(const std::string& utf8) {
    if (!m_editing || !isRunning() || !isEffectivelyVisible()) return;
    const std::string more = accepted(utf8, true);
    if (more.empty()) return;
    m_text += more;
    refresh();
}

void EditBox::keyPressed(KeyCode key) {
    if (!m_editing) return;
    if (key == KeyCode::Backspace) {
        // The views point into m_text, so the distance from its start to the last view is the byte
        // offset at which that character begins. For "aé" this is 1, and the resize removes both
        // bytes of the "é".
        const auto chars = utf8::characters(m_text);
        if (chars.empty()) return;
        m_text.resize(static_cast<std::size_t>(chars.back().data() - m_text.data()));
        refresh();
    } else if (key == KeyCode::Enter) {
        // The delegate hears that editing ended before it hears of the return. It is looked up
        // again afterwards, because the first call may have destroyed it.
        endEditing();
        if (EditBoxDelegate* d = liveDelegate()) d->editBoxReturn(this);
    }
}

// --- looks

void EditBox::setFont(const std::string& fontFile, float size) {
    // The file name is kept only if the label takes it. The size is read back from the label, so
    // the caret's height follows the size that is really in use.
    if (m_textLabel->setFontFile(fontFile)) m_fontFile = fontFile;
    m_textLabel->setFontSize(size);
    m_fontSize = m_textLabel->getFontSize();
    m_caret->setContentSize({kCaretWidth, m_fontSize});
    refresh();
}

void EditBox::setFontColor(Color4B color) {
    m_fontColor = color;
    m_textLabel->setTextColor(color);
    m_caret->setColor({color.r, color.g, color.b});
    m_caret->setOpacity(color.a);
}

void EditBox::setPlaceholderFont(const std::string& fontFile, float size) {
    m_placeholderLabel->setFontFile(fontFile);
    m_placeholderLabel->setFontSize(size);
    m_placeholderFontSize = m_placeholderLabel->getFontSize();
    refresh();
}

void EditBox::setPlaceholderFontColor(Color4B color) {
    m_placeholderColor = color;
    m_placeholderLabel->setTextColor(color);
}

void EditBox::setContentSize(Size size) {
    Widget::setContentSize(size);
    if (m_background) {
        m_background->setContentSize(size);
        m_background->setPosition(size.width / 2, size.height / 2);
    }
    refresh();
}

void EditBox::refresh() {
    // setContentSize() and the text setters may be called before the labels exist.
    if (!m_textLabel) return;
    const bool empty = m_text.empty();
    m_textLabel->setString(empty ? std::string() : getShownText());
    m_placeholderLabel->setString(empty ? m_placeholder : std::string());
    m_textLabel->setVisible(!empty);
    m_placeholderLabel->setVisible(empty);

    const Size box = getContentSize();
    // The width must be read after setString(). In a box 200 wide the room is 184: a text of 100
    // starts at 8 with the caret at 109, while a text of 250 starts at -58, so that it ends at 192
    // with the caret at 193.
    const float room = box.width - 2 * kPadding;
    const float width = empty ? 0.f : m_textLabel->getContentSize().width;
    // The end of a long text stays in view, where the typing happens.
    const float x = width > room ? box.width - kPadding - width : kPadding;
    m_textLabel->setPosition(x, box.height / 2);
    m_placeholderLabel->setPosition(kPadding, box.height / 2);
    m_caret->setPosition(std::min(x + width, box.width - kPadding) + 1.f, (box.height - m_fontSize) / 2);
}

void EditBox::blink(float) {
    if (m_caret) m_caret->setVisible(!m_caret->isVisible());
}

// --- focus

void EditBox::setDelegate(EditBoxDelegate* delegate) {
    m_delegate = delegate;
    // The box doesn't own its delegate. One that is also a Ref is watched through a weak
    // reference; any other must be cleared with setDelegate(nullptr) before it dies.
    if (auto* ref = dynamic_cast<Ref*>(delegate))
        m_delegateRef = WeakRef<Ref>(ref);
    else
        m_delegateRef.reset();
}

EditBoxDelegate* EditBox::getDelegate() const { return liveDelegate(); }

EditBoxDelegate* EditBox::liveDelegate() const {
    // wasSet() tells a delegate that died from one that was never a Ref and so can't be watched.
    if (m_delegateRef.wasSet() && m_delegateRef.expired()) return nullptr;
    return m_delegate;
}

bool EditBox::isEditing() const { return m_editing; }

void EditBox::beginEditing() {
    if (m_editing || !isRunning() || !isEffectivelyVisible()) return;
    setFocus(true);
}

void EditBox::endEditing() {
    // Enter, an outside touch, hiding and leaving the scene all come here, and the test keeps the
    // delegate from being told twice.
    if (m_editing) setFocus(false);
}

void EditBox::setFocus(bool on) {
    RefPtr<EditBox> keep(this);
    if (on) {
        // The other box finishes first, so its delegate gets the end of editing before this box's
        // delegate gets the beginning.
        if (EditBox* other = focusedBox().get(); other && other != this) other->endEditing();
        focusedBox() = WeakRef<EditBox>(this);
        m_editing = true;
        m_caret->setVisible(true);
        schedule([this](float dt) { blink(dt); }, kBlinkSeconds, kBlinkKey);
        if (EditBoxDelegate* d = liveDelegate()) d->editBoxEditingDidBegin(this);
    } else {
        if (focusedBox().get() == this) focusedBox().reset();
        m_editing = false;
        m_caret->setVisible(false);
        unschedule(kBlinkKey);
        // Called last, with the state settled, so that the delegate can start editing again from
        // inside the call.
        if (EditBoxDelegate* d = liveDelegate()) d->editBoxEditingDidEnd(this);
    }
}

void EditBox::onTappedInside() { beginEditing(); }

void EditBox::onTouchOutside(Touch*) { endEditing(); }

void EditBox::setVisible(bool visible) {
    Widget::setVisible(visible);
    if (!visible) endEditing(); // nobody can see what they would type
}

} // namespace eng::ui
