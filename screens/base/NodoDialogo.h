#pragma once

#include "eng/base/Ref.h"
#include "eng/scene/Node.h"

// A node of a dialog as the screen remembers it. The handle never keeps the
// node alive and reads as null once the node is gone, so comparing a touched
// node with it can never match a dialog that was closed (nor a new node that
// happens to reuse the address of an old one). The screen also lets go of the
// handles of a dialog the moment it closes it.
class NodoDialogoBase {
public:
    eng::Node* nodo() const { return m_nodo.get(); }
    void soltar() { m_nodo.reset(); }

protected:
    eng::WeakRef<eng::Node> m_nodo;
};

template <class T> class NodoDialogo : public NodoDialogoBase {
public:
    NodoDialogo() = default;
    NodoDialogo(T* nodo) { m_nodo = eng::WeakRef<eng::Node>(nodo); }
    NodoDialogo& operator=(T* nodo) {
        m_nodo = eng::WeakRef<eng::Node>(nodo);
        return *this;
    }

    T* get() const { return static_cast<T*>(m_nodo.get()); }
    operator T*() const { return get(); }
    T* operator->() const { return get(); }
};
