#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include <rapidjson/document.h>

// How reply members are read. A member is "present" when the object has a
// member of exactly that name (the first one counts). A value of an unexpected
// JSON type reads as the default the caller gives; nothing here reads outside
// the reply.
//
//  numero        : an integral JSON number within 32 bits (no fraction, no exponent)
//  textoNumerico : a text, read as its leading decimal integer
//  numeroOTexto  : either of the two
//  texto         : a text, copied
class ReglasLectura {
public:
    // Leading decimal integer of a text: leading white space, one sign, then
    // digits up to the first other character; 0 without digits. Saturates at
    // the limits of the type instead of overflowing.
    static std::int64_t enteroDeTexto64(const char* s, std::size_t n);
    static int enteroDeTexto(const char* s, std::size_t n);

    // Rules on a value; nullptr means absent.
    static int numero(const rapidjson::Value* v, int porDefecto);
    static int textoNumerico(const rapidjson::Value* v, int porDefecto);
    static int numeroOTexto(const rapidjson::Value* v, int porDefecto);
    static std::string texto(const rapidjson::Value* v);

    // The first member of that name, or nullptr (also when `objeto` is no object).
    static const rapidjson::Value* miembro(const rapidjson::Value& objeto, const char* nombre);

    // Entries of the array member `nombre`; 0 when absent, null or no array.
    static int cuentaLista(const rapidjson::Value& objeto, const char* nombre);
    // Entry `i` of the array member `nombre`; a null value when there is none.
    static const rapidjson::Value& elementoLista(const rapidjson::Value& objeto, const char* nombre, int i);

    static const rapidjson::Value& nulo();
};
