#pragma once

#include <functional>
#include <memory>
#include <string>

#include "eng/base/Context.h"

namespace eng {

// The host device: its language, the system's link opener and the end of the
// application. Main thread only.
class Device : public Service {
public:
    ~Device() override;

    // The desktop device (language from the environment, links to xdg-open).
    static std::unique_ptr<Device> createDefault();

    // Lower-case language code: "es", "en"... never empty.
    virtual std::string getLanguageCode() = 0;
    // Hands a link to the system; only http and https links are opened.
    // False when the link was refused or could not be handed over.
    virtual bool openURL(const std::string& url) = 0;

    // Ends the application through the hook the frame loop installs; asked
    // before there is one, it logs and the loop finds isEndRequested() set.
    void endApplication();
    void setEndApplicationHook(std::function<void()> hook);
    bool isEndRequested() const { return m_endRequested; }

    // An http:// or https:// link (any case) with something after the
    // scheme and no blanks or control characters.
    static bool isOpenableUrl(const std::string& url);

private:
    std::function<void()> m_endHook;
    bool m_endRequested = false;
};

} // namespace eng
