#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "core/Cifrado.h"
#include "eng/base/Types.h"
#include "eng/net/HttpResponse.h"
#include "eng/storage/Value.h"

namespace eng {
class Node;
class Sprite;
} // namespace eng
namespace eng::ui {
class EditBox;
} // namespace eng::ui
class BaseBean;

// Shared helpers of every screen: texts, formats, small widgets and the reply gate.
class Utilidades {
public:
    // --- language texts
    // The loaded language table: filled on the first lookup from
    // "idiomas/string_es.plist" on Spanish devices, else
    // "idiomas/string_en.plist", and then only read. One table per engine
    // instance, so every test starts from an empty one.
    static std::unordered_map<std::string, eng::Value>& diccionario();

    // The table's text for the key; the key itself when the key is missing or
    // its text is empty.
    static std::string obtenerCadenaIdioma(const std::string& clave);
    // The text used as a format whose %s take the arguments in order. Only %s
    // and %% are filled in: any other conversion, or a %s with no argument
    // left for it, stays in the text as written (with a log line), so a table
    // text that does not fit its call shows wrong but never reads a missing
    // argument. The key itself, unformatted, when missing or empty.
    static std::string obtenerCadenaIdioma(const std::string& clave, const std::string& a);
    static std::string obtenerCadenaIdioma(const std::string& clave, const std::string& a,
                                           const std::string& b);

    // --- sprites and animations
    // A sprite of the loaded sheets' frame of that name, else of the image
    // file of that name; nullptr when neither exists.
    static eng::Sprite* createImgDePlist(const std::string& nombre);
    // Adds every frame of a sprite sheet to the frame cache.
    static void crearFicheroPlist(const std::string& nombre);
    // Button pulse: to the node's scale + 0.2 in 0.05 s and back in 0.05 s.
    static void animacionBoton(eng::Node* nodo);
    // Sprite on `capa` at z `z` that shows the frames "<base>_1.png" to
    // "<base>_<frames>.png", `delay` seconds each, forever / once (then it
    // removes itself). Frames missing from the loaded sheets are skipped;
    // nullptr, with nothing added, when none is there.
    static eng::Sprite* mostrarAnimacionInfinita(eng::Node* capa, const std::string& base, eng::Vec2 posicion,
                                                 int frames, float delay, int z);
    static eng::Sprite* mostrarAnimacion(eng::Node* capa, const std::string& base, eng::Vec2 posicion,
                                         int frames, float delay, int z);

    // --- input boxes
    // A one-line input box of `tamano` at `posicion` on the "campo_input.jpg"
    // background, with the already translated placeholder, at most
    // `maxLength` characters. `tipo` 1 hides the characters (passwords), 2
    // asks for an e-mail keyboard, anything else is plain text. The caller
    // adds it to its layer.
    static eng::ui::EditBox* campoInput(const std::string& placeholder, eng::Vec2 posicion, eng::Size tamano,
                                        int maxLength, int tipo);

    // --- texts
    // Removes leading and trailing spaces (only the space character); returns the text.
    static std::string& trim(std::string& texto);
    // The pieces between every occurrence of `delimitador`; empty pieces only
    // when `conVacios`. An empty delimiter gives the whole text.
    static std::vector<std::string> split(const std::string& texto, const std::string& delimitador,
                                          bool conVacios);
    // How long ago: "2 días y 3 horas", "5 minutos ", "Hace un momento"...
    static std::string ponerFecha(int dias, int horas, int minutos);
    // Decimal text with "." between groups of three digits: 1234567 -> "1.234.567".
    static std::string formatearNumero(int numero);
    static bool isValidEmailAddress(const char* email);
    static bool isValidEmailAddress(const std::string& email) { return isValidEmailAddress(email.c_str()); }
    static bool isCharacter(char c);
    static bool isNumber(char c);

    // A sprite of the letter avatar for a name: "avatar_<letter>.png" for its
    // first letter (accented Latin-1 bytes folded to their base letter), else
    // "avatar_nisu.png".
    static eng::Sprite* obtenerImagenLetra(const std::string& nombre);

    // --- the app around the game
    // Sends an analytics event with that label to the Java side.
    static void trackGoogleAnalytics(const std::string& etiqueta);
    // Opens the screen of a notified game (which fetches it), or the main
    // screen for an empty id, replacing the running scene.
    static void irPantallaNotificacion(const std::string& idPartida);

    // --- files and ids
    // The writable folder followed by the name.
    static std::string getFilePath(const std::string& nombre);
    // `longitud` random letters and digits, drawn after seeding with the time.
    static std::string generateRandomID(int longitud);
    // The id kept in "gen.txt" of the writable folder, made and kept on first use.
    static std::string getRandomID(int longitud);

    // Does nothing.
    static void cohete(eng::Node* capa, eng::Vec2 desde, eng::Vec2 hasta);

    // The text cipher of the stored settings.
    static std::string encriptar(const std::string& texto) { return Cifrado::encriptar(texto); }
    static std::string desencriptar(const std::string& texto) { return Cifrado::desencriptar(texto); }

    // The reply gate: true when the server accepted the action; otherwise
    // throws the text to show (or returns false when throwOnRefusal is false).
    // `response` is null when no reply came at all.
    static bool recibirDatos(const eng::HttpResponse* response, BaseBean* record, bool throwOnRefusal);
};

// Splits on one delimiter character, piece by piece: consecutive delimiters
// give empty pieces, a trailing one gives no last empty piece, and an empty
// text gives none. The first form appends to `piezas` and returns it.
std::vector<std::string>& split(const std::string& texto, char delimitador, std::vector<std::string>& piezas);
std::vector<std::string> split(const std::string& texto, char delimitador);
