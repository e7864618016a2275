find_package(CURL REQUIRED)

zv_library(eng_net
    SOURCES
        src/net/CurlHttpTransport.cpp
        src/net/CurlTransfer.cpp
        src/net/HttpClient.cpp
        src/net/HttpResponse.cpp
    INCLUDES ${ENG_INCLUDE}
    DEPS eng_base
    PRIVATE_DEPS CURL::libcurl)

zv_test(eng_net_tests
    SOURCES
        tests/net/LoopbackHttpServer.cpp
        tests/net/TlsTestServer.cpp
        tests/net/NetTestSupport.cpp
        tests/net/FakeHttpTransportTest.cpp
        tests/net/HttpClientTest.cpp
        tests/net/CurlTransportTest.cpp
        tests/net/HarnessRealServerTest.cpp
    DEPS eng_net eng_testing)
