#pragma once

#include <string>

#include <rapidjson/document.h>

#include "eng/base/Ref.h"

// A request or reply record: one JSON object document whose members keep the
// order in which they were added. Texts returned as `const char*` point into
// the document and stay valid while the record lives and the member is not
// replaced.
class BaseBean : public eng::Ref {
public:
    BaseBean();
    ~BaseBean() override;

    // The request body: the added members, then `version`, `deviceID` and
    // `token`, each only when the record has no member of that name yet.
    virtual std::string serialize();
    // Parses a reply. A text that does not parse, or whose root is no object,
    // leaves the earlier content and marks the record failed. A `newToken`
    // text is stored at once, whatever the reply says.
    virtual void deserialize(const char* texto);

    bool getCorrecto() const;
    const char* getMensaje() const;
    void setAccion(const char* accion);
    void setIdFb(const char* idFb);
    void setIdUsuario(int idUsuario);
    int getIdUsuario() const;
    const char* getToken() const;
    const char* getOrdenPublicidad() const;

    // Members that a sender adds (name and value copied; a second call adds a
    // second member of the same name).
    void agregarTexto(const char* nombre, const char* valor);
    void agregarEntero(const char* nombre, int valor);

    rapidjson::Document& getDocument() { return m_documento; }
    const rapidjson::Document& getDocument() const { return m_documento; }
    rapidjson::Document::AllocatorType& getAllocator() { return m_documento.GetAllocator(); }

protected:
    // Removes the first member of that name (the last member takes its place)
    // and appends the new text at the end.
    void reemplazarTexto(const char* nombre, const char* valor);
    // Appends `valor` (moved) under a constant name unless `valor` was moved
    // in already; request arrays go into the body once.
    void adjuntarLista(const char* nombreConstante, rapidjson::Value& valor);
    const char* textoDe(const char* nombre) const;

private:
    rapidjson::Document m_documento;
    bool m_errorParseo = false;
};
