/*
 * Supplies the storage for the members that Constantes.h only declares, with the addresses taken
 * from build macros. A macro left undefined stops the compilation here.
 */
#include "core/Constantes.h"

// The build passes every address (core/servicios.cmake).
const char* const Constantes::SERVER = ZV_SERVER;
const char* const Constantes::SERVER_QUENBRIX = ZV_SERVER_QUENBRIX;
const char* const Constantes::URL_MARKET_ANDROID = ZV_URL_MARKET_ANDROID;
const char* const Constantes::URL_MARKET_IOS = ZV_URL_MARKET_IOS;
const char* const Constantes::URL_MARKET_AMAZON = ZV_URL_MARKET_AMAZON;
const char* const Constantes::URL_WEB_BROSK = ZV_URL_WEB_BROSK;
const char* const Constantes::URL_WEB_QUENBRIX = ZV_URL_WEB_QUENBRIX;
const char* const Constantes::URL_WEB_DORVIK = ZV_URL_WEB_DORVIK;
const char* const Constantes::URL_WEB_PEMTARO = ZV_URL_WEB_PEMTARO;
const char* const Constantes::URL_WEB_TUVALO = ZV_URL_WEB_TUVALO;
const char* const Constantes::URL_FACEBOOK = ZV_URL_FACEBOOK;
const char* const Constantes::URL_TWITTER = ZV_URL_TWITTER;

// Starts false, so no log-in counts as in progress at launch; this is the one member that can
// change at run time.
bool Constantes::LOGANDO_FB = false;
