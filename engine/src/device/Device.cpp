/*
 * Holds the platform-neutral part of the device: choosing the default implementation, passing on a
 * request to end the application, and deciding which links may be opened.
 */
#include "eng/device/Device.h"

#include <cctype>

#include "eng/base/Log.h"
#include "eng/device/DesktopDevice.h"

namespace eng {

Device::~Device() = default;

std::unique_ptr<Device> Device::createDefault() { return std::make_unique<DesktopDevice>(); }

void Device::endApplication() {
    m_endRequested = true;
    if (m_endHook) {
        // Copied: the hook may replace itself or tear the loop down.
        auto hook = m_endHook;
        hook();
        return;
    }
    log("device: end of the application asked before the frame loop runs");
}

void Device::setEndApplicationHook(std::function<void()> hook) { m_endHook = std::move(hook); }

bool Device::isOpenableUrl(const std::string& url) {
    auto hasScheme = [&url](const std::string& scheme) {
        if (url.size() <= scheme.size()) return false;
        for (std::size_t i = 0; i < scheme.size(); ++i)
            if (std::tolower(static_cast<unsigned char>(url[i])) != scheme[i]) return false;
        return true;
    };
    if (!hasScheme("http://") && !hasScheme("https://")) return false;
    for (char ch : url) {
        // Without the cast, UTF-8 bytes would be negative where char is signed and would fail the
        // test for control characters and spaces.
        const auto c = static_cast<unsigned char>(ch);
        if (c <= 0x20 || c == 0x7f) return false;
    }
    return true;
}

} // namespace eng
