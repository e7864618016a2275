if(ZV_BUILD_TESTS)
    zv_test(zorvel_server_tests
        SOURCES
            server/tests/BaseDatosServidorTest.cpp
            server/tests/ChatServidorTest.cpp
            server/tests/ClienteDePrueba.cpp
            server/tests/CuentaServidorTest.cpp
            server/tests/HttpsDePrueba.cpp
            server/tests/HttpsServidorTest.cpp
            server/tests/MuerteServidorTest.cpp
            server/tests/PanelesServidorTest.cpp
            server/tests/PartidaServidorTest.cpp
            server/tests/RespuestasAccionesTest.cpp
        DEPS zorvel_server_https zorvel_game)
    target_compile_definitions(zorvel_server_tests PRIVATE
        ZV_SERVER_PANELES="${CMAKE_SOURCE_DIR}/server/paneles"
        ZV_SOURCE_DIR="${CMAKE_SOURCE_DIR}")

    # The game on its real transport against the server over HTTPS, through the harness.
    zv_test(zorvel_juego_servidor_tests
        SOURCES
            server/tests/ClienteDePrueba.cpp
            server/tests/HttpsDePrueba.cpp
            server/tests/JuegoContraServidorTest.cpp
        DEPS zorvel_server_https zorvel_game eng_testing)
    # Each frame waits at most 40 s for a reply; the whole road takes seconds.
    set_tests_properties(zorvel_juego_servidor_tests PROPERTIES TIMEOUT 180)
    target_compile_definitions(zorvel_juego_servidor_tests PRIVATE
        ZV_SERVER_PANELES="${CMAKE_SOURCE_DIR}/server/paneles"
        ZV_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
endif()
