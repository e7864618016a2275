#pragma once

#include <map>
#include <string>

#include "eng/bridge/JavaSide.h"

namespace desktop {

// The Java side of a desktop session: it answers every message the game
// sends the way a phone without a social network or advertisements would,
// always on a later frame, as the real one answers from another process.
//
// - device id: made once and kept in "device_id" in the writable folder;
// - locale: from the environment (LC_ALL, LC_MESSAGES, LANG);
// - no pending notification, social log-in always fails (the session check
//   lets a share go on, which then fails the same way), no friends, no
//   share permission, full-screen advertisements never load;
// - analytics, banners and notification requests are only logged;
//   notification preferences are kept for the session.
// Main thread only; it uses the current context's files service.
class DesktopJavaSide : public eng::JavaSide {
public:
    static constexpr const char* kDeviceIdFile = "device_id";

    void onMessage(const std::string& name, const eng::Value& value) override;

    // The device id, made and stored on first use.
    const std::string& deviceId();
    // "es_ES", "en"...; "en_US" when the environment names no locale.
    static std::string locale();
    // The stored preference ("notis", "sonido"...), empty when never set.
    std::string preference(const std::string& key) const;

private:
    void answer(const std::string& selector, eng::Value value = eng::Value()) const;
    void storePreference(const std::string& message, const std::string& key, const eng::Value& value);

    std::string m_deviceId;
    std::map<std::string, std::string> m_preferences;
};

} // namespace desktop
