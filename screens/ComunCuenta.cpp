#include "screens/ComunCuenta.h"

#include "core/BaseBean.h"
#include "core/ReglasLectura.h"
#include "core/Usuario.h"
#include "core/Utilidades.h"
#include "eng/base/Ref.h"
#include "screens/base/Piezas.h"

namespace cuenta {

eng::Label* etiqueta(eng::Node* padre, const std::string& clave, float tamano, eng::Vec2 posicion,
                     eng::Size caja, eng::TextHAlignment horizontal, eng::TextVAlignment vertical,
                     eng::Color4B color) {
    return piezas::texto(padre, piezas::idioma(clave.c_str()), tamano, posicion,
                         piezas::Estilo{caja, horizontal, vertical, color});
}

bool tieneCuenta(const BaseBean& respuesta) {
    return ReglasLectura::miembro(respuesta.getDocument(), "idUsuario") && respuesta.getIdUsuario() > 0;
}

Lectura leerCuenta(const eng::HttpResponse* response, Usuario& respuesta, const char*& aviso) {
    try {
        Utilidades::recibirDatos(response, &respuesta, true);
        if (tieneCuenta(respuesta)) return Lectura::Cuenta;
        aviso = "ERROR_CONEXION";
        return Lectura::SinCuenta;
    } catch (const char*) {}
    aviso = respuesta.getCorrecto() ? "ERROR_CONEXION" : respuesta.getMensaje();
    return Lectura::Fallo;
}

std::string peticionCuenta(const std::string& nombre, const std::string& pass, const std::string* mail,
                           const char* accion) {
    auto registro = eng::RefPtr<Usuario>::adopt(new Usuario());
    registro->setNombre(nombre.c_str());
    registro->setPass(pass.c_str());
    if (mail) registro->setMail(mail->c_str());
    registro->setOs("android");
    registro->setAccion(accion);
    return registro->serialize();
}

} // namespace cuenta
