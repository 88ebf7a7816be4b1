#pragma once
// Opens files and web pages with the desktop's default program. Tests install
// RecordingOpener so that nothing is launched.
#include <QUrl>

#include <vector>

namespace platform {

class DesktopOpener {
public:
    virtual ~DesktopOpener() = default;
    virtual bool open(const QUrl& url);
};

class RecordingOpener : public DesktopOpener {
public:
    bool open(const QUrl& url) override
    {
        urls.push_back(url);
        return result;
    }
    std::vector<QUrl> urls;
    bool result = true;
};

DesktopOpener& opener();
// Installs o (nullptr restores the desktop's). The caller keeps ownership.
void setOpener(DesktopOpener* o);

} // namespace platform
