# The main menu and settings, account settings, chat, friends and enemies dialogs.
target_sources(zorvel_game PRIVATE
    screens/base/AlertasAmigos.cpp
    screens/base/AlertasChat.cpp
    screens/base/AlertasCuenta.cpp
    screens/base/AlertasMenu.cpp)
