#pragma once

#include "core/BaseBean.h"
#include "eng/base/Ref.h"

// Chat requests and replies, and one comment of a reply.
class ComentarioChat : public BaseBean {
public:
    // Entries of "listaComentarios" when present and not null, else of
    // "listaComentariosMulti" when present and not null, else 0.
    int countListaComentarios() const;
    // Comment `i` as a new record; an empty record when there is none.
    eng::RefPtr<ComentarioChat> getListaComentarios(int i) const;
    const char* getIdChat() const;
};
