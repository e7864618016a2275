#pragma once

#include "core/Amigo.h"
#include "core/BaseBean.h"
#include "eng/base/Ref.h"

// The generic record of most actions, with the user lists of the friend, enemy
// and search replies.
class Usuario : public BaseBean {
public:
    // Each adds a member; a second call adds a second one.
    void setNombre(const char* nombre);
    void setPass(const char* pass);
    void setMail(const char* mail);
    void setOs(const char* os);

    int countListaAmigosEncontrados() const;
    int countListaEnemigosEncontrados() const;
    int countListaUsuariosEncontrados() const;
    // Entry `i` of the list as a new entry; id 0 and an empty name when the
    // entry is missing or not readable.
    eng::RefPtr<Amigo> getListaAmigosEncontrados(int i) const;
    eng::RefPtr<Amigo> getListaEnemigosEncontrados(int i) const;
    eng::RefPtr<Amigo> getListaUsuariosEncontrados(int i) const;

private:
    eng::RefPtr<Amigo> entradaDeLista(const char* lista, int i) const;
};
