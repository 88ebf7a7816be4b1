// Fixed-value runs of the layer filters: a disc blur of the picture, five overlay
// operations, random noise and the lighter of overlay and base. No menu lists them; each
// returns at once without the layer it reads, and none makes a history step.
#include "commands/EditCommand.h"

#include "app/VelmoraView.h"
#include "dialogs/tone/AddNoiseDlg.h"
#include "document/VelmoraDoc.h"
#include "filters/Kernels.h"
#include "image/QvImage.h"
#include "platform/InputBlocker.h"
#include "platform/OutOfMemory.h"
#include "resources/Ids.h"

#include <new>

namespace edit {
namespace {

enum class Needs { Base, Over, OverAndBase };

// The picture when it has the layers the test reads, else null.
CQvImage* pictureWith(const CVelmoraDoc& doc, Needs needs)
{
    CQvImage* picture = EditablePicture(doc);
    if (!picture)
        return nullptr;
    const bool base = picture->HasBase(), over = picture->HasOver();
    switch (needs) {
    case Needs::Base: return base ? picture : nullptr;
    case Needs::Over: return over ? picture : nullptr;
    case Needs::OverAndBase: return base && over ? picture : nullptr;
    }
    return nullptr;
}

// Runs a filter; its row steps leave input as it was before.
template <class Filter>
bool runFilter(Filter&& filter)
{
    const bool wasBlocked = platform::InputBlocker::isBlocked();
    try {
        filter();
    } catch (const std::bad_alloc&) {
        platform::InputBlocker::setBlocked(wasBlocked);
        platform::WarnOutOfMemory();
        return false;
    }
    platform::InputBlocker::setBlocked(wasBlocked);
    return true;
}

// The five overlay tests show the overlay alone.
template <class Filter>
void overlayTest(CVelmoraDoc& doc, Filter&& filter)
{
    CQvImage* picture = pictureWith(doc, Needs::Over);
    if (!picture || !runFilter([&] { filter(*picture); }))
        return;
    if (CVelmoraView* view = g_pVelmoraView) {
        view->displayMode = 2;
        view->InvalidateImageRect();
    }
}

EditCommand testRow(int id, void (CVelmoraDoc::*handler)())
{
    return {.id = id, .variant = Variant::OwnHandler, .update = Update::None, .handler = handler};
}

} // namespace

std::vector<EditCommand> LayerTestCommands()
{
    return {
        testRow(res::ID_TEST_DISC_BLUR, &CVelmoraDoc::OnTestDiscBlur),
        testRow(res::ID_TEST_OVER_RGB, &CVelmoraDoc::OnTestOverRGB),
        testRow(res::ID_TEST_OVER_BALANCE, &CVelmoraDoc::OnTestOverBalance),
        testRow(res::ID_TEST_OVER_HSB, &CVelmoraDoc::OnTestOverHSB),
        testRow(res::ID_TEST_OVER_AVERAGE, &CVelmoraDoc::OnTestOverAverage),
        testRow(res::ID_TEST_OVER_DISC_BLUR, &CVelmoraDoc::OnTestOverDiscBlur),
        testRow(res::ID_TEST_NOISE, &CVelmoraDoc::OnTestNoise),
        testRow(res::ID_TEST_LIGHTEN_OVER, &CVelmoraDoc::OnTestLightenOver),
    };
}

} // namespace edit

// ----- the document's side

void CVelmoraDoc::OnTestDiscBlur()
{
    CQvImage* picture = edit::pictureWith(*this, edit::Needs::Base);
    if (!picture)
        return;
    const core::SquareKernel disc = core::discKernel();
    if (!edit::runFilter([&] { picture->Convolve(disc.weights.data(), disc.size, disc.divisor); }))
        return;
    if (CVelmoraView* view = g_pVelmoraView)
        view->viewport()->update();
}

void CVelmoraDoc::OnTestOverRGB()
{
    edit::overlayTest(*this, [](CQvImage& p) { p.ChangeOverRGB(100, 50, 200); });
}

void CVelmoraDoc::OnTestOverBalance()
{
    edit::overlayTest(*this, [](CQvImage& p) { p.ColorBalanceOver(0, 0, 200); });
}

void CVelmoraDoc::OnTestOverHSB()
{
    edit::overlayTest(*this, [](CQvImage& p) { p.ChangeOverHSB(100, 50, 30); });
}

void CVelmoraDoc::OnTestOverAverage()
{
    edit::overlayTest(*this, [](CQvImage& p) { p.ColorOverAverage(100, 200, 250); });
}

void CVelmoraDoc::OnTestOverDiscBlur()
{
    const core::SquareKernel disc = core::discKernel();
    edit::overlayTest(*this, [&](CQvImage& p) { p.ConvolveOver(disc.weights.data(), disc.size, disc.divisor); });
}

void CVelmoraDoc::OnTestNoise()
{
    CQvImage* picture = edit::pictureWith(*this, edit::Needs::Base);
    if (!picture)
        return;
    // The dialog is shown, but the noise is always the same fixed one.
    {
        const edit::DialogSpec how = edit::dialogOf<CAddNoiseDlg>();
        const std::unique_ptr<QDialog> dialog = how.create();
        edit::runDialog(*dialog, how);
    }
    edit::runFilter([&] { picture->AddNoiseRandom(255, 255, 0, 3, 3, 100); });
}

void CVelmoraDoc::OnTestLightenOver()
{
    CQvImage* picture = edit::pictureWith(*this, edit::Needs::OverAndBase);
    if (!picture)
        return;
    edit::runFilter([&] { picture->LightenOverWithBase(); });
}
