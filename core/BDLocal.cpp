#include "core/BDLocal.h"

#include <climits>
#include <cstdio>
#include <ctime>
#include <optional>

#include "core/Cifrado.h"
#include "core/ContextoRegistros.h"
#include "core/Utilidades.h"
#include "eng/base/Context.h"
#include "eng/base/Log.h"
#include "eng/base/Seams.h"
#include "eng/storage/UserDefault.h"

namespace {

constexpr const char* kPedidoInvitacion = "BD_LOCAL_PEDIDO_INVITAR";

eng::UserDefault& almacen() { return eng::Context::current().get<eng::UserDefault>(); }

// The deciphered text under the key; nothing when it is missing (and no
// default was given) or when it does not decipher.
std::optional<std::string> leer(const std::string& clave, const char* porDefecto) {
    eng::UserDefault& store = almacen();
    const std::string cifrada = Utilidades::encriptar(clave);
    const std::string guardado = porDefecto
                                     ? store.getStringForKey(cifrada, Utilidades::encriptar(porDefecto))
                                     : store.getStringForKey(cifrada);
    return Cifrado::intentarDesencriptar(guardado);
}

void escribir(const std::string& clave, const std::string& texto) {
    almacen().setStringForKey(Utilidades::encriptar(clave), Utilidades::encriptar(texto));
}

bool comoBool(const std::string& t) { return t != "false" && t != "0"; }

// Reads like atol (leading blanks, a sign, digits; stops at the first other
// character), but saturates instead of overflowing on a damaged value.
long long comoEntero(const std::string& t) {
    std::size_t i = 0;
    while (i < t.size() && (t[i] == ' ' || (t[i] >= '\t' && t[i] <= '\r'))) ++i;
    bool negativo = false;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) negativo = t[i++] == '-';
    long long v = 0;
    for (; i < t.size() && t[i] >= '0' && t[i] <= '9'; ++i) {
        const int d = t[i] - '0';
        if (v > (LLONG_MAX - d) / 10) return negativo ? LLONG_MIN : LLONG_MAX;
        v = v * 10 + d;
    }
    return negativo ? -v : v;
}

template <class T> T acotado(long long v, T minimo, T maximo) {
    if (v < minimo) return minimo;
    if (v > maximo) return maximo;
    return static_cast<T>(v);
}

struct Dia {
    int delAnio;          // 0 on 1 January
    int diasAnioAnterior; // 365 or 366
};

Dia hoy() {
    const std::time_t ahora = eng::wallClock::now();
    std::tm local{};
    localtime_r(&ahora, &local);
    const int anterior = local.tm_year + 1900 - 1;
    const bool bisiesto = (anterior % 4 == 0 && anterior % 100 != 0) || anterior % 400 == 0;
    return {local.tm_yday, bisiesto ? 366 : 365};
}

} // namespace

void BDLocal::instalar() {
    ContextoRegistros::instalar({
        [] { return getStringForKey(BD_LOCAL_UID); },
        [] { return getStringForKey(BD_LOCAL_TOKEN); },
        [](const std::string& token) { setStringForKey(BD_LOCAL_TOKEN, token); },
        [] { return getIntForKey(BD_LOCAL_ID_USUARIO); },
    });
}

bool BDLocal::getBoolForKey(const std::string& key) {
    const auto t = leer(key, "false");
    return t && comoBool(*t);
}

void BDLocal::setTrueForKey(const std::string& key) { escribir(key, "true"); }

void BDLocal::setFalseForKey(const std::string& key) { escribir(key, "false"); }

int BDLocal::getIntForKey(const std::string& key) {
    const auto t = leer(key, "-1");
    return t ? acotado<int>(comoEntero(*t), INT_MIN, INT_MAX) : -1;
}

void BDLocal::setIntForKey(const std::string& key, int value) { escribir(key, std::to_string(value)); }

long BDLocal::getLongForKey(const std::string& key) {
    const auto t = leer(key, "-1");
    return t ? acotado<long>(comoEntero(*t), LONG_MIN, LONG_MAX) : -1L;
}

void BDLocal::setLongForKey(const std::string& key, long value) { escribir(key, std::to_string(value)); }

std::string BDLocal::getStringForKey(const std::string& key) {
    return leer(key, nullptr).value_or(std::string());
}

void BDLocal::setStringForKey(const std::string& key, const std::string& value) { escribir(key, value); }

bool BDLocal::mostrarYGuardar(const std::string& key) {
    if (comoBool(getStringForKey(key))) return false;
    setTrueForKey(key);
    return true;
}

void BDLocal::actualizarPubliCompleta() {
    const int actual = obtenerPubliCompleta();
    setIntForKey(BD_LOCAL_MOSTRAR_PUBLICIDAD, actual < INT_MAX ? actual + 1 : actual);
}

void BDLocal::resetearPubliCompleta() { setIntForKey(BD_LOCAL_MOSTRAR_PUBLICIDAD, 1); }

int BDLocal::obtenerPubliCompleta() { return getIntForKey(BD_LOCAL_MOSTRAR_PUBLICIDAD); }

void BDLocal::guardarPedirInvitacion() { setIntForKey(kPedidoInvitacion, hoy().delAnio); }

bool BDLocal::isPedidoInvitacion() {
    const Dia d = hoy();
    const int guardado = getIntForKey(kPedidoInvitacion);
    if (guardado == -1) {
        // Yesterday, which on 1 January is the last day of the year before
        // (never -1, which would read as never stored).
        setIntForKey(kPedidoInvitacion, d.delAnio > 0 ? d.delAnio - 1 : d.diasAnioAnterior - 1);
        return true;
    }
    eng::log("isPedidoInvitacion  %d %d", d.delAnio, guardado < INT_MAX - 2 ? guardado + 2 : guardado);
    // Only the day of the year is stored, so a day after today belongs to
    // the year before. A value out of any year's range (a damaged entry)
    // counts as long ago: the prompt shows and stores a sound value again.
    if (guardado < 0 || guardado > 365) return false;
    int transcurridos = d.delAnio - guardado;
    if (transcurridos < 0) transcurridos += d.diasAnioAnterior;
    return transcurridos < 2;
}

void BDLocal::guardarValoresIniciales() {
    setTrueForKey(BD_LOCAL_VALORES_INICIALES);
    setIntForKey(BD_LOCAL_ID_USUARIO, 0);
    setTrueForKey(BD_LOCAL_SONIDO);
    setTrueForKey(BD_LOCAL_RECIBIR_NOTIS);
    setTrueForKey(BD_LOCAL_NOTIS_SONIDO);
    setTrueForKey(BD_LOCAL_NOTIS_AGRUPAR);
    setTrueForKey(BD_LOCAL_NOTIS_CAMPANA);
    setTrueForKey(BD_LOCAL_NOTIS_LUMINOSO);
    setTrueForKey(BD_LOCAL_NOTIS_VIBRACION);
    setIntForKey("ACTUALIZAR_APP", 0);
    setIntForKey("PUNTUAR_APP", 50);
}

void BDLocal::borrarAlCerrarSesion() {
    almacen().removeAll();
    setFalseForKey(BD_LOCAL_VALORES_INICIALES);
    setIntForKey(BD_LOCAL_ID_USUARIO, -1);
}
