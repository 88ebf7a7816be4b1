#include "platform/ScrollSizes.h"

#include <QAbstractScrollArea>
#include <QScrollBar>

#include <algorithm>

namespace platform {

void applyScrollSizes(QAbstractScrollArea& view, QSize total)
{
    const QSize client = view.viewport()->size();
    QScrollBar* h = view.horizontalScrollBar();
    QScrollBar* v = view.verticalScrollBar();
    h->setPageStep(std::max(1, client.width()));
    v->setPageStep(std::max(1, client.height()));
    h->setSingleStep(std::max(1, total.width() / 100));
    v->setSingleStep(std::max(1, total.height() / 100));
    h->setRange(0, std::max(0, total.width() - client.width()));
    v->setRange(0, std::max(0, total.height() - client.height()));
}

} // namespace platform
