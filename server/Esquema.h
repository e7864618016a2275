#pragma once

namespace servidor {

class BaseDatos;

// The database schema, by version (PRAGMA user_version). A new database gets
// every step; an older one gets the steps it lacks, each in one transaction.
class Esquema {
public:
    static int versionActual();
    static void crearOMigrar(BaseDatos& db);
};

} // namespace servidor
