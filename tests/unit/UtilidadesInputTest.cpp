/*
 * Checks the text fields that Utilidades::campoInput builds, first how each kind is set up and
 * then what typing into one does. The campo helper creates a field, attaches it to the layer and
 * runs a frame, so the tests get one that is ready to be tapped. Since the fields share one
 * position, a field is removed before the next is made.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/Utilidades.h"
#include "eng/scene/Layer.h"
#include "eng/scene/Scene.h"
#include "eng/storage/FileUtils.h"
#include "eng/testing/Harness.h"
#include "eng/ui/EditBox.h"
#include "tests/unit/EscenaDePrueba.h"

namespace {

using eng::ui::EditBox;

class CampoInputTest : public EscenaDePrueba {
protected:
    // Uses EXPECT_NE because ASSERT_NE returns without a value and so fits void functions alone. A
    // null field is therefore reported but still returned, and the check keeps it away from
    // addChild.
    EditBox* campo(const std::string& placeholder, int maxLength, int tipo) {
        EditBox* caja = Utilidades::campoInput(placeholder, {240, 400}, {400, 50}, maxLength, tipo);
        EXPECT_NE(caja, nullptr);
        if (caja) capa->addChild(caja);
        h.frame();
        return caja;
    }
};

TEST_F(CampoInputTest, LooksAndRulesOfEachKind) {
    struct Caso {
        int tipo;
        EditBox::InputFlag flag;
        EditBox::InputMode modo;
    };
    // Kind 1 hides its text and kind 2 asks for an e-mail address. Both 0 and the unlisted 5 give
    // the plain single-line field, so an unknown kind falls back instead of failing.
    const Caso casos[] = {
        {0, EditBox::InputFlag::InitialCapsSentence, EditBox::InputMode::SingleLine},
        {1, EditBox::InputFlag::Password, EditBox::InputMode::SingleLine},
        {2, EditBox::InputFlag::InitialCapsSentence, EditBox::InputMode::EmailAddress},
        {5, EditBox::InputFlag::InitialCapsSentence, EditBox::InputMode::SingleLine},
    };
    for (const Caso& c : casos) {
        EditBox* caja = campo("Usuario", 13, c.tipo);
        ASSERT_NE(caja, nullptr);
        EXPECT_EQ(caja->getInputFlag(), c.flag) << c.tipo;
        EXPECT_EQ(caja->getInputMode(), c.modo) << c.tipo;
        EXPECT_EQ(caja->getPosition(), eng::Vec2(240, 400));
        EXPECT_EQ(caja->getContentSize(), eng::Size(400, 50));
        EXPECT_EQ(caja->getMaxLength(), 13);
        EXPECT_EQ(caja->getReturnType(), EditBox::ReturnType::Done);
        EXPECT_EQ(caja->getFontFile(), "Arial Rounded MT Bold.ttf");
        EXPECT_EQ(caja->getFontSize(), 26.f);
        EXPECT_EQ(caja->getFontColor(), eng::Color4B::BLACK);
        EXPECT_EQ(caja->getPlaceholderFontColor(), eng::Color4B(eng::Color3B::GRAY));
        EXPECT_EQ(caja->getShownText(), "Usuario");
        caja->removeFromParent();
    }
    EXPECT_FALSE(h.logs().contains("campo_input.jpg")) << "the background image is found";
}

TEST_F(CampoInputTest, TypedTextIsCutToTheLengthAndHiddenForPasswords) {
    EditBox* nombre = campo("Usuario", 5, 0);
    ASSERT_TRUE(h.tap(nombre));
    h.typeText("Margarita");
    // The limit applies to the stored text as well as the shown one: nine letters are typed and
    // five are kept.
    EXPECT_EQ(nombre->getText(), "Marga");
    EXPECT_EQ(nombre->getShownText(), "Marga");
    nombre->removeFromParent();

    EditBox* clave = campo("Contraseña", 50, 1);
    ASSERT_TRUE(h.tap(clave));
    h.typeText("s3creta");
    EXPECT_EQ(clave->getText(), "s3creta");
    // getText has to hand back the real password for the caller to use, while the drawn text must
    // not contain it. The label search then covers text drawn anywhere else.
    EXPECT_EQ(clave->getShownText().find("s3creta"), std::string::npos);
    EXPECT_TRUE(h.findAllByText("s3creta").empty()) << "no label shows the password";
}

} // namespace
