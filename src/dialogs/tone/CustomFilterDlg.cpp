/*
 * Runs the custom filter dialog. Every text change in the 121 weight edits or the coefficient edit
 * requests a repaint. RunPreview builds its kernel from the edits' current text, not from the
 * members, which DoDataExchange fills and range-checks only during an exchange. Each edit is
 * parsed atoi-style, and the grid and divisor go to core::customKernel with top-down rows. The
 * result is convolved over the region by the edge preview routine, which reports progress.
 */
#include "dialogs/tone/CustomFilterDlg.h"

#include "edge/PreviewRoutines.h"
#include "filters/Kernels.h"
#include "platform/DataExchange.h"
#include "resources/Ids.h"
#include "resources/KernelDialogTemplates.h"

#include <QAbstractButton>
#include <QLineEdit>

#include <algorithm>
#include <climits>

namespace {

// An edit's text as a decimal integer in the manner of atoi: leading blanks, an optional
// sign, digits up to the first other character; no number gives 0. Values beyond int
// stop at its limits.
int readInteger(const QString& text)
{
    const QByteArray s = text.toLatin1();
    int i = 0;
    // The blanks are a space and the characters tab through carriage return.
    while (i < s.size() && (s[i] == ' ' || (s[i] >= '\t' && s[i] <= '\r')))
        ++i;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        negative = s[i++] == '-';
    long long v = 0;
    // Capping at INT_MAX + 1 keeps the long long from overflowing and still lets "-2147483648"
    // reach INT_MIN after negation; "99999999999" ends as INT_MAX after the clamp.
    for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i)
        v = std::min<long long>(v * 10 + (s[i] - '0'), 1LL + INT_MAX);
    if (negative)
        v = -v;
    return int(std::clamp<long long>(v, INT_MIN, INT_MAX));
}

} // namespace

std::array<int, 121> CCustomFilterDlg::identity()
{
    std::array<int, 121> w{};
    // Index 60 is row 5, column 5 (5 × 11 + 5), the centre of the 11 × 11 grid, so the default
    // kernel passes every pixel through unchanged.
    w[60] = 1;
    return w;
}

CCustomFilterDlg::CCustomFilterDlg(QWidget* parent) : dialogs::PreviewDialog(res::CustomFilterTemplate(), parent)
{
    variant.previewPane = res::IDC_CF_PREVIEW_PANE;
    variant.navigatorPane = res::IDC_CF_NAVIGATOR_PANE;
    variant.previewCheck = res::IDC_PREVIEW_CHECK;
    variant.previewCheckedAtOpen = true;
    variant.progress = true;
    for (int id : res::kCustomFilterWeightIds)
        connect(item<QLineEdit>(id), &QLineEdit::textChanged, this, &CCustomFilterDlg::OnChangeWeight);
    connect(item<QLineEdit>(res::IDC_CF_COEFFICIENT), &QLineEdit::textChanged, this,
            &CCustomFilterDlg::OnChangeWeight);
    connect(item<QAbstractButton>(res::IDC_CF_RESET), &QAbstractButton::clicked, this, &CCustomFilterDlg::OnReset);
}

CCustomFilterDlg::~CCustomFilterDlg() = default;

void CCustomFilterDlg::OnReset()
{
    for (int id : res::kCustomFilterWeightIds)
        item<QLineEdit>(id)->setText(QStringLiteral("0"));
    // Each setText that changes an edit's text emits textChanged, so a reset also repaints the
    // preview through OnChangeWeight.
    item<QLineEdit>(res::IDC_CF_WEIGHT_CENTRE)->setText(QStringLiteral("1"));
    item<QLineEdit>(res::IDC_CF_COEFFICIENT)->setText(QStringLiteral("1"));
}

void CCustomFilterDlg::OnChangeWeight() { RequestRepaint(); }

void CCustomFilterDlg::OnPreviewCheck()
{
    // The repaint after the base toggle makes the pane switch between preview and plain region
    // without waiting for another change.
    dialogs::PreviewDialog::OnPreviewCheck();
    RequestRepaint();
}

void CCustomFilterDlg::DoDataExchange(platform::DataExchange& dx)
{
    dx.text(res::IDC_CF_COEFFICIENT, coefficient);
    dx.minMaxInt(coefficient, 1, 3200);
    for (size_t i = 0; i < weights.size(); ++i)
        dx.text(res::kCustomFilterWeightIds[i], weights[i]);
    // The weights are range-checked only after all 121 have been read.
    for (int w : weights)
        dx.minMaxInt(w, -255, 255);
}

void CCustomFilterDlg::RunPreview(const preview::Buffer& source, preview::Buffer& target, int w, int h,
                                  preview::Progress* progress)
{
    // Without a usable divisor the pane keeps the region unprocessed.
    const int divisor = readInteger(item<QLineEdit>(res::IDC_CF_COEFFICIENT)->text());
    // An empty, non-numeric, zero or negative coefficient all parse below 1, so the target keeps
    // the region as copied.
    if (divisor < 1)
        return;
    std::array<int, 121> typed{};
    for (size_t i = 0; i < typed.size(); ++i)
        typed[i] = readInteger(item<QLineEdit>(res::kCustomFilterWeightIds[i])->text());
    // The preview uses the typed weights without the OK ranges, so a weight of 300 is previewed as
    // typed.
    const core::SquareKernel k = core::customKernel(typed, divisor, edge::RowOrder::TopDown);
    preview::edge::ConvolvePreview(source, target, k.weights.data(), k.size, k.divisor, w, h, progress);
}
