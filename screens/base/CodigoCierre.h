#pragma once

// What the close of a dialog leads to (MarcoDialogo::ocultarAlerta): a callback of
// the screen, the next dialog, or a request whose reply opens it.
enum class CodigoCierre : int {
    // Closes only.
    Ninguno = 0,
    // The screen's onCancel.
    Cancelar = 1,
    // The settings menu, the account settings, the game settings.
    Ajustes = 2,
    AjustesUsuario = 3,
    AjustesJuego = 4,
    // The player's own statistics, asked for.
    Estadisticas = 5,
    // The screen's onConfirmar and onSalir.
    Confirmar = 6,
    Salir = 7,
    // The friends list, the enemies list, the user search for either, their menu.
    Amigos = 8,
    Enemigos = 9,
    BuscarAmigosEnemigos = 10,
    AmigosEnemigos = 11,
    // The chat with the frame's idUsuarioElegido.
    Chat = 15,
    // The rankings menu; the ranking chosen in it, asked for.
    Rankings = 16,
    Ranking = 17,
    // The new game's friends, social friends, user search, sibling-product friends.
    AmigosNuevaPartida = 18,
    AmigosFBNuevaPartida = 19,
    BuscarUsuariosNuevaPartida = 20,
    AmigosVelandosNuevaPartida = 21,
    // The screen's onAceptarComodin.
    AceptarComodin = 22,
    // The statistics of the frame's idUsuarioElegido, asked for.
    EstadisticasElegido = 23,
};
