#include "platform/EventPump.h"

#include <QCoreApplication>

namespace platform {
namespace {
int g_depth = 0;
}

void pumpEvents()
{
    ++g_depth;
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    --g_depth;
}

bool insidePump() { return g_depth > 0; }

} // namespace platform
