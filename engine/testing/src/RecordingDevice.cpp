/*
 * Notes each URL it is asked to open together with the verdict of isOpenableUrl, and opens none of
 * them.
 */
#include "eng/device/RecordingDevice.h"

#include "eng/base/Log.h"

namespace eng {

RecordingDevice::RecordingDevice(std::string languageCode) : m_language(std::move(languageCode)) {}

bool RecordingDevice::openURL(const std::string& url) {
    const bool accepted = isOpenableUrl(url);
    if (!accepted) log("device: refused to open '%s': only http and https links are opened", url.c_str());
    m_urls.push_back({url, accepted});
    return accepted;
}

// Refused URLs stay in m_urls with accepted false; this copies out the accepted ones in the order
// they were requested.
std::vector<std::string> RecordingDevice::openedUrls() const {
    std::vector<std::string> out;
    for (const auto& r : m_urls)
        if (r.accepted) out.push_back(r.url);
    return out;
}

} // namespace eng
