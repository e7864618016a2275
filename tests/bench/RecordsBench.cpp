// Reading a list reply of 120 games (four lists of 30) into game records,
// beside the JSON library's bare parse of the same text. The goal is a ratio
// (records / bare parse) under 1.5. On a busy machine run it with
// --benchmark_repetitions=9 --benchmark_enable_random_interleaving=true:
// the ratio is then taken from the medians.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

#include <rapidjson/document.h>

#include "core/Partidas.h"
#include "eng/base/Log.h"

namespace {

// BM_ListaEnRegistros pairs these keys with its counts by index, so both must keep the same order.
const char* const kListas[] = {"listaJugadasMias", "listaJugadasPendientes", "listaJugadasOtro",
                               "listaJugadasTerminadas"};

std::string partida(int n) {
    const std::string id = std::to_string(1000 + n);
    char buf[2048];
    std::snprintf(
        buf, sizeof buf,
        R"({"idPartida":"%s","estado":"%d","ganador":"%d","tuturno":%d,"ronda":%d,"mostrarPanelRes":0,)"
        R"("puntosPartida1":[%d,%d,0],"puntosPartida2":[%d,0,0],"idContrincante":"%d",)"
        R"("nombreContrincante":"Jugador n\u00famero %d","jugador2":"%d","fecha":"2024-03-%02d 10:%02d:00",)"
        R"("dias":%d,"horas":%d,"minutos":%d,"tipoPendiente":"-1","fechaUltimoChat":"17000%05d",)"
        R"("chat":%d,"categoria1":"Refranes y dichos","categoria2":"Lugares del mundo",)"
        R"("categoria3":"Cosas de casa","panel1":"0#m\u00e1s#vale#3#p\u00e1jaro#en#mano",)"
        R"("panel2":"1#la#ciudad#de#los#rascacielos","panel3":"0#el#sof\u00e1#del#sal\u00f3n",)"
        R"("fbContrincante":"10000%d","letrasAbiertas":["a","e","s","r","t"],)"
        R"("letrasBombasMias":["n"],"letrasBombasSuyas":["l","m"],"hayRoboPuntos":0,)"
        R"("numComodin0":1,"numComodin1":0,"numComodin2":"2","numComodin3":0,"ordenPublicidad":"admob"})",
        id.c_str(), n % 3, n % 5, n % 2, 1 + n % 3, 100 + n, 50 * (n % 7), 30 + n, 500 + n, n, 500 + n,
        1 + n % 28, n % 60, n % 3, n % 24, n % 60, n, n % 2, n);
    return buf;
}

// Built once, on the first call, which both benchmarks make before their timed loop.
const std::string& respuesta() {
    static const std::string texto = [] {
        std::string s = R"({"correcto":"true","mensaje":"","ordenPublicidad":"admob")";
        // Runs on across the four lists, so the ids go from 1000 to 1119 without repeats.
        int n = 0;
        for (const char* lista : kListas) {
            s += ",\"";
            s += lista;
            s += "\":[";
            for (int i = 0; i < 30; ++i, ++n) s += (i ? "," : "") + partida(n);
            s += "]";
        }
        s += R"(,"dorvik":0,"actualAnd":"37"})";
        return s;
    }();
    return texto;
}

void BM_ParseoDesnudo(benchmark::State& state) {
    const std::string& texto = respuesta();
    for (auto _ : state) {
        // A new document each round, so its memory is part of the time, as the new Partidas is
        // below.
        rapidjson::Document d;
        d.Parse(texto.c_str());
        benchmark::DoNotOptimize(d.IsObject());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(texto.size()));
}
BENCHMARK(BM_ParseoDesnudo);

void BM_ListaEnRegistros(benchmark::State& state) {
    const std::string& texto = respuesta();
    eng::LogCapture log; // the reader's log lines, kept off the terminal
    for (auto _ : state) {
        auto p = eng::RefPtr<Partidas>::adopt(new Partidas());
        p->deserialize(texto.c_str());
        int leidas = 0;
        const int cuentas[] = {p->countListaJugadasMias(), p->countListaJugadasPendientes(),
                               p->countListaJugadasOtro(), p->countListaJugadasTerminadas()};
        for (int l = 0; l < 4; ++l)
            for (int i = 0; i < cuentas[l]; ++i) {
                auto d = Partidas::getDatosListas(p->getPartidaDeLista(kListas[l], i));
                // Adds up rounds, not games: they cycle through 1, 2, 3, so the 120 games of the
                // text sum to 240. Using a field of each record keeps the reads from being dropped
                // as dead code.
                leidas += d->ronda;
            }
        benchmark::DoNotOptimize(leidas);
        // Emptied each round so that captured lines do not pile up over the iterations.
        log.clear();
        // A reply that fails to read would look very fast; this turns it into an error instead of
        // a time.
        if (cuentas[0] + cuentas[1] + cuentas[2] + cuentas[3] != 120) {
            state.SkipWithError("the reply did not read as 120 games");
            break;
        }
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(texto.size()));
}
BENCHMARK(BM_ListaEnRegistros);

// Console output plus the ratio of the two runs.
class ReporteConCociente : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        // Repeated runs share a name, so the last one overwrites the others; the aggregates carry
        // a suffix such as _median and get entries of their own.
        for (const Run& r : runs)
            if (r.iterations > 0) m_tiempos[r.benchmark_name()] = r.GetAdjustedRealTime();
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        const double a = tiempo("BM_ParseoDesnudo");
        const double b = tiempo("BM_ListaEnRegistros");
        // A benchmark left out by a filter has time 0, and then no ratio is printed. Times come in
        // nanoseconds: 400000 and 520000 print as 400.0 us, 520.0 us and ratio 1.30.
        if (a > 0 && b > 0)
            std::printf("120 games: bare parse %.1f us, records %.1f us, ratio %.2f (goal < 1.5)\n", a / 1e3,
                        b / 1e3, b / a);
    }

private:
    // The median when the runs were repeated, else the single run.
    double tiempo(const std::string& nombre) const {
        // The median goes first because the plain name is also present after repeated runs.
        for (const std::string& clave : {nombre + "_median", nombre}) {
            const auto it = m_tiempos.find(clave);
            if (it != m_tiempos.end()) return it->second;
        }
        return 0;
    }

    std::map<std::string, double> m_tiempos;
};

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    // Initialize has already taken out the flags it knows, so whatever is left is a mistake.
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    ReporteConCociente reporte;
    benchmark::RunSpecifiedBenchmarks(&reporte);
    benchmark::Shutdown();
    return 0;
}
