# Textures, sprite sheets, sprites, labels and the other drawable node kinds.
find_package(PkgConfig REQUIRED)
pkg_check_modules(ENG_MEDIA_SDL REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_ttf)

zv_library(eng_media
    SOURCES
        src/media/Animate.cpp
        src/media/Animation.cpp
        src/media/DrawNode.cpp
        src/media/FontCache.cpp
        src/media/FontFace.cpp
        src/media/ImageDecoder.cpp
        src/media/Label.cpp
        src/media/LabelLayout.cpp
        src/media/LabelRaster.cpp
        src/media/Scale9Sprite.cpp
        src/media/Sprite.cpp
        src/media/SpriteFrame.cpp
        src/media/SpriteFrameCache.cpp
        src/media/SpriteSheetReader.cpp
        src/media/Texture.cpp
        src/media/TextureCache.cpp
    DEPS eng_core eng_storage
    PRIVATE_DEPS PkgConfig::ENG_MEDIA_SDL
    INCLUDES ${ENG_INCLUDE})

zv_test(eng_media_tests
    SOURCES
        tests/media/AnimateTest.cpp
        tests/media/FontTest.cpp
        tests/media/LabelLayoutTest.cpp
        tests/media/MediaFixture.cpp
        tests/media/Scale9SpriteTest.cpp
        tests/media/SpriteFrameCacheTest.cpp
        tests/media/SpriteTest.cpp
        tests/media/TextureTest.cpp
    DEPS eng_media eng_testing PkgConfig::ENG_MEDIA_SDL)
