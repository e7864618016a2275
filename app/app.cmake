target_sources(zorvel_game PRIVATE
    app/TablaPantallas.cpp)
