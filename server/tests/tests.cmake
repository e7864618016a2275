if(ZV_BUILD_TESTS AND TARGET zorvel_game)
    zv_test(zorvel_server_tests
        SOURCES
            server/tests/ClienteDePrueba.cpp
            server/tests/CuentaServidorTest.cpp
            server/tests/HttpsServidorTest.cpp
            server/tests/MuerteServidorTest.cpp
            server/tests/PanelesServidorTest.cpp
            server/tests/PartidaServidorTest.cpp
        DEPS zorvel_server_https zorvel_game)
    target_compile_definitions(zorvel_server_tests PRIVATE
        ZV_SERVER_PANELES="${CMAKE_SOURCE_DIR}/server/paneles"
        ZV_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
endif()
