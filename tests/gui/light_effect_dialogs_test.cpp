// The light-diffusion dialogs and the blind dialog: their tables of captions, labels,
// ranges and starts, the preview box and the bar of the diffusion dialogs with the controls
// disabled while the routine runs, the blind dialog's preview at every repaint without a
// wait cursor, the panes against the routines over the region, and the members after OK.
#include "dialogs/effects/BlindDlg.h"
#include "dialogs/effects/BlindPreview.h"
#include "dialogs/effects/DiffuseCloudDlg.h"
#include "dialogs/effects/DiffuseCrossDlg.h"
#include "dialogs/effects/DiffuseLightPreview.h"
#include "dialogs/effects/DiffuseLineDlg.h"
#include "dialogs/effects/DiffuseSnowDlg.h"
#include "resources/Ids.h"
#include "support/PreviewDialogDriver.h"

#include <QCursor>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

using namespace res;
using testing_support::PreviewDialogDriver;

namespace {

// What the routine saw at one call.
struct Call {
    // Holds the values handed to the routine, in the order it received them.
    std::vector<int> values;
    bool waitCursor = false;
    // Maps each watched control id to whether it was enabled during the run.
    std::map<int, bool> enabled;
    bool dialogEnabled = false;
    bool barVisible = false;
};

// A null override cursor counts as no wait cursor.
bool waitCursorShown()
{
    const QCursor* cursor = QGuiApplication::overrideCursor();
    return cursor && cursor->shape() == Qt::WaitCursor;
}

// Buttons 2 and 1, the preview box, both panes and the bar are expected disabled while the routine
// runs; each dialog's slider ids are added to these.
const std::vector<int> kDisabledWhileRunning = {2, 1, IDC_PREVIEW_CHECK, IDC_PREVIEW_PANE, IDC_NAVIGATOR_PANE,
                                                IDC_PROGRESS};

// A light-diffusion dialog that records each call of its routine.
template <class D>
class Watched : public D {
public:
    std::vector<Call> calls;
    std::vector<int> sliderIds;

protected:
    // The dialog's state is captured before the real routine runs, so it reflects the dialog as it
    // is during the computation.
    void Spread(const preview::Buffer& source, preview::Buffer& target, const std::vector<int>& v, int w, int h,
                preview::Progress* progress) override
    {
        Call c;
        c.values = v;
        c.waitCursor = waitCursorShown();
        std::vector<int> ids = kDisabledWhileRunning;
        ids.insert(ids.end(), sliderIds.begin(), sliderIds.end());
        for (int id : ids)
            c.enabled[id] = this->template item<QWidget>(id)->isEnabled();
        c.dialogEnabled = this->isEnabled();
        c.barVisible = this->template item<QProgressBar>(IDC_PROGRESS)->isVisible();
        calls.push_back(c);
        // The call is forwarded, so the pane still shows the real result that the tests compare.
        D::Spread(source, target, v, w, h, progress);
    }
};

// `angle` marks rows whose edit box shows a degree sign and whose value reaches the routine
// negated.
struct SliderRow {
    int id, edit;
    const char* label;
    int low, high, start;
    bool angle;
};

using Routine = std::function<void(const preview::Buffer&, preview::Buffer&, const std::vector<int>&, int, int)>;

// `routine` is the reference the pane is compared with; it takes slider positions and negates
// angles itself, as the dialog does.
struct DiffuseCase {
    std::string caption;
    std::vector<SliderRow> sliders;
    // Opens the dialog; the values returned after OK, in slider order.
    std::function<std::unique_ptr<dialogs::PreviewDialog>()> make;
    std::function<std::vector<Call>&(dialogs::PreviewDialog&)> calls;
    std::function<std::vector<int>(dialogs::PreviewDialog&)> members;
    Routine routine;
};

// Returned through the base type; `callsOf<D>` casts back, so each case pairs both with the same
// D.
template <class D>
std::unique_ptr<dialogs::PreviewDialog> makeWatched(std::vector<int> sliderIds)
{
    auto d = std::make_unique<Watched<D>>();
    d->sliderIds = std::move(sliderIds);
    return d;
}

template <class D>
std::vector<Call>& callsOf(dialogs::PreviewDialog& d)
{
    return static_cast<Watched<D>&>(d).calls;
}

std::vector<DiffuseCase> diffuseCases()
{
    namespace dl = preview::diffuse_light;
    // The radius row, from 1 to 150 starting at 20, is shared by all four dialogs.
    const SliderRow radius{IDC_SLIDER1, IDC_VALUE_EDIT1, "半径", 1, 150, 20, false};
    return {
        {"クラウド",
         {radius, {IDC_SLIDER2, IDC_VALUE_EDIT2, "閾値", 0, 255, 255, false}},
         [] { return makeWatched<CDiffuseCloudDlg>({IDC_SLIDER1, IDC_SLIDER2}); },
         callsOf<CDiffuseCloudDlg>,
         [](dialogs::PreviewDialog& d) {
             auto& x = static_cast<CDiffuseCloudDlg&>(d);
             return std::vector<int>{x.radius, x.threshold};
         },
         [](const preview::Buffer& s, preview::Buffer& t, const std::vector<int>& v, int w, int h) {
             dl::PreviewCloud(s, t, v[0], v[1], w, h);
         }},
        {"ライン",
         {radius,
          {IDC_SLIDER2, IDC_VALUE_EDIT2, "角度", -90, 90, 0, true},
          {IDC_SLIDER3, IDC_VALUE_EDIT3, "閾値", 0, 255, 255, false}},
         [] { return makeWatched<CDiffuseLineDlg>({IDC_SLIDER1, IDC_SLIDER2, IDC_SLIDER3}); },
         callsOf<CDiffuseLineDlg>,
         [](dialogs::PreviewDialog& d) {
             auto& x = static_cast<CDiffuseLineDlg&>(d);
             return std::vector<int>{x.radius, x.angle, x.threshold};
         },
         [](const preview::Buffer& s, preview::Buffer& t, const std::vector<int>& v, int w, int h) {
             // The angle position is negated here to match what the dialog hands its routine.
             dl::PreviewLine(s, t, v[0], -v[1], v[2], w, h);
         }},
        {"クロス",
         {radius,
          {IDC_SLIDER2, IDC_VALUE_EDIT2, "角度１", -90, 90, 45, true},
          {IDC_SLIDER3, IDC_VALUE_EDIT3, "角度２", -90, 90, -45, true},
          {IDC_SLIDER4, IDC_VALUE_EDIT5, "閾値", 0, 255, 255, false}},
         [] { return makeWatched<CDiffuseCrossDlg>({IDC_SLIDER1, IDC_SLIDER2, IDC_SLIDER3, IDC_SLIDER4}); },
         callsOf<CDiffuseCrossDlg>,
         [](dialogs::PreviewDialog& d) {
             auto& x = static_cast<CDiffuseCrossDlg&>(d);
             return std::vector<int>{x.radius, x.angle1, x.angle2, x.threshold};
         },
         [](const preview::Buffer& s, preview::Buffer& t, const std::vector<int>& v, int w, int h) {
             dl::PreviewCross(s, t, v[0], -v[1], -v[2], v[3], w, h);
         }},
        {"スノー",
         {radius,
          {IDC_SLIDER2, IDC_VALUE_EDIT2, "角度１", -90, 90, -30, true},
          {IDC_SLIDER3, IDC_VALUE_EDIT3, "角度２", -90, 90, 30, true},
          {IDC_SLIDER4, IDC_VALUE_EDIT5, "角度３", -90, 90, 90, true},
          {IDC_SLIDER5, IDC_VALUE_EDIT6, "閾値", 0, 255, 255, false}},
         [] {
             return makeWatched<CDiffuseSnowDlg>({IDC_SLIDER1, IDC_SLIDER2, IDC_SLIDER3, IDC_SLIDER4, IDC_SLIDER5});
         },
         callsOf<CDiffuseSnowDlg>,
         [](dialogs::PreviewDialog& d) {
             auto& x = static_cast<CDiffuseSnowDlg&>(d);
             return std::vector<int>{x.radius, x.angle1, x.angle2, x.angle3, x.threshold};
         },
         [](const preview::Buffer& s, preview::Buffer& t, const std::vector<int>& v, int w, int h) {
             dl::PreviewSnow(s, t, v[0], -v[1], -v[2], -v[3], v[4], w, h);
         }},
    };
}

// Collects every label's text, so a caption or warning can be found by membership whatever its
// position.
std::set<QString> labelTexts(const QWidget& dlg)
{
    std::set<QString> texts;
    for (const QLabel* l : dlg.findChildren<QLabel*>())
        texts.insert(l->text());
    return texts;
}

QString editText(const dialogs::PreviewDialog& d, int id) { return d.item<QLineEdit>(id)->text(); }

const QString kWarning = QString::fromUtf8("このフィルタは条件により処理時間が非常に長くかかる場合があります。\n"
                                           "プレビューに要する時間から類推し、注意して実行してください。");

} // namespace

TEST(DiffuseLightDialogs, OpeningStateFromTheirTables)
{
    for (const DiffuseCase& c : diffuseCases()) {
        PreviewDialogDriver driver(300, 260);
        auto dlg = c.make();
        driver.open(*dlg);
        SCOPED_TRACE(c.caption);
        EXPECT_EQ(dlg->windowTitle(), QString::fromUtf8(c.caption.c_str()));
        const std::set<QString> labels = labelTexts(*dlg);
        EXPECT_TRUE(labels.count(kWarning));
        for (const SliderRow& s : c.sliders) {
            EXPECT_TRUE(labels.count(QString::fromUtf8(s.label))) << s.label;
            EXPECT_EQ(driver.slider(s.id)->minimum(), s.low) << s.label;
            EXPECT_EQ(driver.slider(s.id)->maximum(), s.high) << s.label;
            EXPECT_EQ(driver.slider(s.id)->value(), s.start) << s.label;
            // For example, the first cross angle is expected as "45°", while the radius shows a
            // plain "20".
            const QString text = QString::number(s.start) + (s.angle ? QString::fromUtf8("°") : QString());
            EXPECT_EQ(editText(*dlg, s.edit), text) << s.label;
        }
        EXPECT_FALSE(dlg->item<QAbstractButton>(IDC_PREVIEW_CHECK)->isChecked());
        EXPECT_FALSE(dlg->item<QProgressBar>(IDC_PROGRESS)->isVisible());
        // With the box unticked, releasing a slider must not run the routine.
        driver.releaseSlider(IDC_SLIDER1, 5);
        EXPECT_TRUE(c.calls(*dlg).empty()) << "unchecked, nothing is computed";
        EXPECT_EQ(driver.paneBuffer(IDC_PREVIEW_PANE, driver.region().width(), driver.region().height()),
                  driver.regionBuffer())
            << "the pane shows the unfiltered region";
    }
}

TEST(DiffuseLightDialogs, TheBoxGatesThePreviewAndTheBarFollowsIt)
{
    for (const DiffuseCase& c : diffuseCases()) {
        PreviewDialogDriver driver(300, 260);
        auto dlg = c.make();
        driver.open(*dlg);
        SCOPED_TRACE(c.caption);
        auto* bar = dlg->item<QProgressBar>(IDC_PROGRESS);
        driver.click(IDC_PREVIEW_CHECK);
        EXPECT_TRUE(bar->isVisible());
        EXPECT_EQ(bar->minimum(), 0);
        // Before the first run the bar's maximum is the pane height; after it, the region height.
        EXPECT_EQ(bar->maximum(), dlg->pane(IDC_PREVIEW_PANE)->height());
        EXPECT_TRUE(c.calls(*dlg).empty()) << "ticking the box alone computes nothing";

        // Changed values: radius 6, angles moved by 10 degrees, threshold 200.
        std::vector<int> positions;
        for (const SliderRow& s : c.sliders)
            positions.push_back(s.id == IDC_SLIDER1 ? 6 : s.angle ? s.start - 10 : 200);
        for (size_t i = 0; i < c.sliders.size(); ++i)
            driver.slider(c.sliders[i].id)->setValue(positions[i]);
        driver.releaseSlider(IDC_SLIDER1, 6);
        ASSERT_EQ(c.calls(*dlg).size(), 1u);
        const Call& call = c.calls(*dlg)[0];
        std::vector<int> handed;
        for (size_t i = 0; i < c.sliders.size(); ++i)
            handed.push_back(c.sliders[i].angle ? -positions[i] : positions[i]);
        EXPECT_EQ(call.values, handed) << "angles negated";
        EXPECT_TRUE(call.waitCursor);
        EXPECT_FALSE(call.dialogEnabled);
        EXPECT_TRUE(call.barVisible);
        for (const auto& [id, enabled] : call.enabled)
            EXPECT_FALSE(enabled) << "control " << id << " while running";
        // The same controls, and then the dialog, must be enabled again once the run ends.
        for (const auto& [id, enabled] : call.enabled)
            EXPECT_TRUE(dlg->item<QWidget>(id)->isEnabled()) << "control " << id << " after";
        EXPECT_TRUE(dlg->isEnabled());
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
        const core::Rect r = driver.region();
        EXPECT_EQ(bar->maximum(), r.height());
        // The bar ends at the region height, one step per row.
        EXPECT_EQ(bar->value(), r.height()) << "one step per row";

        const preview::Buffer region = driver.regionBuffer();
        preview::Buffer want = region;
        c.routine(region, want, positions, r.width(), r.height());
        // The check guards against a case whose reference leaves the region unchanged, which would
        // make the pane comparison vacuous.
        EXPECT_NE(want, region) << "the case spreads light";
        EXPECT_EQ(driver.paneBuffer(IDC_PREVIEW_PANE, r.width(), r.height()), want);

        driver.click(IDC_PREVIEW_CHECK);
        EXPECT_FALSE(bar->isVisible()) << "unticking hides the bar";
        EXPECT_EQ(c.calls(*dlg).size(), 1u);
        driver.releaseSlider(IDC_SLIDER1, 7);
        EXPECT_EQ(c.calls(*dlg).size(), 1u) << "unchecked again, nothing is computed";

        ASSERT_EQ(driver.pressOk(), 1);
        // The last release left the first slider at 7, which is the value OK is expected to store.
        positions[0] = 7;
        EXPECT_EQ(c.members(*dlg), positions);
    }
}

namespace {

// Records whether a wait cursor was shown at each blind preview and expects no progress object to
// be passed.
class WatchedBlind : public CBlindDlg {
public:
    std::vector<bool> waitCursors;

protected:
    void RunPreview(const preview::Buffer& source, preview::Buffer& target, int w, int h,
                    preview::Progress* progress) override
    {
        waitCursors.push_back(waitCursorShown());
        EXPECT_EQ(progress, nullptr);
        CBlindDlg::RunPreview(source, target, w, h, progress);
    }
};

} // namespace

TEST(BlindDialog, ModesStartsPreviewAndMembers)
{
    struct Mode {
        int mode;
        const char* caption;
        const char* label1;
        const char* label3;   // empty: slider 1068 with its edit and label hidden
    };
    const std::vector<Mode> modes = {
        {0, "ブラインド（横方向）", "明暗", ""},   {1, "ブラインド（縦方向）", "明暗", ""},
        {2, "ブラインド（左斜め)", "明暗", ""},    {3, "ブラインド（右斜め)", "明暗", ""},
        {4, "ブラインド（縦横)", "明暗１", "明暗２"}, {5, "ブラインド（両斜め)", "明暗１", "明暗２"},
    };
    for (const Mode& m : modes) {
        PreviewDialogDriver driver(300, 260);
        WatchedBlind dlg;
        dlg.mode = m.mode;
        driver.open(dlg);
        SCOPED_TRACE(m.caption);
        EXPECT_EQ(dlg.windowTitle(), QString::fromUtf8(m.caption));
        EXPECT_EQ(dlg.item<QLabel>(IDC_LABEL2)->text(), QString::fromUtf8("幅"));
        EXPECT_EQ(dlg.item<QLabel>(IDC_LABEL1)->text(), QString::fromUtf8(m.label1));
        // A non-empty third label marks the two-light modes, which show the third slider, its edit
        // box and its label.
        const bool two = *m.label3 != 0;
        EXPECT_EQ(dlg.item<QLabel>(IDC_LABEL3)->isVisible(), two);
        EXPECT_EQ(driver.slider(IDC_SLIDER3)->isVisible(), two);
        EXPECT_EQ(dlg.item<QLineEdit>(IDC_VALUE_EDIT3)->isVisible(), two);
        if (two) {
            EXPECT_EQ(dlg.item<QLabel>(IDC_LABEL3)->text(), QString::fromUtf8(m.label3));
        }
        for (int id : {IDC_SLIDER1, IDC_SLIDER2, IDC_SLIDER3})
            EXPECT_EQ(driver.slider(id)->value(), 30);
        EXPECT_EQ(driver.slider(IDC_SLIDER1)->minimum(), 10);
        EXPECT_EQ(driver.slider(IDC_SLIDER1)->maximum(), 150);
        EXPECT_EQ(driver.slider(IDC_SLIDER2)->minimum(), -255);
        EXPECT_EQ(driver.slider(IDC_SLIDER3)->maximum(), 255);
        // The edit box is expected to show the raw slider position, with no scaling.
        EXPECT_EQ(editText(dlg, IDC_VALUE_EDIT2), "30") << "raw positions";

        // The first paint alone is expected to have produced a preview, without any slider
        // release.
        ASSERT_FALSE(dlg.waitCursors.empty()) << "previewed at the first paint";
        driver.releaseSlider(IDC_SLIDER2, -47);
        for (bool shown : dlg.waitCursors)
            EXPECT_FALSE(shown);
        if (two)
            driver.releaseSlider(IDC_SLIDER3, 88);

        // Pane against the routine over the region.
        const core::Rect r = driver.region();
        const preview::Buffer region = driver.regionBuffer();
        preview::Buffer want = region;
        namespace bl = preview::blind;
        const int a = 30;
        // Light values are positions × 0.1, so −47 becomes −4.7 and 88 becomes 8.8; the width of
        // 30 passes unscaled.
        const double k1 = -47 * 0.1, k2 = 88 * 0.1;
        switch (m.mode) {
        case 0: bl::PreviewHorizontal(region, want, a, k1, r.width(), r.height()); break;
        case 1: bl::PreviewVertical(region, want, a, k1, r.width(), r.height()); break;
        case 2: bl::PreviewLeftDiagonal(region, want, a, k1, r.width(), r.height()); break;
        case 3: bl::PreviewRightDiagonal(region, want, a, k1, r.width(), r.height()); break;
        case 4: bl::PreviewCross(region, want, a, k1, k2, r.width(), r.height()); break;
        default: bl::PreviewDiagonalCross(region, want, a, k1, k2, r.width(), r.height()); break;
        }
        EXPECT_EQ(driver.paneBuffer(IDC_PREVIEW_PANE, r.width(), r.height()), want);

        ASSERT_EQ(driver.pressOk(), 1);
        EXPECT_EQ(dlg.blindWidth, 30);
        EXPECT_EQ(dlg.light1, -47);
        // In the one-light modes the hidden third slider keeps its start of 30.
        EXPECT_EQ(dlg.light2, two ? 88 : 30);
    }
}

TEST(BlindDialog, AtTheOpeningPlaceVerticalAndLeftDiagonalPanesEqualTheResult)
{
    struct Case {
        int mode;
        std::function<void(CQvImage&)> method;
    };
    const std::vector<Case> cases = {
        {1, [](CQvImage& p) { p.BlindVertical(30, 3.0); }},
        {2, [](CQvImage& p) { p.BlindLeftDiagonal(30, 3.0); }},
    };
    for (const Case& c : cases) {
        PreviewDialogDriver driver(300, 260);
        CBlindDlg dlg;
        dlg.mode = c.mode;
        driver.open(dlg);
        SCOPED_TRACE(c.mode);
        // At the opening the crop is at 0, 0, so the region starts at the picture's corner.
        ASSERT_EQ(dlg.cropX, 0);
        ASSERT_EQ(dlg.cropY, 0);
        const core::Rect r = driver.region();
        ASSERT_LT(r.width(), 300) << "the region is part of the picture";
        // The pane is captured before the method is applied to the whole picture.
        const preview::Buffer shown = driver.paneBuffer(IDC_PREVIEW_PANE, r.width(), r.height());
        CQvImage* pic = driver.picture();
        pic->CommitToBase();
        // The light of 3.0 matches the slider start of 30 × 0.1, so the result over the region
        // should equal what the pane showed.
        c.method(*pic);
        EXPECT_EQ(shown, driver.regionBuffer());
    }
}
