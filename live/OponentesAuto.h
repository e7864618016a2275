#pragma once

#include <array>
#include <string_view>

// The players the automatic opponent can appear as. The server is told the
// drawn id and name, so they stay fixed across releases.
struct OponenteAuto {
    int idUsuario;
    std::string_view nombre;
};

inline constexpr std::array<OponenteAuto, 15> OPONENTES_AUTO{{
    {910001, "Marisol"},
    {910002, "Tito_Paco"},
    {910003, "Lunita22"},
    {910004, "Bartolo"},
    {910005, "Rocio_mar"},
    {910006, "ElGranPepe"},
    {910007, "Nerea99"},
    {910008, "Chuchi"},
    {910009, "Fermin_R"},
    {910010, "Carmencita"},
    {910011, "Juanjo_77"},
    {910012, "Pilita"},
    {910013, "Quique"},
    {910014, "Azucena"},
    {910015, "Lolo_ocho"},
}};

// Ids are positive and names short enough for the lobby's name box.
constexpr bool oponentesAutoValidos() {
    for (const OponenteAuto& o : OPONENTES_AUTO)
        if (o.idUsuario <= 0 || o.nombre.empty() || o.nombre.size() > 13) return false;
    return true;
}
static_assert(oponentesAutoValidos());
