/*
 * Plays the phone's part for the game: each message name is matched in onMessage and is answered,
 * kept as a preference, or only logged. Answers go out through answer, which posts them to the
 * inbox for later, so no handler runs inside the call that sent the message. The device id and the
 * preferences are the only state. The id is read or made when first asked for and then held in
 * memory, while preferences never reach the disk.
 */
#include "desktop/javaside/DesktopJavaSide.h"

#include <cstdint>
#include <cstdio>
#include <random>

#include "eng/base/Context.h"
#include "eng/base/Log.h"
#include "eng/device/Locale.h"
#include "eng/storage/FileUtils.h"

namespace desktop {
namespace {

using eng::Value;
using eng::ValueMap;
using eng::ValueVector;

// Printable ASCII with no blanks: anything else in the file is damage.
bool isUsableId(const std::string& id) {
    // Accepts 1 to 128 characters from 0x21 to 0x7e. Bytes above 0x7f fail either way: as negative
    // values where char is signed, as large ones where it is not.
    if (id.empty() || id.size() > 128) return false;
    for (char c : id)
        if (c <= 0x20 || c >= 0x7f) return false;
    return true;
}

std::string trimmed(const std::string& s) {
    const auto begin = s.find_first_not_of(" \t\r\n");
    // Blank text has to leave here, as the length below needs a real start. For "  ab\n" the start
    // is 2 and the last character 3, so the length is 2.
    if (begin == std::string::npos) return {};
    return s.substr(begin, s.find_last_not_of(" \t\r\n") - begin + 1);
}

// Four random 32-bit words of eight hex digits each, 32 characters in all. The zero padding keeps
// the length fixed: 0x2a becomes "0000002a". The buffer's ninth byte is for the terminator.
std::string newId() {
    std::random_device device;
    std::uniform_int_distribution<std::uint32_t> word;
    std::string id;
    char part[9];
    for (int i = 0; i < 4; ++i) {
        std::snprintf(part, sizeof part, "%08x", static_cast<unsigned>(word(device)));
        id += part;
    }
    return id;
}

std::string textOf(const Value& value, const char* key) {
    const auto& map = value.asValueMap();
    auto it = map.find(key);
    return it == map.end() ? std::string() : it->second.asString();
}

Value noFriends() { return Value(ValueMap{{"amigos", Value(ValueVector{})}}); }

} // namespace

// The selector is the name the game listens for, which often differs from the message: "amigosFB"
// is answered as "getAmigosFB".
void DesktopJavaSide::answer(const std::string& selector, Value value) const {
    inbox().postLater(selector, std::move(value));
}

// Looks in memory, then in the file, then makes a new id. The reference points at the member, so
// it lasts as long as this object.
const std::string& DesktopJavaSide::deviceId() {
    if (!m_deviceId.empty()) return m_deviceId;
    auto& files = eng::Context::current().get<eng::FileUtils>();
    const std::string path = files.getWritablePath() + kDeviceIdFile;
    // A missing file is the normal first run and is not logged. An unreadable one yields empty
    // text, which isUsableId refuses, and so counts as damaged.
    if (files.isFileExist(path)) {
        const std::string stored = trimmed(files.readText(path).value_or(std::string()));
        if (isUsableId(stored)) {
            m_deviceId = stored;
            return m_deviceId;
        }
        eng::log("javaside: device id in %s is damaged; making a new one", path.c_str());
    }
    // Kept in memory before the write, so a failed write still leaves one steady id for the
    // session. The newline added to the file is trimmed off when it is read back.
    m_deviceId = newId();
    if (!files.writeText(path, m_deviceId + "\n"))
        eng::log("javaside: cannot store the device id; it lasts this session only");
    return m_deviceId;
}

std::string DesktopJavaSide::locale() {
    std::string found = eng::locale::fromEnvironment();
    return found.empty() ? "en_US" : found;
}

std::string DesktopJavaSide::preference(const std::string& key) const {
    auto it = m_preferences.find(key);
    return it == m_preferences.end() ? std::string() : it->second;
}

void DesktopJavaSide::storePreference(const std::string& message, const std::string& key,
                                      const Value& value) {
    const auto& map = value.asValueMap();
    // A value that is not a map ends up here too, as one without the key; the earlier preference
    // then stays untouched.
    auto it = map.find(key);
    if (it == map.end()) {
        eng::log("javaside: %s without \"%s\" ignored", message.c_str(), key.c_str());
        return;
    }
    m_preferences[key] = it->second.asString();
    eng::log("javaside: preference %s = %s", key.c_str(), m_preferences[key].c_str());
}

// Names must match exactly, and one message gets at most one answer. A new message needs a branch
// here, a row in kPreferences or an entry in kSilent; otherwise it is logged as unknown.
void DesktopJavaSide::onMessage(const std::string& name, const Value& value) {
    // Messages that change a stored preference, and the key each carries.
    static const std::map<std::string, std::string> kPreferences = {
        {"grabarPrefsNotis", "notis"},         {"grabarPrefsSonido", "sonido"},
        {"grabarPrefsVibracion", "vibracion"}, {"grabarPrefsLuminoso", "luminoso"},
        {"grabarPrefsAgrupar", "agrupar"},     {"grabarPrefsCampana", "campana"},
    };
    // Messages a phone acts on without answering.
    static const char* const kSilent[] = {
        "ponerPublicidad",
        "subirPublicidad",
        "bajarPublicidad",
        "quitarPublicidad",
        "ponerVisibleBanner",
        "logoutFB",
        "seleccionarTono",
        "registrarGCM",
        "quitarNotificaciones",
        "askNotificationPermission",
        "quitarNotificacionesPartida",
        "notificacionLocal",
        "cargarPublicidadCompleta",
    };

    if (name == "trackGoogleAnalytics") {
        eng::log("javaside: analytics %s", textOf(value, "myId").c_str());
    } else if (name == "getUID") {
        // The first getUID may create the id file, so the writable folder has to be set up before
        // it.
        answer("getUID", Value(ValueMap{{"locale", Value(locale())}, {"UID", Value(deviceId())}}));
    } else if (name == "mirarNotificacion") {
        answer("recibirNotificacion"); // nothing pending
    } else if (name == "loginFB") {
        eng::log("javaside: %s: no social network on this device", name.c_str());
        answer("loginFBError");
    } else if (name == "loginFBComprobarSesion") {
        // The check has one answer only: the share then goes on, finds no
        // session and ends in the social log-in's error.
        answer("loginFBComprobarSesionOKCompartir");
    } else if (name == "amigosFB") {
        answer("getAmigosFB", noFriends());
    } else if (name == "invitablesFB") {
        answer("invitablesFB", noFriends());
    } else if (name == "sendRequestDialog") {
        answer("peticionMandada"); // nothing was sent
    } else if (name == "compartirFBcaptura") {
        answer("compartidoCorrecto"); // not shared: no session
    } else if (name == "tienePermisoFB") {
        answer("tienePermisoFB", Value(ValueMap{{"permiso", Value(0)}}));
    } else if (name == "mostrarPublicidadCompleta") {
        answer("publicidadNoCargada");
    } else if (auto pref = kPreferences.find(name); pref != kPreferences.end()) {
        storePreference(name, pref->second, value);
    } else {
        // A match returns at once, so getting past the loop means that no list knows the name.
        for (const char* silent : kSilent) {
            if (name == silent) {
                eng::log("javaside: %s", name.c_str());
                return;
            }
        }
        eng::log("javaside: unknown message '%s' ignored", name.c_str());
    }
}

} // namespace desktop
