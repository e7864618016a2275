/*
 * Exercises the message record from both ends: setters collect JSON members in order and serialize
 * adds version, device id and token, while deserialize loads a reply that the getters read. Device
 * id, token and account id come from hooks held in ContextoRegistros. Those hooks are global
 * state, so tests that depend on them install a ContextoDePrueba or reset the hooks first. A reply
 * that cannot be parsed becomes a failed state of the record, seen through getCorrecto and
 * getMensaje.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "ContextoDePrueba.h"
#include "core/BaseBean.h"
#include "core/ReglasLectura.h"

namespace {

TEST(BaseBean, SerializeAppendsVersionDeviceAndTokenAfterTheAddedMembers) {
    ContextoDePrueba ctx;
    BaseBean b;
    b.setAccion("login");
    EXPECT_EQ(b.serialize(), R"({"accion":"login","version":"1","deviceID":"dev-1","token":"T1"})");
}

// A member that already exists keeps both its value and its place. Only deviceID is missing here,
// so it alone is appended.
TEST(BaseBean, SerializeKeepsTheSendersOwnVersionDeviceAndToken) {
    ContextoDePrueba ctx;
    BaseBean b;
    b.agregarTexto("token", "propio");
    b.agregarEntero("n", 3);
    b.agregarTexto("version", "9");
    b.setAccion("x");
    EXPECT_EQ(b.serialize(), R"({"token":"propio","n":3,"version":"9","accion":"x","deviceID":"dev-1"})");
    // A second serialize adds nothing more.
    EXPECT_EQ(b.serialize(), R"({"token":"propio","n":3,"version":"9","accion":"x","deviceID":"dev-1"})");
}

TEST(BaseBean, FreshInstallSendsEmptyDeviceAndToken) {
    // With the hooks reset, device and token have no stored value, yet both members are still
    // sent, as empty texts.
    ContextoRegistros::restablecer();
    BaseBean b;
    b.setAccion("crear_invitado");
    EXPECT_EQ(b.serialize(), R"({"accion":"crear_invitado","version":"1","deviceID":"","token":""})");
}

TEST(BaseBean, ReplacingSettersMoveTheMemberToTheEnd) {
    ContextoDePrueba ctx;
    BaseBean b;
    b.setAccion("uno");
    b.agregarTexto("a", "1");
    b.agregarTexto("b", "2");
    // Trace: accion, a, b loses accion, b fills the first slot, and the new accion goes last,
    // giving b, a, accion.
    b.setAccion("dos");
    // The old member's place is taken by the last member, then the new one is appended.
    b.setIdFb("fb1");
    // fb1 is already the last member, so replacing it moves nothing else.
    b.setIdFb("fb2");
    EXPECT_EQ(
        b.serialize(),
        R"({"b":"2","a":"1","accion":"dos","idFB":"fb2","version":"1","deviceID":"dev-1","token":"T1"})");
}

TEST(BaseBean, AddingSettersAddASecondMember) {
    ContextoDePrueba ctx;
    BaseBean b;
    b.setIdUsuario(7);
    // Unlike setAccion, this setter does not look for an earlier member, so the name appears twice
    // in the output.
    b.setIdUsuario(7);
    b.agregarTexto("nombre", nullptr);
    EXPECT_EQ(b.serialize(),
              R"({"idUsuario":7,"idUsuario":7,"nombre":"","version":"1","deviceID":"dev-1","token":"T1"})");
}

TEST(BaseBean, AddedTextsAreCopied) {
    ContextoDePrueba ctx;
    BaseBean b;
    {
        std::string nombre = "clave";
        std::string valor = "valor \"con\" comillas y \xc3\xb1";
        b.agregarTexto(nombre.c_str(), valor.c_str());
        // Overwriting both buffers before they go out of scope would expose a record that had kept
        // the pointers.
        nombre.assign(nombre.size(), 'x');
        valor.assign(valor.size(), 'x');
    }
    // Quotes come out escaped, while the two UTF-8 bytes of the accented letter pass through
    // unchanged.
    EXPECT_EQ(b.serialize(), "{\"clave\":\"valor \\\"con\\\" comillas y "
                             "\xc3\xb1\",\"version\":\"1\",\"deviceID\":\"dev-1\",\"token\":\"T1\"}");
}

// The JSON boolean true counts as false here, because the server's flag is the text "true",
// compared with case and spaces included.
TEST(BaseBean, CorrectoIsTrueOnlyForTheExactText) {
    const std::pair<const char*, bool> casos[] = {
        {R"({"correcto":"true"})", true},
        {R"({"correcto":"false"})", false},
        {R"({"correcto":"TRUE"})", false},
        {R"({"correcto":"true "})", false},
        {R"({"correcto":true})", false},
        {R"({})", false},
        {R"({"correcto":null})", false},
        {"no json", false},
        {"", false},
    };
    for (const auto& [json, esperado] : casos) {
        BaseBean b;
        b.deserialize(json);
        EXPECT_EQ(b.getCorrecto(), esperado) << json;
    }
}

TEST(BaseBean, MensajeFallsBackToConnectionError) {
    const std::pair<const char*, const char*> casos[] = {
        {R"({"correcto":"false","mensaje":"error_campos"})", "error_campos"},
        {R"({"correcto":"false"})", "ERROR_CONEXION"},
        {R"({"mensaje":5})", "ERROR_CONEXION"},
        {"{\"mensaje\":", "ERROR_CONEXION"},
    };
    for (const auto& [json, esperado] : casos) {
        BaseBean b;
        b.deserialize(json);
        EXPECT_STREQ(b.getMensaje(), esperado) << json;
    }
    // A null reply must behave like a failed one.
    BaseBean nulo;
    nulo.deserialize(nullptr);
    EXPECT_STREQ(nulo.getMensaje(), "ERROR_CONEXION");
    EXPECT_FALSE(nulo.getCorrecto());
}

TEST(BaseBean, FailedParseKeepsTheEarlierContentButReadsAsFailed) {
    // Cut-off JSON, valid JSON whose root is not an object, and an object followed by stray text
    // must all count as failures.
    for (const char* malo : {"{\"correcto\":", "[1,2]", "\"texto\"", "42", "{} basura"}) {
        BaseBean b;
        b.deserialize(R"({"correcto":"true","mensaje":"ok","token":"abc"})");
        ASSERT_TRUE(b.getCorrecto());
        b.deserialize(malo);
        EXPECT_FALSE(b.getCorrecto()) << malo;
        EXPECT_STREQ(b.getMensaje(), "ERROR_CONEXION") << malo;
        // The failure is kept apart from the document: the token of the earlier reply is still
        // readable while correcto and mensaje report the failure.
        EXPECT_STREQ(b.getToken(), "abc") << malo;
        EXPECT_TRUE(b.getDocument().IsObject());
        // A later good reply clears the failure.
        b.deserialize(R"({"correcto":"true"})");
        EXPECT_TRUE(b.getCorrecto());
        // A good reply replaces the whole document, so the earlier "abc" is gone.
        EXPECT_STREQ(b.getToken(), "");
    }
}

// A reply whose nesting depth, the root included, is `niveles`.
std::string anidada(std::size_t niveles) {
    // The root object is one level and the arrays supply the rest: 4 gives three nested arrays.
    // niveles must be at least 1, since niveles - 1 is unsigned.
    return "{\"a\":" + std::string(niveles - 1, '[') + std::string(niveles - 1, ']') +
           ",\"correcto\":\"true\"}";
}

TEST(BaseBean, NestingBeyondSixtyFourLevelsIsRefusedWithoutExhaustingTheStack) {
    // 64 and 65 pin both sides of the limit, and 500000 would overflow the stack of a parser that
    // recursed without one.
    for (const auto& [niveles, valida] :
         {std::pair<std::size_t, bool>{4, true}, {64, true}, {65, false}, {500000, false}}) {
        BaseBean b;
        b.deserialize(anidada(niveles).c_str());
        EXPECT_EQ(b.getCorrecto(), valida) << niveles;
    }
}

TEST(BaseBean, NewTokenIsStoredEvenOnRefusal) {
    ContextoDePrueba ctx;
    {
        BaseBean b;
        b.deserialize(R"({"correcto":"false","mensaje":"x","newToken":"T2"})");
        EXPECT_FALSE(b.getCorrecto());
    }
    {
        BaseBean b;
        // An empty text is still a text, so it is stored and overwrites T2.
        b.deserialize(R"({"correcto":"true","newToken":""})");
    }
    {
        BaseBean b;
        b.deserialize(R"({"correcto":"true","newToken":12})"); // no text, no token
        b.deserialize(R"({"correcto":"true"})");
        b.deserialize(R"({"newToken":"T9")"); // does not parse
    }
    // Five replies cause just two writes, in arrival order.
    EXPECT_EQ(ctx.tokensGuardados, (std::vector<std::string>{"T2", ""}));
}

TEST(BaseBean, IdUsuarioReadsNumberOrTextElseStoredId) {
    ContextoDePrueba ctx;
    // The stored id 77 stands in only when the member is absent. A null or a fraction is present
    // but unusable and gives 0, and text is read up to its first non-digit.
    const std::pair<const char*, int> casos[] = {
        {R"({"idUsuario":42})", 42},    {R"({"idUsuario":"42"})", 42},
        {R"({"idUsuario":"42x"})", 42}, {R"({})", 77},
        {R"({"idUsuario":null})", 0},   {R"({"idUsuario":4.2})", 0},
    };
    for (const auto& [json, esperado] : casos) {
        BaseBean b;
        b.deserialize(json);
        EXPECT_EQ(b.getIdUsuario(), esperado) << json;
    }
    ContextoRegistros::restablecer();
    BaseBean sinCuenta;
    EXPECT_EQ(sinCuenta.getIdUsuario(), -1);
}

TEST(BaseBean, TextAccessorsGiveEmptyForAbsentOrOtherTypes) {
    BaseBean b;
    b.deserialize(R"({"token":"t","ordenPublicidad":"a,b"})");
    EXPECT_STREQ(b.getToken(), "t");
    EXPECT_STREQ(b.getOrdenPublicidad(), "a,b");
    // Wrong types must give empty text, not the values of the earlier reply.
    b.deserialize(R"({"token":7,"ordenPublicidad":null})");
    EXPECT_STREQ(b.getToken(), "");
    EXPECT_STREQ(b.getOrdenPublicidad(), "");
}

TEST(BaseBean, IsReferenceCounted) {
    // Created on the heap with one reference. The two releases give back the retain and that first
    // reference, so b must not be used afterwards.
    auto* b = new BaseBean();
    EXPECT_EQ(b->getReferenceCount(), 1u);
    b->retain();
    b->release();
    b->release();
}

} // namespace
