#include "app/MainFrame.h"

#include <QLabel>
#include <QListWidget>
#include <QProgressBar>

CMainFrame* g_pMainFrame = nullptr;

CMainFrame::CMainFrame(CVelmoraDoc& doc, QWidget* parent) : QMainWindow(parent), document(doc)
{
    g_pMainFrame = this;
}

CMainFrame::~CMainFrame()
{
    if (g_pMainFrame == this)
        g_pMainFrame = nullptr;
}

void CMainFrame::ShowProgress() {}
int CMainFrame::SetProgressRange(int, int) { return 0; }
void CMainFrame::SetProgressPos(int) {}
int CMainFrame::GetProgressPos() const { return progressPos; }
void CMainFrame::SetStatusText(const QString&) {}
int CMainFrame::InsertListItem(const QString&, int) { return -1; }
void CMainFrame::DeleteListItem(int) {}
int CMainFrame::SetListSel(int) { return -1; }
QString CMainFrame::GetListText(int) const { return {}; }
int CMainFrame::GetListCount() const { return 0; }
bool CMainFrame::IsListItemSelected(int) const { return false; }
int CMainFrame::ClearList() { return 0; }
void CMainFrame::SetCellNameText(const QString&) {}
void CMainFrame::OnSelchangeTileList() {}
void CMainFrame::OnDblclkTileList() {}
void CMainFrame::FitTileList() {}
void CMainFrame::OnToggleReBar() {}
void CMainFrame::OnToggleBottomBar() {}
void CMainFrame::OnToggleTileListBar() {}
void CMainFrame::OnFullScreen() {}
void CMainFrame::OnDrawingTool(int type) { drawingTool = type; }
void CMainFrame::UpdateDrawingToolItem(platform::CommandUI&, int) const {}
void CMainFrame::OnUpdateAppExit(platform::CommandUI&) const {}
void CMainFrame::OnUpdateFrameTitle(const QString&) {}
void CMainFrame::showProgress() {}
bool CMainFrame::isProgressVisible() const { return false; }
void CMainFrame::setProgressRange(int, int) {}
int CMainFrame::getProgressPos() const { return progressPos; }
void CMainFrame::setProgressPos(int) {}
void CMainFrame::setStatusText(const std::string&) {}
void CMainFrame::pumpEvents() {}
void CMainFrame::disableMainWindow() {}
void CMainFrame::enableMainWindow() {}
void CMainFrame::beginWaitCursor() {}
void CMainFrame::endWaitCursor() {}
core::MsgAnswer CMainFrame::messageBox(const std::string&, core::MsgButtons, core::MsgIcon, const std::string&)
{
    return core::MsgAnswer::Ok;
}
void CMainFrame::resizeEvent(QResizeEvent* e) { QMainWindow::resizeEvent(e); }
void CMainFrame::closeEvent(QCloseEvent* e) { QMainWindow::closeEvent(e); }
