/*
 * Lets tests talk to a dispatcher through the game's own records: a client serializes a request,
 * hands the text to its transport and reads the reply into a second record. The records take their
 * identity from process-wide hooks, so every serialize and every read first points those hooks at
 * the client in hand, under one lock. Reading a reply can replace the client's token, which its
 * next request then carries. The fixture keeps a database in a folder of its own and can reopen
 * the dispatcher on it, while transports already handed out go on to the new one.
 */
#include "server/tests/ClienteDePrueba.h"

#include <unistd.h>

#include <atomic>
#include <chrono>
#include <mutex>

#include "core/ContextoRegistros.h"
#include "core/Partidas.h"
#include "core/ReglasLectura.h"
#include "core/Usuario.h"
#include "server/tests/JugadaDePrueba.h"

ClienteDePrueba::ClienteDePrueba(Transporte transporte, std::string id)
    : deviceID(std::move(id)), m_transporte(std::move(transporte)) {}

// The hooks hold this client's address, so they are good only while it lives at that address.
void ClienteDePrueba::instalar() {
    ContextoRegistros::instalar({
        [this] { return deviceID; },
        [this] { return token; },
        [this](const std::string& t) { token = t; },
        [this] { return idUsuario; },
    });
}

namespace {
// The records read the device id and token from one process-wide place, so
// clients on several threads take turns there; the requests themselves travel
// side by side.
std::mutex g_registros;
} // namespace

std::string ClienteDePrueba::enviarTexto(BaseBean& peticion) {
    std::string cuerpo;
    {
        std::lock_guard<std::mutex> l(g_registros);
        instalar();
        cuerpo = peticion.serialize();
    }
    // The lock is already released here, so a request held up in the server does not stop clients
    // on other threads from sending theirs.
    return m_transporte(cuerpo);
}

bool ClienteDePrueba::enviar(BaseBean& peticion, BaseBean& respuesta) {
    const std::string texto = enviarTexto(peticion);
    std::lock_guard<std::mutex> l(g_registros);
    // Another client may have taken the hooks while the request travelled; without this second
    // call a new token in the reply would be stored in that client.
    instalar();
    respuesta.deserialize(texto.c_str());
    return respuesta.getCorrecto();
}

bool ClienteDePrueba::entrarComoInvitado() {
    Usuario q;
    q.setAccion("crear_invitado");
    q.agregarTexto("os", "android");
    Usuario r;
    if (!enviar(q, r)) return false;
    idUsuario = r.getIdUsuario();
    token = r.getToken();
    const auto* n = ReglasLectura::miembro(r.getDocument(), "nombre");
    nombre = ReglasLectura::texto(n);
    return idUsuario > 0 && !token.empty();
}

eng::RefPtr<DatosPartida> ClienteDePrueba::nuevaAleatoria(const char* lista, std::string* mensaje) {
    Usuario q;
    q.setIdUsuario(idUsuario);
    q.setNombre(nombre.c_str());
    q.setAccion("partida_aleatoria");
    Partidas r;
    const bool bien = enviar(q, r);
    if (mensaje) *mensaje = r.getMensaje();
    return bien ? partidaDeLista(r, lista, 0) : eng::RefPtr<DatosPartida>();
}

bool ClienteDePrueba::pasarTurno(const DatosPartida& partida, BaseBean& respuesta) {
    JugadaDePrueba jp;
    jp.tiradas = {-1};
    Jugada j;
    jp.llenar(j, partida, idUsuario);
    return enviar(j, respuesta);
}

eng::RefPtr<DatosPartida> ClienteDePrueba::partidaDeLista(BaseBean& respuesta, const char* lista, int i) {
    return Partidas::getDatosListas(ReglasLectura::elementoLista(respuesta.getDocument(), lista, i));
}

servidor::Configuracion ServidorDePrueba::configuracion(const std::filesystem::path& carpeta,
                                                        int esperaAleatoria) {
    servidor::Configuracion c;
    c.baseDatos = (carpeta / "zorvel.db").string();
    c.paneles = ZV_SERVER_PANELES;
    c.vueltasClave = 1000;
    c.esperaAleatoria = esperaAleatoria;
    c.semilla = 7;
    c.registrarPeticiones = false;
    return c;
}

ServidorDePrueba::ServidorDePrueba(int esperaAleatoria) : espera(esperaAleatoria) {
    static std::atomic<int> n{0};
    carpeta = std::filesystem::temp_directory_path() /
              ("zv-servidor-" + std::to_string(::getpid()) + "-" + std::to_string(n++));
    // A process id can come round again, so a folder left under the same name is emptied before
    // use.
    std::filesystem::remove_all(carpeta);
    std::filesystem::create_directories(carpeta);
    reiniciar();
}

ServidorDePrueba::~ServidorDePrueba() {
    // The database is closed before its folder is removed.
    despachador.reset();
    ContextoRegistros::restablecer();
    std::error_code e;
    // Taking an error code keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(carpeta, e);
}

void ServidorDePrueba::reiniciar() {
    // Assigning alone would build the new dispatcher while the old one still had the database
    // open.
    despachador.reset();
    servidor::Configuracion config = configuracion(carpeta, espera);
    config.antesDeHashear = antesDeHashear;
    config.trasPlanear = trasPlanear;
    despachador = std::make_unique<servidor::Despachador>(std::move(config), [adelanto = adelanto] {
        const auto ahora = std::chrono::system_clock::now().time_since_epoch();
        return std::chrono::duration_cast<std::chrono::seconds>(ahora).count() + adelanto->load();
    });
}

ClienteDePrueba::Transporte ServidorDePrueba::transporte() {
    // The pointer is looked up at each call, so clients outlast a restart, but they must not send
    // between a `reset()` and `reiniciar()`, nor after the fixture is gone.
    return [this](const std::string& cuerpo) { return despachador->atender(cuerpo); };
}

ClienteDePrueba ServidorDePrueba::cliente(const std::string& deviceID) {
    return ClienteDePrueba(transporte(), deviceID);
}
