/*
 * Each banner operation sends one fixed message name through a shared helper, which looks up the
 * bridge in the current context on every call, so no bridge pointer is kept between calls.
 */
#include "core/PublicidadAdmob.h"

#include "eng/base/Context.h"
#include "eng/bridge/Bridge.h"

namespace {
void mandar(const char* mensaje) { eng::Context::current().get<eng::Bridge>().send(mensaje); }
} // namespace

void PublicidadAdmob::ponerPublicidadBanner() { mandar("ponerPublicidad"); }
void PublicidadAdmob::subirPublicidadBanner() { mandar("subirPublicidad"); }
void PublicidadAdmob::bajarPublicidadBanner() { mandar("bajarPublicidad"); }
void PublicidadAdmob::quitarPublicidadBanner() { mandar("quitarPublicidad"); }
void PublicidadAdmob::ponerVisibleBanner() { mandar("ponerVisibleBanner"); }
