// What the game server costs over its HTTPS front: requests per second and
// latency (median and 99th percentile) of a list read ("datos_principal")
// and of a turn ("toma_jugada"), each sent by 64 players at once over
// keep-alive connections, side by side with a bare handler on the same HTTPS
// stack with the same front settings, which answers the same bytes without
// doing anything. The goal: at least a third of the bare handler's rate, and
// a 99th percentile under 50 ms.
//
//     build/dev/zorvel_server_bench [--seconds 5] [--clients 64] [--threads 64]
//
// Each player is a guest with a game against the server's opponent, who
// plays its turn inside each turn request; a finished game is replaced by a
// new one (those requests are counted apart). The database lives in a
// temporary folder, on the same disk as the system's temporary files.
#include <httplib.h>
#include <rapidjson/document.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "server/Despachador.h"
#include "server/Servidor.h"

namespace {

namespace fs = std::filesystem;
using Reloj = std::chrono::steady_clock;

// The defaults used when an option is left out. main refuses a run of zero or negative length and
// fewer than one client or thread.
struct Ajustes {
    double segundos = 5.0;
    int clientes = 64;
    int hilos = 64;
};

// One player on a keep-alive connection of its own.
struct Jugador {
    // Opened to the game server first and replaced by one to the bare handler for the second half.
    // The fields below outlive that switch, so both halves send requests of the same shape.
    std::unique_ptr<httplib::SSLClient> conexion;
    std::string deviceID;
    // Sent with each request built from comun(); trasTurno replaces it whenever a turn's reply
    // carries a new one.
    std::string token;
    int idUsuario = 0;
    std::string idPartida;
    // Round sent with the next turn, taken from the game list and then from each turn's reply.
    // Above 3 there is nothing left to play.
    int ronda = 1;

    // A transport error and a status other than 200 both become an empty string, so callers have a
    // single failure to test for; parsed, it also fails correcto().
    std::string enviar(const std::string& cuerpo) {
        auto r = conexion->Post("/peticion.php", cuerpo, "application/json");
        return (r && r->status == 200) ? r->body : std::string();
    }
    // A fragment without braces or outer commas, which the callers add. The values go in
    // unescaped, so they must hold no quotes or backslashes.
    std::string comun() const {
        return "\"version\":\"1\",\"deviceID\":\"" + deviceID + "\",\"token\":\"" + token + "\"";
    }
    std::string pedirLista() const {
        return "{\"idUsuario\":" + std::to_string(idUsuario) + ",\"accion\":\"datos_principal\"," + comun() +
               "}";
    }
    // The play itself is fixed; only the game, the user, the round and the credentials vary
    // between calls.
    std::string pedirTurno() const {
        return "{\"idPartida\":\"" + idPartida + "\",\"idUsuario\":" + std::to_string(idUsuario) +
               ",\"ronda\":" + std::to_string(ronda) +
               ",\"numComodin0\":1,\"numComodin1\":1,\"numComodin2\":1,\"numComodin3\":1,"
               "\"accion\":\"toma_jugada\",\"listaLetras\":[],\"listaTiradas\":[100],\"listaBombasMias\":[]"
               "," +
               comun() + "}";
    }
    std::string pedirFin() const {
        return "{\"idPartida\":\"" + idPartida + "\",\"idUsuario\":" + std::to_string(idUsuario) +
               ",\"accion\":\"partida_fin\"," + comun() + "}";
    }
    std::string pedirPartida() const {
        return "{\"idUsuario\":" + std::to_string(idUsuario) +
               ",\"nombre\":\"\",\"accion\":\"partida_aleatoria\"," + comun() + "}";
    }
};

// The flag is the text "true", not a JSON boolean. IsObject comes first because an empty reply
// leaves the document null, and HasMember may only be asked of an object.
bool correcto(const rapidjson::Document& d) {
    return d.IsObject() && d.HasMember("correcto") && d["correcto"].IsString() &&
           std::string(d["correcto"].GetString()) == "true";
}

// The pointer belongs to the document behind `o`, so copy the text before that document goes. A
// missing or non-text member reads as "", never as null.
const char* textoDe(const rapidjson::Value& o, const char* nombre) {
    return o.IsObject() && o.HasMember(nombre) && o[nombre].IsString() ? o[nombre].GetString() : "";
}

// Callers pick `otro` so that a missing member counts against going on: round 4 reads as finished,
// turn 0 as not the player's.
int enteroDe(const rapidjson::Value& o, const char* nombre, int otro = -1) {
    return o.IsObject() && o.HasMember(nombre) && o[nombre].IsInt() ? o[nombre].GetInt() : otro;
}

// A new game against the server's opponent, the player's turn first.
bool nuevaPartida(Jugador& j) {
    rapidjson::Document d;
    d.Parse(j.enviar(j.pedirPartida()).c_str());
    if (!correcto(d) || !d.HasMember("listaJugadasMias") || !d["listaJugadasMias"].IsArray()) return false;
    // Takes the first game that can be played now: the player's turn, state "1" and round 1 to 3.
    // An entry without a round reads as 4 and is skipped.
    for (const auto& p : d["listaJugadasMias"].GetArray()) {
        if (enteroDe(p, "tuturno", 0) != 1 || std::string(textoDe(p, "estado")) != "1" ||
            enteroDe(p, "ronda", 4) > 3)
            continue;
        j.idPartida = textoDe(p, "idPartida");
        j.ronda = enteroDe(p, "ronda", 1);
        return true;
    }
    // The player keeps its former game and round here; medir counts the failure and goes on.
    return false;
}

// What a reply leads to.
enum Tras { kSigue, kAcabada, kRechazada };

// A plain text search, so reading the reply costs the client little. A list never ends a game,
// hence no kAcabada.
Tras trasLista(Jugador&, const std::string& respuesta) {
    return respuesta.find("\"correcto\":\"true\"") != std::string::npos ? kSigue : kRechazada;
}

Tras trasTurno(Jugador& j, const std::string& respuesta) {
    rapidjson::Document d;
    d.Parse(respuesta.c_str());
    // Taken before the success check, so that a token arriving with a refusal is used in the next
    // request too.
    if (const char* t = textoDe(d, "newToken"); *t) j.token = t;
    if (!correcto(d)) return kRechazada;
    j.ronda = enteroDe(d, "ronda", 4);
    const bool enJuego = std::string(textoDe(d, "estado")) == "1";
    // The opponent solved the last panel: the game ends once the player has
    // seen it, as the game's panel result screen does.
    if (enJuego && j.ronda > 3) j.enviar(j.pedirFin());
    // State "1", the player's turn and round 2 give kSigue; the same with round 4 gives kAcabada,
    // after the closing request above.
    return enJuego && enteroDe(d, "tuturno", 0) == 1 && j.ronda <= 3 ? kSigue : kAcabada;
}

std::unique_ptr<httplib::SSLClient> conectar(int puerto, const std::string& ca) {
    auto c = std::make_unique<httplib::SSLClient>("127.0.0.1", puerto);
    c->set_ca_cert_path(ca.c_str());
    c->enable_server_certificate_verification(true);
    c->set_keep_alive(true);
    c->set_tcp_nodelay(true); // as the game's transport does
    c->set_connection_timeout(5, 0);
    c->set_read_timeout(20, 0);
    return c;
}

// `peticiones` holds the timed requests only, while `fallos` also includes new games that could
// not be had, so one refused turn can add two.
struct Medida {
    std::string que;
    long peticiones = 0;
    long fallos = 0;
    long partidasNuevas = 0;
    double porSegundo = 0;
    double p50 = 0, p99 = 0; // ms
};

// Every player sends `pedir` as fast as its replies come, for `segundos`.
Medida medir(const std::string& que, std::vector<Jugador>& jugadores, double segundos,
             const std::function<std::string(Jugador&)>& pedir,
             const std::function<Tras(Jugador&, const std::string&)>& leer) {
    // Sized before any thread starts, and thread i appends only to its own vector, so no lock is
    // needed.
    std::vector<std::vector<double>> latencias(jugadores.size());
    std::atomic<long> fallos{0}, nuevas{0};
    std::atomic<bool> salida{false};
    Reloj::time_point fin; // written before the start is given
    std::vector<std::thread> hilos;
    for (std::size_t i = 0; i < jugadores.size(); ++i) {
        // `i` is copied because the loop moves on while the thread runs; what is captured by
        // reference lives until the joins below.
        hilos.emplace_back([&, i] {
            Jugador& j = jugadores[i];
            // Returns at once if the start was already given, so a thread that gets here late does
            // not hang. Seeing true also makes the deadline written before it visible.
            salida.wait(false);
            while (Reloj::now() < fin) {
                const auto antes = Reloj::now();
                const std::string respuesta = j.enviar(pedir(j));
                latencias[i].push_back(
                    std::chrono::duration<double, std::milli>(Reloj::now() - antes).count());
                // The failed request has already been timed and stays among the latencies; the
                // player tries again with the same game.
                if (respuesta.empty()) {
                    ++fallos;
                    continue;
                }
                const Tras tras = leer(j, respuesta);
                if (tras == kRechazada) ++fallos;
                // Asking for a new game adds no latency sample, but its time passes within the run
                // and so lowers the rate.
                if (tras != kSigue) {
                    if (!nuevaPartida(j)) ++fallos;
                    ++nuevas;
                }
            }
        });
    }
    const auto inicio = Reloj::now();
    fin = inicio + std::chrono::duration_cast<Reloj::duration>(std::chrono::duration<double>(segundos));
    salida = true;
    salida.notify_all();
    for (auto& h : hilos) h.join();
    // Measured after the joins, not taken from `segundos`: the deadline is only checked between
    // requests, so the last replies may come after it.
    const double duracion = std::chrono::duration<double>(Reloj::now() - inicio).count();

    std::vector<double> todas;
    for (auto& l : latencias) todas.insert(todas.end(), l.begin(), l.end());
    std::sort(todas.begin(), todas.end());
    Medida m;
    m.que = que;
    m.peticiones = static_cast<long>(todas.size());
    m.fallos = fallos.load();
    m.partidasNuevas = nuevas.load();
    m.porSegundo = static_cast<double>(todas.size()) / duracion;
    if (!todas.empty()) {
        m.p50 = todas[todas.size() / 2];
        // With 200 samples the index is 198, the 199th in order; with one sample it is 0. The
        // median takes index 100 of 200, the upper of the middle two.
        m.p99 = todas[std::min(todas.size() - 1, todas.size() * 99 / 100)];
    }
    return m;
}

void imprimir(const Medida& m) {
    std::printf("  %-34s %8ld requests %9.0f req/s   p50 %6.2f ms   p99 %6.2f ms   failed or refused %ld",
                m.que.c_str(), m.peticiones, m.porSegundo, m.p50, m.p99, m.fallos);
    if (m.partidasNuevas) std::printf("   new games %ld", m.partidasNuevas);
    std::printf("\n");
}

int uso() {
    std::fprintf(stderr, "usage: zorvel_server_bench [--seconds S] [--clients N] [--threads N]\n");
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    Ajustes a;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Each option takes a value, so a last argument standing alone is refused. Text that is no
        // number becomes 0 and is refused after the loop.
        if (i + 1 >= argc) return uso();
        const double v = std::atof(argv[++i]);
        if (arg == "--seconds")
            a.segundos = v;
        else if (arg == "--clients")
            a.clientes = static_cast<int>(v);
        else if (arg == "--threads")
            a.hilos = static_cast<int>(v);
        else
            return uso();
    }
    if (a.segundos <= 0 || a.clientes < 1 || a.hilos < 1) return uso();

    // mkdtemp writes the final name over the X's, so this has to be a writable array.
    char plantilla[] = "/tmp/zorvel-bench-XXXXXX";
    if (!mkdtemp(plantilla)) return 1;
    const fs::path carpeta = plantilla;
    const std::string tls = (carpeta / "tls").string();
    if (std::system((std::string(ZV_SOURCE_DIR) + "/server/crear-ca.sh " + tls + " >/dev/null").c_str()) !=
        0) {
        std::fprintf(stderr, "zorvel_server_bench: could not make the certificates\n");
        return 1;
    }
    const std::string ca = tls + "/ca.crt", crt = tls + "/server.crt", key = tls + "/server.key";

    servidor::Configuracion config;
    config.baseDatos = (carpeta / "zorvel.db").string();
    config.paneles = std::string(ZV_SOURCE_DIR) + "/server/paneles";
    config.esperaAleatoria = 0;
    // The lowest count that zorvel_server accepts for --pbkdf2-iterations.
    config.vueltasClave = 1000;
    config.registrarPeticiones = false;

    std::vector<Jugador> jugadores(static_cast<std::size_t>(a.clientes));
    // Declared outside both blocks: filled from the game server, then read by the bare handler
    // after that server is gone.
    std::string listaTipica, turnoTipico;
    std::vector<Medida> servidor, desnudo;
    {
        servidor::Despachador despachador(config);
        servidor::Servidor https(despachador, crt, key, a.hilos);
        // Port 0 lets the system choose a free one; the call returns which.
        const int puerto = https.enlazar("127.0.0.1", 0);
        std::thread sirve([&] { https.servir(); });
        for (std::size_t i = 0; i < jugadores.size(); ++i) {
            Jugador& j = jugadores[i];
            j.conexion = conectar(puerto, ca);
            j.deviceID = "bench-" + std::to_string(i);
            rapidjson::Document d;
            d.Parse(j.enviar(R"({"accion":"crear_invitado","version":"1","deviceID":")" + j.deviceID + "\"}")
                        .c_str());
            j.idUsuario = enteroDe(d, "idUsuario", 0);
            j.token = textoDe(d, "token");
            if (!correcto(d) || !nuevaPartida(j)) {
                std::fprintf(stderr, "zorvel_server_bench: player %zu could not start\n", i);
                return 1;
            }
        }
        // What the bare handler answers: a reply of each kind as the server gives it.
        listaTipica = jugadores[0].enviar(jugadores[0].pedirLista());
        turnoTipico = jugadores[0].enviar(jugadores[0].pedirTurno());
        // The sample turn was a real move, so its reply must be taken in like any other, or player
        // 0 would start the run with an old round and token.
        trasTurno(jugadores[0], turnoTipico);

        // Pushed in the same order as the bare runs below, since the report pairs the two by
        // index.
        servidor.push_back(
            medir("server  datos_principal", jugadores, a.segundos, &Jugador::pedirLista, &trasLista));
        servidor.push_back(
            medir("server  toma_jugada", jugadores, a.segundos, &Jugador::pedirTurno, &trasTurno));
        https.parar();
        sirve.join();
    }
    {
        httplib::SSLServer https(crt.c_str(), key.c_str());
        servidor::Servidor::ajustar(https, a.hilos);
        https.Post("/peticion.php", [&](const httplib::Request& q, httplib::Response& r) {
            const bool turno = q.body.find("toma_jugada") != std::string::npos;
            r.set_content(turno ? turnoTipico : listaTipica, "application/json; charset=utf-8");
        });
        const int puerto = https.bind_to_any_port("127.0.0.1");
        std::thread sirve([&] { https.listen_after_bind(); });
        // The former connections led to the server that has just been stopped.
        for (Jugador& j : jugadores) j.conexion = conectar(puerto, ca);
        // The bare handler repeats one stored reply, so reading it as a game would lead nowhere.
        // Players keep their state, and only empty replies count as failures.
        const auto sigue = [](Jugador&, const std::string&) { return kSigue; };
        desnudo.push_back(
            medir("bare    datos_principal", jugadores, a.segundos, &Jugador::pedirLista, sigue));
        desnudo.push_back(medir("bare    toma_jugada", jugadores, a.segundos, &Jugador::pedirTurno, sigue));
        https.stop();
        sirve.join();
    }

    std::printf("%d clients, %d server threads, %.1f s each, reply sizes %zu and %zu bytes\n", a.clientes,
                a.hilos, a.segundos, listaTipica.size(), turnoTipico.size());
    bool cumple = true;
    for (std::size_t i = 0; i < servidor.size(); ++i) {
        imprimir(desnudo[i]);
        imprimir(servidor[i]);
        // 12000 req/s against a bare 30000 gives 0.40 and passes; 9000 gives 0.30 and does not. A
        // bare rate of zero gives 0, a miss.
        const double parte = desnudo[i].porSegundo > 0 ? servidor[i].porSegundo / desnudo[i].porSegundo : 0;
        const bool bien = parte >= 1.0 / 3.0 && servidor[i].p99 < 50.0 && servidor[i].fallos == 0;
        std::printf("  -> %.2f of the bare rate, p99 %.2f ms: %s\n", parte, servidor[i].p99,
                    bien ? "goal met" : "goal MISSED");
        cumple = cumple && bien;
    }
    // With an error code remove_all does not throw on a file it cannot delete, and the result of
    // the run stands.
    std::error_code ignorado;
    fs::remove_all(carpeta, ignorado);
    // 0 means every goal was met and 3 that one was missed; 1 is a failed setup and 2 a wrong
    // command line.
    return cumple ? 0 : 3;
}
