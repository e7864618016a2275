#pragma once

#include <string>
#include <vector>

#include "eng/device/Device.h"

namespace eng {

// A device for tests: the language is whatever the test sets, and links are
// only recorded, accepted or refused as the desktop would.
class RecordingDevice : public Device {
public:
    struct UrlRequest {
        std::string url;
        bool accepted = false;
    };

    explicit RecordingDevice(std::string languageCode = "en");

    std::string getLanguageCode() override { return m_language; }
    bool openURL(const std::string& url) override;

    void setLanguageCode(std::string code) { m_language = std::move(code); }
    // Every link asked for, in order.
    const std::vector<UrlRequest>& urlRequests() const { return m_urls; }
    // The links that would have opened, in order.
    std::vector<std::string> openedUrls() const;

private:
    std::string m_language;
    std::vector<UrlRequest> m_urls;
};

} // namespace eng
