#include "server/Despachador.h"

#include <chrono>
#include <cstdio>
#include <string_view>

#include "core/Constantes.h"
#include "server/Acciones.h"
#include "server/AlmacenPartidas.h"
#include "server/AlmacenUsuarios.h"
#include "server/BaseDatos.h"
#include "server/Contexto.h"
#include "server/Cripto.h"
#include "server/Mensajes.h"
#include "server/Paneles.h"
#include "server/Rechazo.h"
#include "server/Sesiones.h"
#include "server/Texto.h"
#include "server/Transaccion.h"
#include "server/Vista.h"
#include "server/Volcador.h"

namespace servidor {

namespace {
enum Acceso { kLibre, kConSesion, kConSesionOtroUsuario };
// Actions that mostly only read are tried first on a reading connection,
// beside the writer; the few times they have to write, they run again on
// the writing one. A planned action is worked out on a reading connection
// too, its writes recorded; the writer only runs them, and runs the whole
// action itself when the data read has changed meanwhile.
enum Modo { kEscribe, kLeePrimero, kPlanea };
} // namespace

struct EntradaAccion {
    std::string_view nombre;
    Acceso acceso;
    void (*manejador)(Contexto&);
    Modo modo = kEscribe;
    bool rotaToken = false;    // the action hands out a new token
    bool huellaCuerpo = false; // the action spots resends by the body's hash
    bool conListas = false;    // the reply ends with the main screen's lists
};

namespace {

using K = Constantes;
constexpr EntradaAccion kAcciones[] = {
    {K::ACCION_LOGIN, kLibre, &Acciones::login},
    {K::ACCION_LOGINFB, kLibre, &Acciones::loginFb},
    {K::ACCION_ALTA_INVITADO, kLibre, &Acciones::crearInvitado},
    {K::ACCION_ALTA_USUARIO_SIN_CORREO, kLibre, &Acciones::crearUsuario},
    {K::ACCION_RECUPERAR_CONTRASENA_CORREO, kLibre, &Acciones::recuperarClave},
    {K::ACCION_GUARDAR_ID_FB, kConSesion, &Acciones::guardarIdFb},
    {K::ACCION_MODIFICAR_NOMBREUSUARIO, kConSesion, &Acciones::modificarNombre},
    {K::ACCION_MODIFICAR_CLAVE, kConSesion, &Acciones::modificarClave},
    {K::ACCION_MODIFICAR_MAIL, kConSesion, &Acciones::modificarMail},
    {K::ACCION_TOKEN, kConSesion, &Acciones::token, kEscribe, true},
    {K::ACCION_LISTAR_AMIGOS, kConSesion, &Acciones::listarAmigos, kLeePrimero},
    {K::ACCION_LISTAR_AMIGOS_VELANDOS, kConSesion, &Acciones::listarAmigosHermano, kLeePrimero},
    {K::ACCION_LISTAR_ENEMIGOS, kConSesion, &Acciones::listarEnemigos, kLeePrimero},
    {K::ACCION_NUEVO_AMIGO, kConSesion, &Acciones::nuevoAmigo},
    {K::ACCION_NUEVO_ENEMIGO, kConSesion, &Acciones::nuevoEnemigo},
    {K::ACCION_ELIMINAR_AMIGO, kConSesion, &Acciones::eliminarAmigo},
    {K::ACCION_ELIMINAR_ENEMIGO, kConSesion, &Acciones::eliminarEnemigo},
    {K::ACCION_BUSCAR_POSIBLES_AMIGOS, kConSesion, &Acciones::buscar, kLeePrimero},
    {K::ACCION_ME_MOLESTA, kConSesion, &Acciones::meMolesta},
    {K::ACCION_MOSTRAR_CHAT_NUEVO, kConSesion, &Acciones::mostrarChat},
    {K::ACCION_GUARDAR_CHAT_NUEVO, kConSesion, &Acciones::guardarChat, kEscribe, false, true},
    {K::ACCION_DATOS_PRINCIPAL, kConSesion, &Acciones::datosPrincipal, kLeePrimero},
    {K::ACCION_LISTAR_PARTIDAS_TERMINADAS, kConSesion, &Acciones::terminadas, kLeePrimero},
    {K::ACCION_PARTIDA_USUARIO, kConSesion, &Acciones::partidaUsuario, kEscribe, false, false, true},
    {K::ACCION_PARTIDA_USUARIO_SIN_RECARGA, kConSesion, &Acciones::partidaUsuarioSinRecarga},
    {K::ACCION_PARTIDA_USUARIO_FB, kConSesion, &Acciones::partidaUsuarioFb, kEscribe, false, false, true},
    {K::ACCION_PARTIDA_ALEATORIA, kConSesion, &Acciones::partidaAleatoria, kEscribe, false, false, true},
    {K::ACCION_ACEPTAR_PARTIDA, kConSesion, &Acciones::aceptar},
    {K::ACCION_RECHAZAR_PARTIDA, kConSesion, &Acciones::rechazar},
    {K::ACCION_ELIMINAR_PARTIDA_ALEATORIA, kConSesion, &Acciones::eliminarAleatoria},
    {K::ACCION_TERMINAR_PARTIDA, kConSesion, &Acciones::terminarPartida},
    {K::ACCION_ELIMINAR_PARTIDA, kConSesion, &Acciones::eliminarPartida},
    {K::ACCION_ELIMINAR_PARTIDAS_TERMINADAS, kConSesion, &Acciones::eliminarTerminadas},
    {K::ACCION_PARTIDA_REVANCHA, kConSesion, &Acciones::revancha},
    {K::ACCION_PARTIDA_FIN, kConSesion, &Acciones::fin},
    {K::ACCION_INFO_PARTIDA, kConSesion, &Acciones::infoPartida, kLeePrimero},
    {K::ACCION_DING, kConSesion, &Acciones::ding},
    {K::ACCION_TOMA_RESPUESTA, kConSesion, &Acciones::tomaJugada, kPlanea, true},
    {K::ACCION_PONER_CATEGORIA_RONDA, kConSesion, &Acciones::ponerCategoria},
    // The match starter names the other player in "idUsuario".
    {K::ACCION_DAME_PANELES, kConSesionOtroUsuario, &Acciones::damePaneles},
    // A friend's statistics are asked for with the friend's id.
    {K::ACCION_OBTENER_ESTADIS, kConSesionOtroUsuario, &Acciones::estadis, kLeePrimero},
    {K::ACCION_OBTENER_ESTADIS_TOP_GANADAS, kConSesion, &Acciones::topGanadas, kLeePrimero},
    {K::ACCION_OBTENER_ESTADIS_TOP_PUNTOS, kConSesion, &Acciones::topPuntos, kLeePrimero},
    {K::ACCION_OBTENER_ESTADIS_TOP_PANELES, kConSesion, &Acciones::topPaneles, kLeePrimero},
    {K::ACCION_OBTENER_ESTADIS_TOP_PORCENTAJE, kConSesion, &Acciones::topPorcentaje, kLeePrimero},
};

constexpr const char* kBien = "ok";
// Actions at most in one commit.
constexpr std::size_t kLoteMaximo = 128;

const EntradaAccion* buscarAccion(std::string_view nombre) {
    for (const auto& a : kAcciones)
        if (a.nombre == nombre) return &a;
    return nullptr;
}

const Paneles& panelesDe(const std::string& idioma, void* dueno) {
    return static_cast<Despachador*>(dueno)->paneles(idioma);
}

// The members of a request that hold a password to check against the stored
// one and a new password to store.
struct ClavesPedidas {
    const char* vista = nullptr;
    const char* nueva = nullptr;
    bool deSesion = false; // the password checked is that of the token's account
};

ClavesPedidas clavesDe(std::string_view accion, const Peticion& peticion) {
    if (accion == K::ACCION_LOGIN) return {"pass", nullptr, false};
    if (accion == K::ACCION_ALTA_USUARIO_SIN_CORREO) return {nullptr, "pass", false};
    if (accion == K::ACCION_MODIFICAR_CLAVE) return {"pass", "passNuevo", true};
    if (accion == K::ACCION_MODIFICAR_NOMBREUSUARIO)
        return peticion.entero("invitado", 0) == 1 ? ClavesPedidas{nullptr, "passNuevo", false}
                                                   : ClavesPedidas{"pass", nullptr, true};
    return {};
}

// A password member as the actions read it; empty when they would refuse it.
std::string clavePedida(const Peticion& peticion, const char* miembro) {
    std::string clave = Texto::recortar(peticion.texto(miembro, ""));
    return clave.size() > 200 ? std::string() : clave;
}

// Spreads neighbouring numbers over the seeds' whole range (a 64-bit mix).
std::uint32_t semilla(std::uint64_t n) {
    n = (n ^ (n >> 30)) * 0xbf58476d1ce4e5b9ULL;
    n = (n ^ (n >> 27)) * 0x94d049bb133111ebULL;
    return static_cast<std::uint32_t>((n ^ (n >> 31)) >> 32);
}

std::int64_t relojSistema() {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}
} // namespace

Preparado Preparado::de(const Peticion& peticion, bool conToken, bool rota, bool huellaCuerpo) {
    Preparado p;
    if (conToken) {
        const std::string token = peticion.texto("token", "");
        if (!token.empty()) {
            p.hashToken = Cripto::sha256Hex(token);
            p.visto = Sesiones::partir(token);
        }
    }
    if (rota) {
        p.tokenNuevo = Cripto::tokenNuevo();
        p.hashTokenNuevo = Cripto::sha256Hex(p.tokenNuevo);
    }
    if (huellaCuerpo) p.huella = Cripto::sha256Hex(peticion.cuerpo());
    return p;
}

Despachador::Despachador(Configuracion config, Reloj reloj)
    : m_config(std::move(config)), m_reloj(reloj ? std::move(reloj) : Reloj(&relojSistema)),
      m_db(std::make_unique<BaseDatos>(m_config.baseDatos)),
      m_azar(m_config.semilla ? m_config.semilla : std::random_device{}()) {
    paneles(m_config.idioma); // a missing or bad panel file stops the start
    // A private in-memory database has no second connection.
    m_lectura = m_config.baseDatos != ":memory:" && m_config.baseDatos.rfind("file:", 0) != 0;
    m_baseSemillas = m_config.semilla ? m_config.semilla + 1 : std::random_device{}();
    if (m_lectura) {
        // The log is copied into the file beside the writer, every 1000 frames
        // (4 MB); past 10000 the writer copies the rest itself.
        m_volcador = std::make_unique<Volcador>(m_config.baseDatos, 1000);
        m_db->volcarAparte([v = m_volcador.get()](int frames) { v->anotar(frames); }, 10'000);
    }
    m_escritor = std::thread([this] { escribir(); });
}

Despachador::~Despachador() {
    {
        std::lock_guard<std::mutex> lock(m_mutexCola);
        m_parar = true;
    }
    m_hayTrabajo.notify_one();
    if (m_escritor.joinable()) m_escritor.join();
}

const Paneles& Despachador::paneles(const std::string& idioma) {
    std::lock_guard<std::mutex> lock(m_mutexPaneles);
    // Only the two languages of the game; anything else gets the server's.
    const std::string cual = (idioma == "es" || idioma == "en") ? idioma : m_config.idioma;
    auto it = m_paneles.find(cual);
    if (it == m_paneles.end())
        it = m_paneles
                 .emplace(cual, std::make_unique<Paneles>(
                                    Paneles::cargar(m_config.paneles + "/paneles_" + cual + ".txt")))
                 .first;
    return *it->second;
}

std::unique_ptr<BaseDatos> Despachador::tomarLector() {
    {
        std::lock_guard<std::mutex> lock(m_mutexLectores);
        if (!m_lectores.empty()) {
            auto db = std::move(m_lectores.back());
            m_lectores.pop_back();
            return db;
        }
    }
    return std::make_unique<BaseDatos>(m_config.baseDatos, BaseDatos::Modo::Lectura);
}

void Despachador::devolverLector(std::unique_ptr<BaseDatos> db) {
    std::lock_guard<std::mutex> lock(m_mutexLectores);
    m_lectores.push_back(std::move(db));
}

void Despachador::ejecutar(BaseDatos& db, const Peticion& peticion, const Preparado& preparado,
                           const EntradaAccion* entrada, std::mt19937& azar, int& usuario,
                           Respuesta& respuesta) {
    AlmacenUsuarios usuarios(db, m_config.vueltasClave);
    AlmacenPartidas partidas(db);
    Sesiones sesiones(db);
    Contexto c{db,   usuarios, partidas,  sesiones,  m_config, &panelesDe, this,
               azar, peticion, respuesta, m_reloj(), 0,        {},         preparado};
    if (entrada->acceso != kLibre) {
        c.token = peticion.texto("token", "");
        const Sesiones::Acceso acceso =
            sesiones.comprobar(preparado.hashToken, preparado.visto, !entrada->rotaToken);
        if (acceso.usuario == 0) throw Rechazo(Mensajes::kTokenViejo);
        // What the previous token gets depends on the session's state when
        // it is rotated: left to the writer.
        if (acceso.anterior && db.grabando()) throw NecesitaEscritura();
        // A request for one account with the token of another is refused.
        if (entrada->acceso == kConSesion && peticion.tiene("idUsuario") &&
            peticion.entero("idUsuario") != acceso.usuario)
            throw Rechazo(Mensajes::kTokenViejo);
        c.usuario = usuario = acceso.usuario;
    }
    entrada->manejador(c);
}

void Despachador::listas(BaseDatos& db, const Peticion& peticion, const Preparado& preparado,
                         std::mt19937& azar, int usuario, Respuesta& respuesta) {
    AlmacenUsuarios usuarios(db, m_config.vueltasClave);
    AlmacenPartidas partidas(db);
    Sesiones sesiones(db);
    Contexto c{db,   usuarios, partidas,  sesiones,  m_config, &panelesDe, this,
               azar, peticion, respuesta, m_reloj(), usuario,  {},         preparado};
    // The lists are added to the reply only once all of them are read, so a
    // reading connection that has to give up leaves the reply as it was.
    Vista::listas(c, usuario, false);
}

void Despachador::escribir() {
    std::vector<Trabajo*> lote;
    for (;;) {
        {
            std::unique_lock<std::mutex> lock(m_mutexCola);
            m_hayTrabajo.wait(lock, [this] { return m_parar || !m_cola.empty(); });
            if (m_cola.empty()) return; // stopping, and nothing left to do
            lote.assign(m_cola.begin(), m_cola.end());
            m_cola.clear();
        }
        escribirLote(lote);
        for (Trabajo* t : lote) t->hecho.dar();
    }
}

void Despachador::escribirLote(std::vector<Trabajo*>& lote) {
    // One commit for the whole batch, so that a commit's cost is shared; each
    // action inside it is a savepoint of its own, undone alone when refused.
    // No reply leaves before the commit.
    try {
        Transaccion t(*m_db);
        // Actions that came in while the batch ran join it, up to a bound,
        // rather than wait for a commit of their own.
        auto tomarMas = [this, &lote] {
            if (lote.size() >= kLoteMaximo) return false;
            std::lock_guard<std::mutex> lock(m_mutexCola);
            if (m_cola.empty()) return false;
            lote.insert(lote.end(), m_cola.begin(), m_cola.end());
            m_cola.clear();
            return true;
        };
        for (std::size_t i = 0; i < lote.size() || tomarMas(); ++i) {
            Trabajo* trabajo = lote[i];
            if (trabajo->plan) {
                // Worked out on a reading connection: its writes only, as long
                // as what was read still stands; else the action runs here.
                BaseDatos::Marca marca(*m_db);
                try {
                    m_db->reproducir(*trabajo->plan);
                    marca.soltar();
                    continue;
                } catch (const Conflicto&) {
                    marca.volver();
                    trabajo->respuesta = Respuesta();
                } catch (const std::exception& e) {
                    marca.volver();
                    std::fprintf(stderr, "zorvel_server: %s failed: %s\n",
                                 std::string(trabajo->entrada->nombre).c_str(), e.what());
                    trabajo->resultado = Mensajes::kServidor;
                    continue;
                }
            }
            BaseDatos::Marca marca(*m_db);
            try {
                if (trabajo->soloListas) {
                    listas(*m_db, trabajo->peticion, trabajo->preparado, m_azar, trabajo->usuario,
                           trabajo->respuesta);
                } else {
                    ejecutar(*m_db, trabajo->peticion, trabajo->preparado, trabajo->entrada, m_azar,
                             trabajo->usuario, trabajo->respuesta);
                    // With no reading connection the lists are read here, in the action's step.
                    if (trabajo->entrada->conListas && !m_lectura)
                        listas(*m_db, trabajo->peticion, trabajo->preparado, m_azar, trabajo->usuario,
                               trabajo->respuesta);
                }
                marca.soltar();
            } catch (const Rechazo& r) {
                marca.volver();
                trabajo->resultado = r.clave();
            } catch (const std::exception& e) {
                marca.volver();
                std::fprintf(stderr, "zorvel_server: %s failed: %s\n",
                             std::string(trabajo->entrada->nombre).c_str(), e.what());
                trabajo->resultado = Mensajes::kServidor;
            }
        }
        t.confirmar();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "zorvel_server: a batch of %zu actions failed: %s\n", lote.size(), e.what());
        for (Trabajo* trabajo : lote) trabajo->resultado = Mensajes::kServidor;
    }
}

std::string Despachador::atender(std::string_view cuerpo) {
    const auto inicio = std::chrono::steady_clock::now();
    std::string accion;
    int usuario = 0;
    std::string respuesta;
    const char* resultado = kBien;
    try {
        const Peticion peticion(cuerpo);
        const std::string pedida = peticion.accion();
        const EntradaAccion* entrada = buscarAccion(pedida);
        // An unknown action is logged as "-": it is outside input.
        if (!entrada) throw Rechazo(Mensajes::kPeticion);
        accion = pedida;
        // Hashing and token making are done here, beside the writer.
        Preparado preparado =
            Preparado::de(peticion, entrada->acceso != kLibre, entrada->rotaToken, entrada->huellaCuerpo);
        prepararClaves(peticion, entrada->nombre, preparado);
        bool hecha = false;
        if (entrada->modo == kLeePrimero && m_lectura) {
            // Its random draws only matter if it writes, and then it runs again.
            thread_local std::mt19937 azarLector{std::random_device{}()};
            std::unique_ptr<BaseDatos> lector = tomarLector();
            try {
                Transaccion t(*lector);
                Respuesta r;
                ejecutar(*lector, peticion, preparado, entrada, azarLector, usuario, r);
                t.confirmar();
                respuesta = r.escribir();
                hecha = true;
            } catch (const NecesitaEscritura&) {
            } catch (...) {
                devolverLector(std::move(lector));
                throw;
            }
            devolverLector(std::move(lector));
        }
        Trabajo trabajo{peticion, preparado, entrada};
        Grabacion plan;
        if (entrada->modo == kPlanea && m_lectura) {
            try {
                planear(trabajo, plan);
            } catch (...) {
                usuario = trabajo.usuario;
                throw;
            }
            if (trabajo.plan && m_config.trasPlanear) m_config.trasPlanear();
        }
        if (!hecha) {
            {
                std::lock_guard<std::mutex> lock(m_mutexCola);
                m_cola.push_back(&trabajo);
            }
            m_hayTrabajo.notify_one();
            trabajo.hecho.esperar();
            if (trabajo.resultado == kBien && entrada->conListas && m_lectura) leerListas(trabajo);
            resultado = trabajo.resultado;
            usuario = trabajo.usuario;
            // Written here, beside the writer, which has gone on to the next actions.
            respuesta =
                trabajo.resultado == kBien ? trabajo.respuesta.escribir() : Respuesta::rechazo(resultado);
        }
    } catch (const Rechazo& r) {
        resultado = r.clave();
        respuesta = Respuesta::rechazo(r.clave());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "zorvel_server: %s failed: %s\n", accion.c_str(), e.what());
        resultado = Mensajes::kServidor;
        respuesta = Respuesta::rechazo(Mensajes::kServidor);
    }
    if (m_config.registrarPeticiones) {
        const double ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - inicio).count();
        // Names of actions only, never the body: it holds passwords and tokens.
        std::fprintf(stderr, "zorvel_server: %.40s user %d: %s (%.1f ms)\n",
                     accion.empty() ? "-" : accion.c_str(), usuario, resultado, ms);
    }
    return respuesta;
}

void Despachador::prepararClaves(const Peticion& peticion, std::string_view accion, Preparado& preparado) {
    // Passwords are hashed here, on the request's thread: a hash takes a
    // tenth of a second or more, and on the writer it would hold every
    // other player's action behind it. Anything that goes wrong here is left
    // to the action, which then hashes on the writer and refuses as it would.
    try {
        const ClavesPedidas claves = clavesDe(accion, peticion);
        if (claves.nueva) {
            const std::string clave = clavePedida(peticion, claves.nueva);
            if (!clave.empty()) {
                if (m_config.antesDeHashear) m_config.antesDeHashear();
                preparado.claveNueva = AlmacenUsuarios::hacerClave(clave, m_config.vueltasClave);
            }
        }
        if (claves.vista && m_lectura) {
            const std::string clave = clavePedida(peticion, claves.vista);
            if (clave.empty()) return;
            std::optional<ClaveGuardada> guardada;
            {
                std::unique_ptr<BaseDatos> lector = tomarLector();
                try {
                    Transaccion t(*lector);
                    AlmacenUsuarios usuarios(*lector, m_config.vueltasClave);
                    guardada = claves.deSesion
                                   ? usuarios.claveDeSesion(preparado.hashToken, preparado.visto)
                                   : usuarios.claveDeNombre(Texto::recortar(peticion.texto("nombre", "")));
                    t.confirmar();
                } catch (...) {
                    devolverLector(std::move(lector));
                    throw;
                }
                devolverLector(std::move(lector));
            }
            // Hashed once the reading connection is given back.
            if (guardada) {
                if (m_config.antesDeHashear) m_config.antesDeHashear();
                preparado.clavesVistas.push_back({*guardada, AlmacenUsuarios::coincide(clave, *guardada)});
            }
        }
    } catch (...) {
        preparado.claveNueva.reset();
        preparado.clavesVistas.clear();
    }
}

void Despachador::planear(Trabajo& trabajo, Grabacion& plan) {
    std::mt19937 azar(semilla(m_baseSemillas + m_semillas.fetch_add(1, std::memory_order_relaxed)));
    std::unique_ptr<BaseDatos> lector = tomarLector();
    try {
        Transaccion t(*lector);
        lector->grabar(&plan);
        try {
            ejecutar(*lector, trabajo.peticion, trabajo.preparado, trabajo.entrada, azar, trabajo.usuario,
                     trabajo.respuesta);
        } catch (...) {
            lector->grabar(nullptr);
            throw;
        }
        lector->grabar(nullptr);
        t.confirmar();
        trabajo.plan = &plan;
    } catch (const Rechazo&) {
        devolverLector(std::move(lector));
        throw;
    } catch (const std::exception&) {
        // A write whose outcome it needs, or a failure reading: left to the
        // writer, from the start.
        plan.pasos.clear();
        trabajo.respuesta = Respuesta();
        trabajo.usuario = 0;
    } catch (...) {
        devolverLector(std::move(lector));
        throw;
    }
    devolverLector(std::move(lector));
}

void Despachador::leerListas(Trabajo& trabajo) {
    // The action is committed: its lists are read on a reading connection,
    // beside the writer. A list that has to write (a waiting game handed to
    // the server's opponent) is read again by the writer.
    thread_local std::mt19937 azarLector{std::random_device{}()};
    std::unique_ptr<BaseDatos> lector = tomarLector();
    bool hecha = false;
    try {
        Transaccion t(*lector);
        listas(*lector, trabajo.peticion, trabajo.preparado, azarLector, trabajo.usuario, trabajo.respuesta);
        t.confirmar();
        hecha = true;
    } catch (const NecesitaEscritura&) {
    } catch (...) {
        devolverLector(std::move(lector));
        throw;
    }
    devolverLector(std::move(lector));
    if (hecha) return;
    trabajo.soloListas = true;
    {
        std::lock_guard<std::mutex> lock(m_mutexCola);
        m_cola.push_back(&trabajo);
    }
    m_hayTrabajo.notify_one();
    trabajo.hecho.esperar();
}

std::string Despachador::atenderAviso(std::string_view cuerpo) {
    try {
        Peticion p(cuerpo);
        if (p.accion() != K::ACCION_AVISO_QUENBRIX) throw Rechazo(Mensajes::kPeticion);
        std::fprintf(stderr, "zorvel_server: sibling notice from user %d to user %d\n",
                     p.entero("idUsuario", 0), p.entero("idJugador2", 0));
        return Respuesta().escribir();
    } catch (const Rechazo& r) { return Respuesta::rechazo(r.clave()); } catch (const std::exception&) {
        return Respuesta::rechazo(Mensajes::kServidor);
    }
}

} // namespace servidor
