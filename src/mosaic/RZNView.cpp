#include "mosaic/RZNView.h"

#include <QPainter>

CRZNView* g_pRZNView = nullptr;

CRZNView::CRZNView(CVelmoraDoc& doc, QWidget* parent) : QAbstractScrollArea(parent), document(doc)
{
    g_pRZNView = this;
}

CRZNView::~CRZNView()
{
    if (g_pRZNView == this)
        g_pRZNView = nullptr;
}

void CRZNView::paintEvent(QPaintEvent*)
{
    QPainter p(viewport());
    p.fillRect(viewport()->rect(), QColor(128, 128, 128));
}
