// Resources that name commands but that no code loads: menu 206 (the full editing menu
// under its popup "dummy") and tool bars 128, 183 and 203. Their commands are bound in the
// command maps all the same.
#include "resources/Ids.h"
#include "resources/Menus.h"

namespace res {
namespace {

using K = MenuItem::Kind;

// Builds a leaf item of kind Command with the given id and text and an empty child list. Every
// call in EditMenu passes a string literal as the text.
MenuItem cmd(int id, const char* text) { return {K::Command, id, text, {}}; }
// Builds a separator with id 0, null text and no children. Code walking the tree therefore has to
// check an item's kind before it reads the text.
MenuItem sep() { return {K::Separator, 0, nullptr, {}}; }
// Builds a submenu with id 0 and the given caption. The child vector is taken by value and moved
// into the item, so a brace list passed in is built once and handed over rather than copied again.
MenuItem popup(const char* text, std::vector<MenuItem> items) { return {K::Popup, 0, text, std::move(items)}; }

} // namespace

// Returns the whole editing menu tree as one static MenuDef. It is built on the first call and
// kept for the life of the program, so the reference stays valid and later calls rebuild nothing.
const MenuDef& EditMenu()
{
    // There is one top-level popup, captioned as it stands. Inside it come ten named submenus from
    // file to help, then one command, a separator and four capture test commands. The filter
    // submenu holds twenty-seven popups of its own, so some commands sit three popups deep. Items
    // appear in the order they are built here, so moving an entry moves its place in the tree.
    // Several captions end in a space, such as the fill command and the first blur items; code
    // that finds an item by its text must match that space. The capture test ids are separate from
    // the ID_CAPTURE_* ids in the edit popup.
    static const MenuDef m{IDR_EDIT_MENU, {
        popup("dummy", {
            popup("ﾌｧｲﾙ(&F)", {
                cmd(ID_FILE_SAVE_IMAGE_AS, "別名で保存"),
            }),
            popup("編集", {
                cmd(ID_EDIT_UNDO, "元に戻す"),
                cmd(ID_EDIT_REDO, "やり直す"),
                sep(),
                cmd(ID_EDIT_FILL, "塗りつぶし "),
                sep(),
                cmd(ID_EDIT_FLIP_HORIZONTAL, "水平方向に反転"),
                cmd(ID_EDIT_FLIP_VERTICAL, "垂直方向に反転"),
                cmd(ID_EDIT_FLIP_BOTH, "水平・垂直に反転"),
                cmd(ID_EDIT_ROTATE_CLOCKWISE, "時計回りに90度回転"),
                cmd(ID_EDIT_ROTATE_COUNTERCLOCKWISE, "反時計回りに90度回転"),
                cmd(ID_EDIT_ROTATE_180, "180度回転"),
                sep(),
                cmd(ID_EDIT_RESIZE, "拡大・縮小"),
                cmd(ID_EDIT_REDUCE_CLEAN, "綺麗に縮小"),
                sep(),
                cmd(ID_EDIT_HALF_FLIP_HORIZONTAL, "水平に半分を反転"),
                cmd(ID_EDIT_HALF_FLIP_VERTICAL, "垂直に半分を反転"),
                cmd(ID_EDIT_HALF_FLIP_BOTH, "水平・垂直に半分を反転"),
                sep(),
                cmd(ID_EDIT_TILE_WOVEN, "縮小画像（織り込む）"),
                cmd(ID_EDIT_TILE_TRANSLUCENT, "縮小画像（半透明）"),
                cmd(ID_EDIT_TILE_KALEIDOSCOPE, "縮小画像（万華鏡）"),
                sep(),
                cmd(ID_CAPTURE_START, "開始"),
                cmd(ID_CAPTURE_STOP, "停止"),
                cmd(ID_CAPTURE_PAUSE, "一時停止"),
                cmd(ID_CAPTURE_RANGE, "範囲"),
                cmd(ID_CAPTURE_SETTINGS, "設定"),
            }),
            popup("表示", {
                cmd(ID_VIEW_FULL_SCREEN, "全画面表示"),
                cmd(ID_VIEW_TOGGLE_REBAR, "ツールバー"),
                cmd(ID_VIEW_TOGGLE_BOTTOM_BAR, "ステータスバー"),
                cmd(ID_VIEW_TOGGLE_TILE_LIST_BAR, "履歴リスト"),
            }),
            popup("色補正", {
                cmd(ID_COLOR_HUE_SATURATION, "色相・彩度"),
                cmd(ID_COLOR_BALANCE, "カラーバランス"),
                cmd(ID_COLOR_HISTOGRAM, "ヒストグラム補正"),
                cmd(ID_COLOR_GAMMA, "ガンマ補正"),
                cmd(ID_COLOR_CONTRAST, "コントラスト"),
                cmd(ID_COLOR_BRIGHTNESS, "明るさ"),
                cmd(ID_COLOR_POSTERIZE, "ポスタリゼーション"),
                cmd(ID_COLOR_TWO_LEVEL, "二階調"),
                cmd(ID_COLOR_INVERT, "反転"),
                cmd(ID_COLOR_GRAYSCALE, "グレースケール"),
            }),
            popup("フィルタ", {
                popup("ぼかし", {
                    cmd(ID_FILTER_BLUR, "ぼかし "),
                    cmd(ID_FILTER_BLUR_MORE, "ぼかし強 "),
                    cmd(ID_FILTER_BLUR_FLOW, "流れるように "),
                    cmd(ID_FILTER_GAUSSIAN_BLUR, "ガウスぼかし"),
                    cmd(ID_FILTER_BLUR_HAZE, "もやをかける"),
                    cmd(ID_FILTER_BLUR_DULL, "くすませる"),
                }),
                popup("シャープ", {
                    cmd(ID_FILTER_SHARPEN, "シャープ "),
                    cmd(ID_FILTER_UNSHARP_MASK, "アンシャープマスク "),
                }),
                popup("ノイズ", {
                    cmd(ID_FILTER_ADD_NOISE, "ノイズを加える "),
                    cmd(ID_FILTER_REMOVE_NOISE, "ノイズを除去"),
                    cmd(ID_FILTER_NOISE_FULL_COLOR, "全面カラー"),
                    cmd(ID_FILTER_NOISE_FULL_GRAY, "全面グレー"),
                }),
                popup("明るさの", {
                    cmd(ID_FILTER_MAXIMUM, "明るさの最大値"),
                    cmd(ID_FILTER_MINIMUM, "明るさの最小値"),
                }),
                popup("エッジ", {
                    cmd(ID_FILTER_EDGE_BLACK_BASE, "黒ベース"),
                    cmd(ID_FILTER_EDGE_WHITE_BASE, "白ベース"),
                    cmd(ID_FILTER_EDGE_BY_SHADE, "濃淡で描く"),
                    cmd(ID_FILTER_EDGE_IN_COLOR, "指定色で描く"),
                    cmd(ID_FILTER_EDGE_IMAGE_COLOR, "カラーで描く"),
                }),
                popup("輪郭", {
                    cmd(ID_FILTER_OUTLINE_GLOW, "ほんのり光る"),
                }),
                popup("モザイク", {
                    cmd(ID_FILTER_CHOCOLATE_BAR, "板チョコ"),
                    cmd(ID_FILTER_CYLINDER, "円筒"),
                    cmd(ID_FILTER_CRYSTAL, "結晶"),
                    cmd(ID_FILTER_CIRCLE, "円形"),
                    cmd(ID_FILTER_BEAD, "ビーズ"),
                    cmd(ID_FILTER_TWILL, "斜め組織"),
                    cmd(ID_FILTER_WEAVE, "縦横組織"),
                    cmd(ID_FILTER_RANDOM_TRIANGLES, "ランダムな三角形"),
                    cmd(ID_FILTER_RANDOM_QUADRILATERALS, "ランダムな四角形"),
                    cmd(ID_FILTER_TRIANGLE_TILES, "正三角形"),
                    cmd(ID_FILTER_DIAMOND_TILES, "ひし形"),
                    cmd(ID_FILTER_HEXAGON_TILES, "正六角形"),
                    cmd(ID_FILTER_RANDOM_MOSAIC_HORIZONTAL, "ランダム（横）"),
                    cmd(ID_FILTER_RANDOM_MOSAIC_VERTICAL, "ランダム（縦）"),
                }),
                popup("ガラス", {
                    cmd(ID_FILTER_GLASS, "ガラス効果"),
                    cmd(ID_FILTER_PYRAMID, "四角錘"),
                    cmd(ID_FILTER_CUT_GLASS, "カットガラス（縦横）"),
                    cmd(ID_FILTER_CUT_GLASS_HORIZONTAL, "カットガラス（水平）"),
                    cmd(ID_FILTER_CUT_GLASS_VERTICAL, "カットガラス（垂直）"),
                    cmd(ID_FILTER_BLOCK_GLASS, "ブロックガラス"),
                }),
                popup("ブラインド", {
                    cmd(ID_FILTER_BLIND_VERTICAL, "縦方向"),
                    cmd(ID_FILTER_BLIND_HORIZONTAL, "横方向"),
                    cmd(ID_FILTER_BLIND_LEFT_DIAGONAL, "左斜め"),
                    cmd(ID_FILTER_BLIND_RIGHT_DIAGONAL, "右斜め"),
                    cmd(ID_FILTER_BLIND_CROSS, "縦横"),
                    cmd(ID_FILTER_BLIND_DOUBLE_DIAGONAL, "両斜め"),
                }),
                popup("変形", {
                    cmd(ID_FILTER_BUTTON, "ボタン"),
                    cmd(ID_FILTER_ROLL_HORIZONTAL, "ロール（水平）"),
                    cmd(ID_FILTER_ROLL_VERTICAL, "ロール（垂直）"),
                }),
                popup("パターン", {
                    cmd(ID_FILTER_DISC, "円板"),
                    cmd(ID_FILTER_DISC_PATTERNED, "柄入りの円板"),
                    cmd(ID_FILTER_SPHERE, "球"),
                    cmd(ID_FILTER_SPHERE_PATTERNED, "柄入りの球"),
                    cmd(ID_FILTER_HONEYCOMB, "蜂の巣"),
                    cmd(ID_FILTER_HONEYCOMB_PATTERNED, "柄入りの蜂の巣"),
                    cmd(ID_FILTER_RAISED_DISC, "丸く盛上げる"),
                }),
                popup("光の拡散", {
                    cmd(ID_FILTER_LIGHT_LINE, "ライン"),
                    cmd(ID_FILTER_LIGHT_CROSS, "クロス"),
                    cmd(ID_FILTER_LIGHT_SNOW, "スノー"),
                    cmd(ID_FILTER_LIGHT_CLOUD, "クラウド"),
                }),
                popup("光源を追加", {
                    cmd(ID_FILTER_LIGHT_SPHERE, "球体"),
                    cmd(ID_FILTER_CROSS_LASER, "クロスレーザー"),
                }),
                popup("質感", {
                    cmd(ID_FILTER_METAL_GRAY, "金属（グレー）"),
                    cmd(ID_FILTER_METAL_COLOR, "金属（カラー）"),
                    cmd(ID_FILTER_LIQUID_METAL_GRAY, "溶けた金属（グレー）"),
                    cmd(ID_FILTER_LIQUID_METAL_COLOR, "溶けた金属（カラー）"),
                    cmd(ID_FILTER_PEARL, "パール"),
                }),
                popup("アート", {
                    cmd(ID_FILTER_PAINTING, "絵画"),
                    cmd(ID_FILTER_JAPANESE_PAPER, "和紙"),
                    cmd(ID_FILTER_ILLUSTRATION, "イラスト"),
                    cmd(ID_FILTER_OIL_PAINTING, "油絵"),
                    cmd(ID_FILTER_SAND_PAINTING, "砂絵"),
                    cmd(ID_FILTER_SAND_PAINTING_MONO_WHITE, "砂絵（単一色・白ベース）"),
                    cmd(ID_FILTER_SAND_PAINTING_MONO_BLACK, "砂絵（単一色・黒ベース）"),
                }),
                popup("ライン", {
                    cmd(ID_FILTER_LINE_HORIZONTAL, "水平"),
                    cmd(ID_FILTER_LINE_VERTICAL, "垂直"),
                }),
                popup("スプレー", {
                    cmd(ID_FILTER_SPRAY_UNIFORM, "均等"),
                    cmd(ID_FILTER_SPRAY_HORIZONTAL, "水平"),
                    cmd(ID_FILTER_SPRAY_VERTICAL, "垂直"),
                    cmd(ID_FILTER_SPRAY_RISING, "右上がり"),
                    cmd(ID_FILTER_SPRAY_FALLING, "左上がり"),
                    cmd(ID_FILTER_SPRAY_ANGLE, "任意の角度"),
                    cmd(ID_FILTER_SPRAY_MOVING, "移動"),
                    cmd(ID_FILTER_SPRAY_OUTLINE, "輪郭"),
                    cmd(ID_FILTER_SPRAY_WHITE, "白く"),
                }),
                popup("パイル", {
                    cmd(ID_FILTER_PILE_LEFT_TO_RIGHT, "左から右へ"),
                    cmd(ID_FILTER_PILE_RIGHT_TO_LEFT, "右から左へ"),
                    cmd(ID_FILTER_PILE_TOP_TO_BOTTOM, "上から下へ"),
                    cmd(ID_FILTER_PILE_BOTTOM_TO_TOP, "下から上へ"),
                }),
                popup("ランダムタイル", {
                    cmd(ID_FILTER_RANDOM_TILE_LEFT_TO_RIGHT, "左から右へ"),
                    cmd(ID_FILTER_RANDOM_TILE_RIGHT_TO_LEFT, "右から左へ"),
                    cmd(ID_FILTER_RANDOM_TILE_TOP_TO_BOTTOM, "上から下へ"),
                    cmd(ID_FILTER_RANDOM_TILE_BOTTOM_TO_TOP, "下から上へ"),
                }),
                popup("明るさパイル", {
                    cmd(ID_FILTER_BRIGHTNESS_PILE_LEFT_TO_RIGHT, "左から右へ"),
                    cmd(ID_FILTER_BRIGHTNESS_PILE_RIGHT_TO_LEFT, "右から左へ"),
                    cmd(ID_FILTER_BRIGHTNESS_PILE_TOP_TO_BOTTOM, "上から下へ"),
                    cmd(ID_FILTER_BRIGHTNESS_PILE_BOTTOM_TO_TOP, "下から上へ"),
                }),
                popup("カラーの印刷物", {
                    cmd(ID_FILTER_PRINT_COLOR_ORDERED, "組織的"),
                    cmd(ID_FILTER_PRINT_COLOR_DIFFUSION, "誤差拡散"),
                    cmd(ID_FILTER_PRINT_COLOR_THREE_LEVEL, "３値化"),
                }),
                popup("モノクロの印刷物", {
                    cmd(ID_FILTER_PRINT_MONO_ORDERED, "組織的"),
                    cmd(ID_FILTER_PRINT_MONO_DIFFUSION, "誤差拡散"),
                    cmd(ID_FILTER_PRINT_MONO_THREE_LEVEL, "３値化"),
                }),
                popup("単一色の印刷物", {
                    cmd(ID_FILTER_PRINT_ONE_INK_ORDERED, "組織的"),
                    cmd(ID_FILTER_PRINT_ONE_INK_DIFFUSION, "誤差拡散"),
                    cmd(ID_FILTER_PRINT_ONE_INK_THREE_LEVEL, "３値化"),
                }),
                popup("２色の印刷物", {
                    cmd(ID_FILTER_PRINT_TWO_INK_ORDERED, "組織的"),
                    cmd(ID_FILTER_PRINT_TWO_INK_DIFFUSION, "誤差拡散"),
                    cmd(ID_FILTER_PRINT_TWO_INK_THREE_LEVEL, "３値化"),
                }),
                popup("カラーフィルタ", {
                    cmd(ID_FILTER_TWO_COLORS, "２色指定"),
                    cmd(ID_FILTER_SINGLE_HUE, "単一色相"),
                    cmd(ID_FILTER_STRIPE_HORIZONTAL, "ストライプ（水平）"),
                    cmd(ID_FILTER_STRIPE_VERTICAL, "ストライプ（垂直）"),
                    cmd(ID_FILTER_STRIPE_HIGH, "高濃度"),
                    cmd(ID_FILTER_STRIPE_MEDIUM, "中濃度"),
                    cmd(ID_FILTER_STRIPE_LOW, "低濃度"),
                }),
                popup("色相グラデーション", {
                    cmd(ID_FILTER_HUE_GRADIENT_HORIZONTAL, "水平"),
                    cmd(ID_FILTER_HUE_GRADIENT_VERTICAL, "垂直"),
                    cmd(ID_FILTER_HUE_GRADIENT_LEFT_DIAGONAL, "左斜め"),
                    cmd(ID_FILTER_HUE_GRADIENT_RIGHT_DIAGONAL, "右斜め"),
                    cmd(ID_FILTER_HUE_GRADIENT_CONCENTRIC, "同心円"),
                    cmd(ID_FILTER_HUE_GRADIENT_ROTATION, "回転"),
                    cmd(ID_FILTER_HUE_GRADIENT_HEXAGON, "正六角形回転"),
                }),
                popup("その他", {
                    cmd(ID_FILTER_CUSTOM, "カスタムフィルタ "),
                    cmd(ID_FILTER_SHAKE, "ぶれ"),
                    cmd(ID_FILTER_PICTURE_FRAME, "額縁"),
                }),
            }),
            popup("グラデーション", {
                popup("グラデーション", {
                    cmd(ID_GRADATION_LEFT_TO_RIGHT, "左から右へ"),
                    cmd(ID_GRADATION_TOP_TO_BOTTOM, "上から下へ"),
                    cmd(ID_GRADATION_CENTER_TO_SIDES, "中心から左右へ"),
                    cmd(ID_GRADATION_CENTER_TO_TOP_BOTTOM, "中心から上下へ"),
                    cmd(ID_GRADATION_CENTER_TO_RIM, "中心から円周へ"),
                    cmd(ID_GRADATION_CENTER_TO_ALL_SIDES, "中心から上下左右へ"),
                    cmd(ID_GRADATION_CIRCLE_BOTTOM_RIGHT, "右下中心の円"),
                    cmd(ID_GRADATION_CIRCLE_TOP_RIGHT, "右上中心の円"),
                    cmd(ID_GRADATION_CIRCLE_BOTTOM_LEFT, "左下中心の円"),
                    cmd(ID_GRADATION_CIRCLE_TOP_LEFT, "左上中心の円"),
                    cmd(ID_GRADATION_FROM_BOTTOM_RIGHT, "右下から上と左へ"),
                    cmd(ID_GRADATION_FROM_TOP_RIGHT, "右上から下と左へ"),
                    cmd(ID_GRADATION_FROM_BOTTOM_LEFT, "左下から上と右へ"),
                    cmd(ID_GRADATION_FROM_TOP_LEFT, "左上から下と右へ"),
                }),
                popup("フェードアウト", {
                    cmd(ID_FADE_RIGHT, "右へ"),
                    cmd(ID_FADE_LEFT, "左へ"),
                    cmd(ID_FADE_UP, "上へ"),
                    cmd(ID_FADE_DOWN, "下へ"),
                    cmd(ID_FADE_RIM, "円周へ"),
                }),
            }),
            popup("合成", {
                cmd(ID_COMPOSITE_MODE, "合成モード"),
                cmd(ID_COMPOSITE_RESET_VIEW, "初期表示に戻す"),
                sep(),
                cmd(ID_DRAW_RAMP_HORIZONTAL, "水平"),
                cmd(ID_DRAW_RAMP_VERTICAL, "垂直"),
                cmd(ID_DRAW_RAMP_LINE, "斜め"),
            }),
            popup("輪郭", {
                cmd(ID_OUTLINE_DRAW, "輪郭を描く"),
                cmd(ID_OUTLINE_COLOR_INK, "カラーインク"),
                cmd(ID_OUTLINE_INK_WASH, "水墨画"),
                cmd(ID_OUTLINE_BLACK_INK, "黒インク"),
            }),
            popup("スケッチ", {
                cmd(ID_SKETCH_TRACE, "トレース"),
                cmd(ID_SKETCH_COLORED_PENCIL, "色鉛筆"),
                cmd(ID_SKETCH_PENCIL, "鉛筆"),
                cmd(ID_SKETCH_PEN, "ペン"),
                cmd(ID_SKETCH_PASTEL, "パステル画"),
                cmd(ID_SKETCH_CHARCOAL, "木炭画"),
                cmd(ID_SKETCH_CONTE, "コンテ画"),
            }),
            popup("ヘルプ", {
                cmd(ID_HELP_MANUAL, "操作マニュアル"),
            }),
            cmd(ID_COMPOSITE_DUMMY, "ダミー"),
            sep(),
            cmd(ID_CAPTURE_TEST_PAUSE, "一時停止"),
            cmd(ID_CAPTURE_TEST_STOP, "停止"),
            cmd(ID_CAPTURE_TEST_WORK_FOLDER, "作業用フォルダーの設定"),
            cmd(ID_CAPTURE_TEST_START, "コマドリ開始"),
        }),
    }};
    // Because m is const and static, the menu can only be changed in the initializer above;
    // nothing can edit the tree at run time.
    return m;
}

// Looks up a tool bar by resource id and returns a pointer to its static definition, or nullptr
// for any id not listed below. Every caller therefore has to test the result before use.
const ToolBarDef* FindToolBar(int id)
{
    // Tool bar 128 names no command of its own; its buttons are not recorded.
    static const ToolBarDef toolBar128{IDR_TOOLBAR_128, 16, 15, {}};
    // Holds four commands in button order. ID_HELP_AUTHOR_HOME is the only one that appears in no
    // item of EditMenu, whose help submenu lists only ID_HELP_MANUAL. The two numbers after the id
    // are the same for all three bars here.
    static const ToolBarDef toolBar183{IDR_TOOLBAR_183, 16, 15, {
        ID_FILE_SAVE_IMAGE_AS, ID_EDIT_UNDO, ID_EDIT_REDO, ID_HELP_AUTHOR_HOME,
    }};
    // Lists the five capture commands in the exact reverse of their order in the editing submenu:
    // settings, range, pause, stop, start, against start, stop, pause, range, settings. Reordering
    // one list does not reorder the other.
    static const ToolBarDef toolBar203{IDR_TOOLBAR_203, 16, 15, {
        ID_CAPTURE_SETTINGS, ID_CAPTURE_RANGE, ID_CAPTURE_PAUSE, ID_CAPTURE_STOP, ID_CAPTURE_START,
    }};
    // All three local bars are built the first time this function runs, whatever id is asked for,
    // and the switch then only picks an address. These pointers stay valid for the rest of the
    // program.
    switch (id) {
    // The main tool bar comes from MainToolBar(). The address of the reference it returns is
    // passed on as is, so its lifetime is that object's.
    case IDR_MAIN_TOOLBAR: return &MainToolBar();
    // Bar 128 is found like the others, but its command list is empty, so a caller that walks its
    // buttons gets none.
    case IDR_TOOLBAR_128: return &toolBar128;
    // Bar 183 is the four-command bar defined above.
    case IDR_TOOLBAR_183: return &toolBar183;
    // Bar 203 is the five-command capture bar defined above.
    case IDR_TOOLBAR_203: return &toolBar203;
    // Any other id, including 0 and negative ones, lands here. Only these four case labels are
    // matched, so a new tool bar needs its own case to be found.
    default: return nullptr;
    }
}

} // namespace res
