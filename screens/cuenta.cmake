# The account screens: entry, log-in, new account and password recovery.
target_sources(zorvel_game PRIVATE
    screens/ComunCuenta.cpp
    screens/PantallaEntrada.cpp
    screens/PantallaFormulario.cpp
    screens/PantallaLogin.cpp
    screens/PantallaNuevoUsuario.cpp
    screens/PantallaRecuperarClave.cpp)
