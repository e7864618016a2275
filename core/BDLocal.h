#pragma once

#include <string>

// Settings that outlive the process, on the engine's settings store of the
// current context. Both the key and the value of every entry are enciphered
// (Utilidades::encriptar), so the same key name always maps to the same store
// key. Every setter writes through at once; there is no cache, so a value
// written just before a scene change or a request is already stored.
//
// A value that is missing, or that no longer deciphers (a damaged entry, or
// one written by a build with another cipher key), reads as the type's
// default: false, -1, -1 and the empty text.
//
// Keys without a constant here ("HORA_B", "PUNTUAR_APP", "ACTUALIZAR_APP",
// "HAY_PETICION", "CHAT_LOCAL_DATOS", "MSJ_TRAMPAS", "TUTORIAL_MOSTRADO",
// "MOSTRAR_TUTO_INICIAL", "BD_LOCAL_PEDIDO_INVITAR", "DESCARGAR_DORVIK",
// "DESCARGAR_JUEGO_%d") are written as literals where they are used.
//
// Main thread only. Static members only; no object is ever made.
class BDLocal {
public:
    static constexpr const char* BD_LOCAL_ID_USUARIO = "BD_LOCAL_ID_USUARIO";
    static constexpr const char* BD_LOCAL_NOMBRE_USUARIO = "BD_LOCAL_NOMBRE_USUARIO";
    static constexpr const char* BD_LOCAL_MAIL_USUARIO = "BD_LOCAL_MAIL_USUARIO";
    static constexpr const char* BD_LOCAL_ID_FB = "BD_LOCAL_ID_FB";
    static constexpr const char* BD_LOCAL_SOY_INVITADO = "BD_LOCAL_SOY_INVITADO";
    static constexpr const char* BD_LOCAL_PAIS = "BD_LOCAL_PAIS";
    static constexpr const char* BD_LOCAL_UID = "BD_LOCAL_UID";
    static constexpr const char* BD_LOCAL_TOKEN = "BD_LOCAL_TOKEN";
    static constexpr const char* BD_LOCAL_MOSTRAR_AMIGOS_QUENBRIX = "BD_LOCAL_MOSTRAR_AMIGOS_QUENBRIX";
    static constexpr const char* BD_LOCAL_MOSTRAR_PUBLICIDAD = "BD_LOCAL_MOSTRAR_PUBLICIDAD";
    static constexpr const char* BD_LOCAL_VALORES_INICIALES = "BD_LOCAL_VALORES_INICIALES";
    static constexpr const char* BD_LOCAL_SONIDO = "BD_LOCAL_SONIDO";
    static constexpr const char* BD_LOCAL_OCULTAR_CHAT = "BD_LOCAL_OCULTAR_CHAT";
    static constexpr const char* BD_LOCAL_RECIBIR_NOTIS = "BD_LOCAL_RECIBIR_NOTIS";
    static constexpr const char* BD_LOCAL_NOTIS_SONIDO = "BD_LOCAL_NOTIS_SONIDO";
    static constexpr const char* BD_LOCAL_NOTIS_VIBRACION = "BD_LOCAL_NOTIS_VIBRACION";
    static constexpr const char* BD_LOCAL_NOTIS_LUMINOSO = "BD_LOCAL_NOTIS_LUMINOSO";
    static constexpr const char* BD_LOCAL_NOTIS_AGRUPAR = "BD_LOCAL_NOTIS_AGRUPAR";
    static constexpr const char* BD_LOCAL_NOTIS_CAMPANA = "BD_LOCAL_NOTIS_CAMPANA";
    static constexpr const char* BD_LOCAL_JUEGO_TURNOS = "BD_LOCAL_JUEGO_TURNOS";
    static constexpr const char* BD_LOCAL_CATEGORIAS = "BD_LOCAL_CATEGORIAS";
    static constexpr const char* BD_LOCAL_ID_ROOM = "BD_LOCAL_ID_ROOM";
    static constexpr const char* BD_LOCAL_MOSTRAR_PUNTUAR = "BD_LOCAL_MOSTRAR_PUNTUAR";
    static constexpr const char* BD_LOCAL_MOSTRAR_ALERTA_METER_PREG = "BD_LOCAL_MOSTRAR_ALERTA_METER_PREG";

    BDLocal() {}
    ~BDLocal() {}

    // Plugs the stored device id, login token and user id into the records
    // (ContextoRegistros), so that every request carries them and a rotated
    // token is stored. Launch calls it once, before the first request; the
    // providers read the store of whichever context is current at the time.
    static void instalar();

    // "true"/"false"; a stored "false" or "0" reads false, any other text true.
    static bool getBoolForKey(const std::string& key);
    static void setTrueForKey(const std::string& key);
    static void setFalseForKey(const std::string& key);
    // Decimal text; read like atoi (a non-numeric text reads 0), clamped to
    // the type's range.
    static int getIntForKey(const std::string& key);
    static void setIntForKey(const std::string& key, int value);
    static long getLongForKey(const std::string& key);
    static void setLongForKey(const std::string& key, long value);
    // Stored unchanged.
    static std::string getStringForKey(const std::string& key);
    static void setStringForKey(const std::string& key, const std::string& value);

    // True, storing "true", only when the text under the key reads false;
    // a missing key reads as the empty text, which counts as true.
    static bool mostrarYGuardar(const std::string& key);

    // Full-screen advertisement counter under BD_LOCAL_MOSTRAR_PUBLICIDAD.
    static void actualizarPubliCompleta(); // stored + 1, so 0 after it was unset
    static void resetearPubliCompleta();   // 1
    static int obtenerPubliCompleta();     // -1 before the first write

    // Invite-friends prompt: the local day of the year it was last shown.
    static void guardarPedirInvitacion();
    // True when the prompt was shown today or yesterday (so it is not due),
    // across the turn of the year too. The first check ever stores yesterday
    // and answers true, so the prompt never comes on the day of that check.
    static bool isPedidoInvitacion();

    // First-run values, in this order: VALORES_INICIALES true, ID_USUARIO 0,
    // the sound and every notification preference true, "ACTUALIZAR_APP" 0,
    // "PUNTUAR_APP" 50. Launch and the entry screen call it when
    // BD_LOCAL_VALORES_INICIALES reads false.
    static void guardarValoresIniciales();
    // Logout: every stored setting is removed, then VALORES_INICIALES false
    // and ID_USUARIO -1 are stored, so the next launch writes the first-run
    // values again.
    static void borrarAlCerrarSesion();
};
