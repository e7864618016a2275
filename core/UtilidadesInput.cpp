// The one-line input box every form of the game uses.

#include "core/Utilidades.h"
#include "eng/ui/EditBox.h"

namespace {
constexpr const char* kFuente = "Arial Rounded MT Bold.ttf";
constexpr float kTamanoFuente = 26.f;
} // namespace

// Builds the box with plain-text defaults, then adapts it to tipo: 1 hides what is typed, 2 asks
// for e-mail input, any other value keeps the defaults. The result is null when the box cannot be
// created, so callers must check it.
eng::ui::EditBox* Utilidades::campoInput(const std::string& placeholder, eng::Vec2 posicion, eng::Size tamano,
                                         int maxLength, int tipo) {
    using eng::ui::EditBox;
    EditBox* caja = EditBox::create(tamano, "campo_input.jpg");
    if (!caja) return nullptr;
    caja->setPosition(posicion);
    caja->setFont(kFuente, kTamanoFuente);
    caja->setFontColor(eng::Color4B::BLACK);
    caja->setPlaceholder(placeholder);
    caja->setPlaceholderFont(kFuente, kTamanoFuente);
    caja->setPlaceholderFontColor(eng::Color4B(eng::Color3B::GRAY));
    caja->setMaxLength(maxLength);
    caja->setReturnType(EditBox::ReturnType::Done);
    caja->setInputMode(EditBox::InputMode::SingleLine);
    caja->setInputFlag(EditBox::InputFlag::InitialCapsSentence);
    // Comes after the defaults because tipo 1 sets the input flag a second time and tipo 2 the
    // input mode; moved above them, either choice would be overwritten.
    if (tipo == 1)
        caja->setInputFlag(EditBox::InputFlag::Password);
    else if (tipo == 2)
        caja->setInputMode(EditBox::InputMode::EmailAddress);
    return caja;
}
