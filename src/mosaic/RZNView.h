#pragma once
// The right pane of the main window: the mosaic viewer. A plain grey pane until the
// viewer is built.
#include "platform/CommandMap.h"

#include <QAbstractScrollArea>

class CVelmoraDoc;

class CRZNView : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit CRZNView(CVelmoraDoc& doc, QWidget* parent = nullptr);
    ~CRZNView() override;

    CVelmoraDoc& GetDocument() const { return document; }

    platform::CommandMap commands;

    int selectedCol = 0;   // column of the cell last selected, from the left
    int selectedRow = 0;   // row of the cell last selected, from the top

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    CVelmoraDoc& document;
};

extern CRZNView* g_pRZNView;
