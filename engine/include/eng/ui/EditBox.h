#pragma once

#include <string>

#include "eng/base/Ref.h"
#include "eng/base/Types.h"
#include "eng/input/KeyCode.h"
#include "eng/ui/EditBoxDelegate.h"
#include "eng/ui/Widget.h"

namespace eng {
class EventListenerKeyboard;
class EventListenerTextInput;
class Label;
class LayerColor;
class Scale9Sprite;
} // namespace eng

namespace eng::ui {

// A single-line text field drawn by the engine over a nine-slice background.
// A tap on it gives it the focus (one box at a time has it); while focused
// it takes the text typed through the engine's text input, Backspace removes
// the last character and Enter ends the editing and reports the return. It
// shows its text (one dot per character in password mode), or the
// placeholder while the text is empty, left-aligned and vertically centred;
// a text longer than the box shows its end. Placed by its centre.
class EditBox : public Widget {
public:
    // The kind of keyboard asked for. Every mode is one line; Numeric takes
    // digits only, the others take any printable text.
    enum class InputMode { Any, EmailAddress, Numeric, SingleLine };
    // Password hides the characters. The capitalisation flags are keyboard
    // hints: a desktop keyboard has its own shift, so text is taken as typed.
    enum class InputFlag {
        None,
        Password,
        Sensitive,
        InitialCapsWord,
        InitialCapsSentence,
        InitialCapsAllCharacters
    };
    // The caption of the keyboard's return key (a hint).
    enum class ReturnType { Default, Done, Send, Search, Go };

    static constexpr const char* kMaskCharacter = "\u2022";

    // A box of `size` whose background is the nine-slice image `backgroundImage`
    // stretched to it. A missing image is logged and the box works without one.
    static EditBox* create(Size size, const std::string& backgroundImage);
    bool init() override;
    bool initWithSize(Size size, const std::string& backgroundImage);

    // --- text; typed or set text is cut to the maximum length
    void setText(const std::string& utf8);
    const std::string& getText() const { return m_text; }
    void setPlaceholder(const std::string& utf8);
    const std::string& getPlaceholder() const { return m_placeholder; }

    // --- looks
    void setFont(const std::string& fontFile, float size);
    void setFontColor(Color4B color);
    void setPlaceholderFont(const std::string& fontFile, float size);
    void setPlaceholderFontColor(Color4B color);
    const std::string& getFontFile() const { return m_fontFile; }
    float getFontSize() const { return m_fontSize; }
    Color4B getFontColor() const { return m_fontColor; }
    Color4B getPlaceholderFontColor() const { return m_placeholderColor; }

    // --- input rules
    // In characters; 0 or less: no limit.
    void setMaxLength(int characters);
    int getMaxLength() const { return m_maxLength; }
    void setInputMode(InputMode mode) { m_inputMode = mode; }
    InputMode getInputMode() const { return m_inputMode; }
    void setInputFlag(InputFlag flag);
    InputFlag getInputFlag() const { return m_inputFlag; }
    void setReturnType(ReturnType type) { m_returnType = type; }
    ReturnType getReturnType() const { return m_returnType; }

    void setDelegate(EditBoxDelegate* delegate);
    EditBoxDelegate* getDelegate() const;

    // --- focus
    bool isEditing() const;
    // Takes the focus as a tap would (only while on screen and visible).
    void beginEditing();
    void endEditing();

    // What the box shows: the (masked) text, or the placeholder.
    std::string getShownText() const;

    void setVisible(bool visible) override;
    void setContentSize(Size size) override;
    void onEnter() override;
    void onExit() override;
    const char* getTypeName() const override { return "EditBox"; }

    ~EditBox() override;

protected:
    void onTappedInside() override;
    void onTouchOutside(Touch* touch) override;

private:
    void typed(const std::string& utf8);
    void keyPressed(KeyCode key);
    void refresh();
    void blink(float);
    void setFocus(bool on);
    std::string accepted(const std::string& utf8, bool typing) const;
    EditBoxDelegate* liveDelegate() const;

    RefPtr<Scale9Sprite> m_background;
    RefPtr<Label> m_textLabel;
    RefPtr<Label> m_placeholderLabel;
    RefPtr<LayerColor> m_caret;
    RefPtr<EventListenerTextInput> m_textListener;
    RefPtr<EventListenerKeyboard> m_keyListener;

    std::string m_text;
    std::string m_placeholder;
    std::string m_fontFile;
    float m_fontSize = 26.f;
    Color4B m_fontColor = Color4B::BLACK;
    float m_placeholderFontSize = 26.f;
    Color4B m_placeholderColor = Color4B(Color3B::GRAY);
    int m_maxLength = 0;
    InputMode m_inputMode = InputMode::SingleLine;
    InputFlag m_inputFlag = InputFlag::None;
    ReturnType m_returnType = ReturnType::Default;

    EditBoxDelegate* m_delegate = nullptr;
    WeakRef<Ref> m_delegateRef; // set when the delegate is an engine object
    bool m_editing = false;
};

} // namespace eng::ui
