/*
 * Keeps a process-wide pointer to the active opener, falling back to a static desktop opener that
 * uses QDesktopServices.
 */
#include "platform/DesktopOpener.h"

#include <QDesktopServices>

namespace platform {
namespace {
DesktopOpener g_desktop;
DesktopOpener* g_opener = &g_desktop;
}

bool DesktopOpener::open(const QUrl& url) { return QDesktopServices::openUrl(url); }

DesktopOpener& opener() { return *g_opener; }
void setOpener(DesktopOpener* o) { g_opener = o ? o : &g_desktop; }

} // namespace platform
