/*
 * Gathers the fixed values that requests and screens share. Texts and numbers known in advance are
 * constexpr and complete in this header, while addresses are only declared here and defined in
 * Constantes.cpp from build macros. Apart from one mutable flag the class holds no state, and no
 * object is needed to use it. An action text reaches a request through BaseBean::setAccion, which
 * copies it into the body.
 */
#pragma once

// Compile-time settings of the game: the server addresses, the action names
// sent as `accion`, the game states and the outside links. The addresses and
// links are build settings (core/servicios.cmake).
class Constantes {
public:
    // Sent as `version` in every request.
    static constexpr const char* VERSION_JUEGO = "1";

    // The game server.
    static const char* const SERVER;
    // The sibling product's notice endpoint. Its body carries the login token
    // like every request, so it goes over TLS as well.
    static const char* const SERVER_QUENBRIX;

    // --- actions
    static constexpr const char* ACCION_LOGIN = "login";
    // Static constexpr members are implicitly inline, so a new action needs a line here and no
    // definition in Constantes.cpp. The text is what travels in the request; renaming the constant
    // changes nothing on the wire, but editing the text does.
    static constexpr const char* ACCION_LOGINFB = "login_fb";
    static constexpr const char* ACCION_GUARDAR_ID_FB = "guardar_id_fb";
    static constexpr const char* ACCION_ALTA_USUARIO_SIN_CORREO = "crear_usuario_sin_correo";
    static constexpr const char* ACCION_ALTA_INVITADO = "crear_invitado";
    static constexpr const char* ACCION_DATOS_PRINCIPAL = "datos_principal";
    static constexpr const char* ACCION_TERMINAR_PARTIDA = "terminar_partida";
    static constexpr const char* ACCION_ELIMINAR_PARTIDA = "eliminar_partida";
    // The text of ACCION_ELIMINAR_PARTIDA is a prefix of this one and of
    // "eliminar_partidas_terminadas", so actions have to be compared as whole texts.
    static constexpr const char* ACCION_ELIMINAR_PARTIDA_ALEATORIA = "eliminar_partida_aleatoria";
    static constexpr const char* ACCION_RECHAZAR_PARTIDA = "rechazar_partida";
    static constexpr const char* ACCION_OBTENER_ESTADIS = "obtener_estadis_totales";
    static constexpr const char* ACCION_ACEPTAR_PARTIDA = "aceptar_partida";
    static constexpr const char* ACCION_BUSCAR_POSIBLES_AMIGOS = "buscar_posibles_amigos";
    static constexpr const char* ACCION_PARTIDA_ALEATORIA = "partida_aleatoria";
    static constexpr const char* ACCION_PARTIDA_USUARIO_FB = "partida_con_usuario_fb";
    static constexpr const char* ACCION_PARTIDA_USUARIO = "partida_usuario";
    // Differs from ACCION_PARTIDA_USUARIO by its suffix alone, so the two are easy to mix up at a
    // call site.
    static constexpr const char* ACCION_PARTIDA_USUARIO_SIN_RECARGA = "partida_usuario_sin_recarga";
    static constexpr const char* ACCION_PARTIDA_REVANCHA = "partida_revancha";
    static constexpr const char* ACCION_PARTIDA_FIN = "partida_fin";
    static constexpr const char* ACCION_LISTAR_AMIGOS = "listar_amigos";
    // The constant's name and its text do not match: a search for the sent text
    // "listar_amigos_quenbrix" leads here.
    static constexpr const char* ACCION_LISTAR_AMIGOS_VELANDOS = "listar_amigos_quenbrix";
    static constexpr const char* ACCION_LISTAR_ENEMIGOS = "listar_enemigos";
    static constexpr const char* ACCION_NUEVO_AMIGO = "nuevo_amigo";
    static constexpr const char* ACCION_NUEVO_ENEMIGO = "nuevo_enemigo";
    // Sent as "toma_jugada", although the constant speaks of RESPUESTA.
    static constexpr const char* ACCION_TOMA_RESPUESTA = "toma_jugada";
    // The text begins with "listado" and ends in "unico", so it cannot be derived from the
    // constant's name.
    static constexpr const char* ACCION_LISTAR_PARTIDAS_TERMINADAS = "listado_partidas_terminadas_unico";
    static constexpr const char* ACCION_DAME_PANELES = "dame_paneles";
    static constexpr const char* ACCION_ELIMINAR_PARTIDAS_TERMINADAS = "eliminar_partidas_terminadas";
    static constexpr const char* ACCION_ELIMINAR_AMIGO = "eliminar_amigo";
    static constexpr const char* ACCION_ELIMINAR_ENEMIGO = "eliminar_enemigo";
    static constexpr const char* ACCION_RECUPERAR_CONTRASENA_CORREO = "recuperar_contrasena_con_correo";
    static constexpr const char* ACCION_MODIFICAR_CLAVE = "modificar_clave_con_clave";
    static constexpr const char* ACCION_INFO_PARTIDA = "info_partida";
    static constexpr const char* ACCION_MOSTRAR_CHAT_NUEVO = "mostrar_chat_nuevo";
    static constexpr const char* ACCION_GUARDAR_CHAT_NUEVO = "guardar_chat_nuevo";
    static constexpr const char* ACCION_MODIFICAR_MAIL = "modificar_mail";
    static constexpr const char* ACCION_MODIFICAR_NOMBREUSUARIO = "modificar_nombreusuario_con_clave";
    // These four actions share the stem "obtener_estadis_top_" and differ in the last word.
    static constexpr const char* ACCION_OBTENER_ESTADIS_TOP_GANADAS = "obtener_estadis_top_ganadas";
    static constexpr const char* ACCION_OBTENER_ESTADIS_TOP_PUNTOS = "obtener_estadis_top_puntos";
    static constexpr const char* ACCION_OBTENER_ESTADIS_TOP_PANELES = "obtener_estadis_top_paneles";
    static constexpr const char* ACCION_OBTENER_ESTADIS_TOP_PORCENTAJE = "obtener_estadis_top_porcentaje";
    // The text keeps the "accion_" prefix, which the other action texts do not have.
    static constexpr const char* ACCION_TOKEN = "accion_token";
    static constexpr const char* ACCION_DING = "ding";
    static constexpr const char* ACCION_ME_MOLESTA = "me_molesta";
    static constexpr const char* ACCION_AVISO_QUENBRIX = "avisar_quenbrix_zorvela";
    static constexpr const char* ACCION_PONER_CATEGORIA_RONDA = "poner_categoria_ronda";

    // --- game states, as the game record carries them
    static constexpr int ESTADO_PARTIDA_ESPERANDO = 0;
    // The numbers are part of the game record's format, so an existing state must keep its value
    // and a new one needs an unused number. Reordering these lines is harmless because each value
    // is written out.
    static constexpr int ESTADO_PARTIDA_INICIADA = 1;
    static constexpr int ESTADO_PARTIDA_TERMINADA = 2;
    static constexpr int ESTADO_PARTIDA_RENDIDA = 3;
    static constexpr int ESTADO_PARTIDA_CADUCADA = 4;

    // --- links
    static const char* const URL_MARKET_ANDROID;
    // Both the pointer and the characters are const, so a link cannot be redirected at run time.
    // The values are not visible in this header and therefore cannot be used in constant
    // expressions.
    static const char* const URL_MARKET_IOS;
    static const char* const URL_MARKET_AMAZON;
    static const char* const URL_WEB_BROSK;
    static const char* const URL_WEB_QUENBRIX;
    static const char* const URL_WEB_DORVIK;
    static const char* const URL_WEB_PEMTARO;
    static const char* const URL_WEB_TUVALO;
    static const char* const URL_FACEBOOK;
    static const char* const URL_TWITTER;

    // True while a social log-in through the Java side is in progress; the
    // resume handler leaves the screen alone meanwhile.
    static bool LOGANDO_FB;
};
