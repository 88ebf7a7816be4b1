#pragma once
// Numeric ids of commands, controls, dialog templates, menus and strings.
// Each area keeps its ids in its own block.

namespace res {

// ----- strings
inline constexpr int IDS_APP_TITLE = 57344;          // "Kuorin"
inline constexpr int IDS_TEMP_FILE_PREFIX = 61451;   // "kvq_temp_"
inline constexpr int IDS_REGISTRY_KEY = 61460;       // "Tessvale"

// ----- commands of the menus, tool bars and accelerators (main frame resources)
// framework commands
inline constexpr int ID_FILE_NEW = 57600;
inline constexpr int ID_FILE_OPEN = 57601;
inline constexpr int ID_FILE_SAVE = 57603;
inline constexpr int ID_FILE_PRINT_SETUP = 57606;
inline constexpr int ID_FILE_PRINT = 57607;
inline constexpr int ID_FILE_PRINT_DIRECT = 57608;
inline constexpr int ID_FILE_PRINT_PREVIEW = 57609;
inline constexpr int ID_APP_ABOUT = 57664;
inline constexpr int ID_APP_EXIT = 57665;
// mosaic workflow (menu 128, tool bar 213, popups 170 and 207)
inline constexpr int ID_MOSAIC_OPEN_BACKGROUND = 32899;     // "背景画像を開く..."
inline constexpr int ID_MOSAIC_SETTINGS = 33094;            // "設定..."
inline constexpr int ID_MOSAICVIEW_FIT = 33095;             // "画面にフィット" (popup 207)
inline constexpr int ID_MOSAICVIEW_ACTUAL_SIZE = 33096;     // "等倍で表示" (popup 207)
inline constexpr int ID_MOSAIC_CREATE_HQ = 33097;           // "作成（高画質モード）"
inline constexpr int ID_TILE_ADD_FOLDER = 33099;            // "コマ画像リストにフォルダを追加"
inline constexpr int ID_TILE_CLEAR_LIST = 33100;            // "コマ画像リストのクリア"
inline constexpr int ID_MOSAIC_BACK = 33101;                // "戻る"
inline constexpr int ID_MOSAIC_FORWARD = 33102;             // "進む"
inline constexpr int ID_MOSAIC_SAVE = 33103;                // "フォトモザイクを保存..."
inline constexpr int ID_TILE_SAVE_CORRECTED = 33112;        // "コマ画像を補正して保存..."
inline constexpr int ID_TILE_AUTOSAVE_ALL = 33116;          // "全コマを補正して自動保存..."
inline constexpr int ID_TILE_AUTOSAVE_ROW = 33117;          // "一行ごとに補正して自動保存..."
inline constexpr int ID_MOSAIC_VIEW_HQ = 33124;             // "観賞（高画質モード）..."
inline constexpr int ID_TILE_AUTOSAVE_RANGE = 33125;        // "指定範囲を補正して自動保存..."
inline constexpr int ID_EXPORT_TILE_NAME_GRID = 33126;      // "ファイル名を配置位置に保存"
inline constexpr int ID_EXPORT_TILE_POSITIONS = 33127;      // "横位置、縦位置、ファイル名を保存"
inline constexpr int ID_MOSAIC_CREATE_FAST = 33128;         // "作成（高速モード）"
inline constexpr int ID_MOSAIC_VIEW_FAST = 33129;           // "観賞（高速モード）..."
inline constexpr int ID_EXPORT_PIXELS = 33133;              // "フルカラー"
inline constexpr int ID_EXPORT_PIXELS_RED = 33134;          // "レッド"
inline constexpr int ID_EXPORT_PIXELS_GREEN = 33135;        // "グリーン"
inline constexpr int ID_EXPORT_PIXELS_BLUE = 33136;         // "ブルー"
// main view (popup 170)
inline constexpr int ID_VIEW_FIT = 32880;                   // "画面にフィット"
inline constexpr int ID_VIEW_ACTUAL_SIZE = 32881;           // "等倍で表示"
// help and web pages
inline constexpr int ID_HELP_MANUAL = 32904;                // "操作マニュアル" (menu 206)
inline constexpr int ID_HELP_AUTHOR_HOME = 33070;           // "作者のHP" (tool bar 183)
inline constexpr int ID_HELP_HOW_TO_USE = 33072;            // "使い方"
inline constexpr int ID_HELP_VIDEO_EXPLANATION = 33122;     // "YouTube動画で解説"
inline constexpr int ID_HELP_FAQ = 33130;                   // "よくある質問"
inline constexpr int ID_HELP_CONTACT = 33131;               // "お問い合わせ"
// main frame: drawing tools of the mask mouse tools, bars, full screen
inline constexpr int ID_DRAW_RAMP_HORIZONTAL = 32826;       // drawingTool 1
inline constexpr int ID_DRAW_RAMP_VERTICAL = 32827;         // drawingTool 2
inline constexpr int ID_DRAW_RAMP_LINE = 32828;             // drawingTool 3
inline constexpr int ID_DRAW_RAMP_RADIAL = 32829;           // drawingTool 4
inline constexpr int ID_DRAW_MASK_ELLIPSE = 32888;          // drawingTool 6
inline constexpr int ID_DRAW_MASK_RECT = 32889;             // drawingTool 5
inline constexpr int ID_DRAW_COMBINE_RECT = 32891;          // drawingTool 8
inline constexpr int ID_DRAW_COMBINE_ELLIPSE = 32892;       // drawingTool 9
inline constexpr int ID_DRAW_COMBINE_RADIAL = 32894;        // drawingTool 7
inline constexpr int ID_FRAME_NOOP_32775 = 32775;           // bound to a handler that does nothing
inline constexpr int ID_FRAME_NOOP_32825 = 32825;
inline constexpr int ID_FRAME_NOOP_32846 = 32846;
inline constexpr int ID_FRAME_NOOP_32890 = 32890;
inline constexpr int ID_VIEW_FULL_SCREEN = 32976;           // "全画面表示"
inline constexpr int ID_VIEW_TOGGLE_REBAR = 32977;          // "ツールバー"
inline constexpr int ID_VIEW_TOGGLE_BOTTOM_BAR = 32978;     // "ステータスバー"
inline constexpr int ID_VIEW_TOGGLE_TILE_LIST_BAR = 32979;  // "履歴リスト"

// ----- main view: display modes (no resource offers them) and commands bound to a
// handler that does nothing
inline constexpr int ID_DISPLAY_COMPOSITE = 32787;          // displayMode 4
inline constexpr int ID_DISPLAY_OVERLAY = 32788;            // displayMode 2
inline constexpr int ID_DISPLAY_MASK = 32789;               // displayMode 3
inline constexpr int ID_DISPLAY_BASE = 32790;               // displayMode 1
inline constexpr int ID_VIEW_NOOP_32816 = 32816;
inline constexpr int ID_VIEW_NOOP_32845 = 32845;
inline constexpr int ID_VIEW_NOOP_32847 = 32847;
inline constexpr int ID_VIEW_NOOP_32848 = 32848;
inline constexpr int ID_VIEW_NOOP_32852 = 32852;
inline constexpr int ID_VIEW_NOOP_32882 = 32882;
inline constexpr int ID_VIEW_NOOP_32883 = 32883;

// ----- main frame resources: menus, tool bars, dialog bars and their controls
inline constexpr int IDR_MAINFRAME = 128;                   // menu, accelerators, icon, string
inline constexpr int IDR_VIEW_POPUP = 170;                  // context menu of the main view
inline constexpr int IDR_EDIT_MENU = 206;                   // full editing menu, never loaded
inline constexpr int IDR_MOSAICVIEW_POPUP = 207;            // context menu of the mosaic viewer
inline constexpr int IDR_MAIN_TOOLBAR = 213;
inline constexpr int IDR_TOOLBAR_128 = 128;                 // never loaded
inline constexpr int IDR_TOOLBAR_183 = 183;                 // never loaded
inline constexpr int IDR_TOOLBAR_203 = 203;                 // never loaded
inline constexpr int IDD_BOTTOM_BAR = 128;
inline constexpr int IDD_TILE_LIST_BAR = 163;
inline constexpr int IDC_STATUS_TEXT = 1048;
inline constexpr int IDC_CELL_NAME = 1063;
inline constexpr int IDC_PROGRESS = 1186;
inline constexpr int IDC_TILE_LIST = 1199;

// ----- mosaic settings dialog (template 209)
inline constexpr int IDD_MOSAIC_SETTINGS = 209;
inline constexpr int IDC_MS_BACKGROUND_WIDTH = 1055;
inline constexpr int IDC_MS_BACKGROUND_HEIGHT = 1056;
inline constexpr int IDC_MS_MOSAIC_WIDTH = 1057;
inline constexpr int IDC_MS_MOSAIC_HEIGHT = 1058;
inline constexpr int IDC_MS_TILE_PICTURE_WIDTH = 1059;
inline constexpr int IDC_MS_TILE_PICTURE_HEIGHT = 1060;
inline constexpr int IDC_MS_CELL_WIDTH = 1061;
inline constexpr int IDC_MS_CELL_HEIGHT = 1062;
inline constexpr int IDC_MS_USABLE_TILES = 1063;
inline constexpr int IDC_MS_TOTAL_COUNT = 1064;
inline constexpr int IDC_MS_USE_LIMIT = 1065;
inline constexpr int IDC_MS_COLUMN_COUNT = 1066;
inline constexpr int IDC_MS_ROW_COUNT = 1067;
inline constexpr int IDC_MS_WEIGHT_BLUE = 1071;
inline constexpr int IDC_MS_SELECT_DOT = 1072;
inline constexpr int IDC_MS_SELECT_OPTIMAL = 1194;
inline constexpr int IDC_MS_SELECT_LIMITED = 1195;
inline constexpr int IDC_MS_HIDDEN_LIST = 1199;
inline constexpr int IDC_MS_KEEP_MOSAIC_ASPECT = 1247;
inline constexpr int IDC_MS_KEEP_CELL_ASPECT = 1248;
inline constexpr int IDC_MS_CORRECT_TILES = 1249;
inline constexpr int IDC_MS_CORRECT_BACKGROUND = 1250;
inline constexpr int IDC_MS_TILE_CORRECTION = 1251;
inline constexpr int IDC_MS_BACKGROUND_CORRECTION = 1252;
inline constexpr int IDC_MS_SCATTER1 = 1253;
inline constexpr int IDC_MS_WEIGHT_RED = 1254;
inline constexpr int IDC_MS_WEIGHT_GREEN = 1255;
inline constexpr int IDC_MS_TILE_CORRECTION_VALUE = 1256;
inline constexpr int IDC_MS_BACKGROUND_CORRECTION_VALUE = 1257;
inline constexpr int IDC_MS_SCATTER1_VALUE = 1258;
inline constexpr int IDC_MS_WEIGHT_RED_VALUE = 1259;
inline constexpr int IDC_MS_WEIGHT_GREEN_VALUE = 1260;
inline constexpr int IDC_MS_WEIGHT_BLUE_VALUE = 1261;
inline constexpr int IDC_MS_BLEND = 1262;
inline constexpr int IDC_MS_BLEND_PERCENT = 1263;
inline constexpr int IDC_MS_BLEND_PERCENT_VALUE = 1264;
inline constexpr int IDC_MS_SAVE = 1265;
inline constexpr int IDC_MS_LOAD = 1266;
inline constexpr int IDC_MS_RESET = 1267;
inline constexpr int IDC_MS_METHOD_RGB = 1268;
inline constexpr int IDC_MS_METHOD_HSV = 1269;
inline constexpr int IDC_MS_WEIGHT_RED_LABEL = 1270;
inline constexpr int IDC_MS_WEIGHT_GREEN_LABEL = 1271;
inline constexpr int IDC_MS_WEIGHT_BLUE_LABEL = 1272;
inline constexpr int IDC_MS_SHAPE = 1273;
inline constexpr int IDC_MS_SHAPE_VALUE = 1274;
inline constexpr int IDC_MS_SCATTER2 = 1275;
inline constexpr int IDC_MS_SCATTER2_VALUE = 1276;
inline constexpr int IDC_MS_USE_LIMIT_LABEL = 1277;
inline constexpr int IDC_MS_DIFFUSION_STRENGTH = 1278;
inline constexpr int IDC_MS_DIFFUSION_STRENGTH_VALUE = 1279;
inline constexpr int IDC_MS_PATTERN0 = 1280;
inline constexpr int IDC_MS_PATTERN1 = 1281;
inline constexpr int IDC_MS_PATTERN2 = 1284;
inline constexpr int IDC_MS_PATTERN4 = 1285;
inline constexpr int IDC_MS_COEF_RIGHT = 1286;
inline constexpr int IDC_MS_COEF_BELOW_RIGHT = 1287;
inline constexpr int IDC_MS_COEF_BELOW = 1288;
inline constexpr int IDC_MS_COEF_BELOW_LEFT = 1289;
inline constexpr int IDC_MS_COEF_CENTRE = 1290;
inline constexpr int IDC_MS_PATTERN3 = 1291;

// ----- application, About box, document and help pages
inline constexpr int ID_HELP_AUTHOR_PAGE = 32949;           // asks, then opens the home page (no resource)
inline constexpr int ID_HELP_VIDEO_PAGE = 33118;            // the photo-mosaic explanation page (no resource)
inline constexpr int IDD_ABOUTBOX = 100;
inline constexpr int IDD_FILL = 132;
inline constexpr int IDS_DOC_TEMPLATE = 128;                // document type description
inline constexpr int IDS_MANUAL_FILE = 61463;               // "\manual\index.html"
inline constexpr int IDS_VIDEO_EXPLANATION_PAGE = 61464;
inline constexpr int IDS_HOW_TO_USE_FILE = 61466;           // "\Tukaikata\Tukaikata.htm"
inline constexpr int IDS_FAQ_PAGE = 61467;
inline constexpr int IDS_CONTACT_PAGE = 61468;

} // namespace res
