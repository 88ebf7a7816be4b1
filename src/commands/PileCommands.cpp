// The pile, random-tile and brightness-pile commands: the pile dialog in the command's
// mode, then one pile method over the whole picture. The gloss option picks the method of
// the pair and the sign of the ramp, so that with gloss every run brightens in the
// direction the menu names and without it darkens against it. Piles and brightness piles
// take the step from the second slider and cut every line on its own; random tiles take
// the step from the third slider and the band thickness from the second.
#include "commands/EditCommand.h"
#include "dialogs/effects/PileDlg.h"
#include "image/QvImage.h"
#include "resources/Ids.h"

namespace edit {
namespace {

using Method = void (CQvImage::*)(int, double, int, int);

struct PileRow {
    int id;
    const char* menuText;
    const char* label;
    int mode;
    Method noGloss;
    Method gloss;
    bool widthPlusHeight;   // progress range 0 .. width + height instead of 2 × height
};

EditCommand commandOf(const PileRow& p)
{
    const bool tiles = p.mode >= 4 && p.mode <= 7;
    EditCommand row{.id = p.id,
                    .menuText = p.menuText,
                    .label = p.label,
                    .dialog = dialogOf<CPileDlg>(p.mode),
                    .run =
                        [p, tiles](StepContext& s) {
                            const CPileDlg& d = s.dialogAs<CPileDlg>();
                            const double step = double(tiles ? d.thickness : d.lightDark) * 0.1;
                            const int band = tiles ? d.lightDark : 1;
                            if (d.gloss != 0)
                                (s.image.*p.noGloss)(d.length, step, band, 0);
                            else
                                (s.image.*p.gloss)(d.length, step, band, 1);
                        },
                    .variant = Variant::DialogAfterRepaint};
    if (p.widthPlusHeight)
        row.progressHigh = [](const StepContext& s) { return s.image.width + s.image.height; };
    return row;
}

} // namespace

std::vector<EditCommand> PileCommands()
{
    using Q = CQvImage;
    const PileRow rows[] = {
        {res::ID_FILTER_PILE_LEFT_TO_RIGHT, "左から右へ", "パイル（左から右へ）", 0, &Q::PileRowsRampToStart,
         &Q::PileRowsRampToEnd, false},
        {res::ID_FILTER_PILE_RIGHT_TO_LEFT, "右から左へ", "パイル（右から左へ）", 1, &Q::PileRowsRampToEnd,
         &Q::PileRowsRampToStart, false},
        {res::ID_FILTER_PILE_TOP_TO_BOTTOM, "上から下へ", "パイル（上から下へ）", 2, &Q::PileColumnsRampToEnd,
         &Q::PileColumnsRampToStart, true},
        {res::ID_FILTER_PILE_BOTTOM_TO_TOP, "下から上へ", "パイル（下から上へ）", 3, &Q::PileColumnsRampToStart,
         &Q::PileColumnsRampToEnd, true},
        {res::ID_FILTER_RANDOM_TILE_LEFT_TO_RIGHT, "左から右へ", "ランダムタイル（左から右へ）", 4,
         &Q::PileRowsRampToStart, &Q::PileRowsRampToEnd, false},
        {res::ID_FILTER_RANDOM_TILE_RIGHT_TO_LEFT, "右から左へ", "ランダムタイル（右から左へ）", 5,
         &Q::PileRowsRampToEnd, &Q::PileRowsRampToStart, false},
        {res::ID_FILTER_RANDOM_TILE_TOP_TO_BOTTOM, "上から下へ", "ランダムタイル（上から下へ）", 6,
         &Q::PileColumnsRampToEnd, &Q::PileColumnsRampToStart, true},
        {res::ID_FILTER_RANDOM_TILE_BOTTOM_TO_TOP, "下から上へ", "ランダムタイル（下から上へ）", 7,
         &Q::PileColumnsRampToStart, &Q::PileColumnsRampToEnd, true},
        {res::ID_FILTER_BRIGHTNESS_PILE_LEFT_TO_RIGHT, "左から右へ", "明るさパイル（左から右へ）", 8,
         &Q::BrightnessPileRowsRampToStart, &Q::BrightnessPileRowsRampToEnd, false},
        {res::ID_FILTER_BRIGHTNESS_PILE_RIGHT_TO_LEFT, "右から左へ", "明るさパイル（右から左へ）", 9,
         &Q::BrightnessPileRowsRampToEnd, &Q::BrightnessPileRowsRampToStart, false},
        {res::ID_FILTER_BRIGHTNESS_PILE_TOP_TO_BOTTOM, "上から下へ", "明るさパイル（上から下へ）", 10,
         &Q::BrightnessPileColumnsRampToEnd, &Q::BrightnessPileColumnsRampToStart, true},
        {res::ID_FILTER_BRIGHTNESS_PILE_BOTTOM_TO_TOP, "下から上へ", "明るさパイル（下から上へ）", 11,
         &Q::BrightnessPileColumnsRampToStart, &Q::BrightnessPileColumnsRampToEnd, true},
    };
    std::vector<EditCommand> table;
    for (const PileRow& p : rows)
        table.push_back(commandOf(p));
    return table;
}

} // namespace edit
