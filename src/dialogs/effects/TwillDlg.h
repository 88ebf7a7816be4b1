#pragma once
// The twill dialog (template 154) of the straight ("縦横組織", mode 0) and oblique
// ("斜め組織", mode 1) weaves: radius, light, shade and one of twelve shading types,
// previewed 1:1 on the region beside the navigator. The command sets the mode first and
// reads the members after OK.
#include "dialogs/PreviewDialog.h"

#include <array>

class CTwillDlg : public dialogs::PreviewDialog {
    Q_OBJECT
public:
    explicit CTwillDlg(QWidget* parent = nullptr);
    ~CTwillDlg() override;

    // Caption by mode; radius 3 .. 100 at 10, light and shade 0 .. 255 at 100, "右から"
    // checked.
    bool OnInitDialog() override;

    // The twelve type radios in the order of the type index.
    static const std::array<int, 12>& TypeRadios();
    // The index of the checked type radio, -1 for none.
    int CheckedType() const;

    int mode = 0;     // 0 straight weave, 1 oblique weave
    int radius = 0;
    int light = 0;
    int shade = 0;    // the command scales it by the type's factor
    int type = -1;    // index into preview::twill::kTwillTypes

protected:
    void DoDataExchange(platform::DataExchange& dx) override;
    void RunPreview(const preview::Buffer& source, preview::Buffer& target, int w, int h,
                    preview::Progress* progress) override;
};
