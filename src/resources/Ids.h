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
inline constexpr int ID_TILE_ADD_FILE = 33098;              // one tile picture (no menu or tool-bar entry)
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
// editing, composite, capture and view commands named by menu 206 and tool bars 183 and 203
inline constexpr int ID_COLOR_HUE_SATURATION = 32803;
inline constexpr int ID_COLOR_BALANCE = 32805;
inline constexpr int ID_EDIT_FILL = 32807;
inline constexpr int ID_FILTER_BLUR = 32809;
inline constexpr int ID_FILTER_SHARPEN = 32818;
inline constexpr int ID_FILTER_UNSHARP_MASK = 32819;
inline constexpr int ID_FILTER_CUSTOM = 32820;
inline constexpr int ID_FILTER_BLUR_MORE = 32822;
inline constexpr int ID_FILTER_BLUR_FLOW = 32823;
inline constexpr int ID_COLOR_HISTOGRAM = 32830;
inline constexpr int ID_COLOR_GAMMA = 32831;
inline constexpr int ID_COLOR_INVERT = 32832;
inline constexpr int ID_COLOR_GRAYSCALE = 32833;
inline constexpr int ID_COLOR_CONTRAST = 32834;
inline constexpr int ID_COLOR_BRIGHTNESS = 32835;
inline constexpr int ID_COLOR_POSTERIZE = 32836;
inline constexpr int ID_COLOR_TWO_LEVEL = 32837;
inline constexpr int ID_FILTER_ADD_NOISE = 32842;
inline constexpr int ID_FILTER_REMOVE_NOISE = 32844;
inline constexpr int ID_FILTER_SHAKE = 32853;
inline constexpr int ID_FILTER_MAXIMUM = 32855;
inline constexpr int ID_FILTER_MINIMUM = 32856;
inline constexpr int ID_FILTER_CHOCOLATE_BAR = 32858;
inline constexpr int ID_FILTER_BEAD = 32859;
inline constexpr int ID_FILTER_CIRCLE = 32860;
inline constexpr int ID_FILTER_CYLINDER = 32861;
inline constexpr int ID_FILTER_CRYSTAL = 32862;
inline constexpr int ID_FILTER_TWILL = 32863;
inline constexpr int ID_FILTER_WEAVE = 32864;
inline constexpr int ID_FILTER_PAINTING = 32866;
inline constexpr int ID_FILTER_GLASS = 32867;
inline constexpr int ID_FILTER_LIGHT_LINE = 32868;
inline constexpr int ID_FILTER_LIGHT_CROSS = 32869;
inline constexpr int ID_FILTER_LIGHT_SNOW = 32870;
inline constexpr int ID_FILTER_LIGHT_CLOUD = 32871;
inline constexpr int ID_FILTER_PYRAMID = 32872;
inline constexpr int ID_EDIT_FLIP_VERTICAL = 32873;
inline constexpr int ID_EDIT_FLIP_HORIZONTAL = 32874;
inline constexpr int ID_EDIT_FLIP_BOTH = 32875;
inline constexpr int ID_OUTLINE_DRAW = 32879;
inline constexpr int ID_EDIT_UNDO = 32884;
inline constexpr int ID_EDIT_REDO = 32885;
inline constexpr int ID_COMPOSITE_MODE = 32886;
inline constexpr int ID_COMPOSITE_RESET_VIEW = 32898;
inline constexpr int ID_FILE_SAVE_IMAGE_AS = 32900;
inline constexpr int ID_FILTER_LIGHT_SPHERE = 32909;
inline constexpr int ID_FILTER_CROSS_LASER = 32910;
inline constexpr int ID_FILTER_SPRAY_UNIFORM = 32911;
inline constexpr int ID_FILTER_CUT_GLASS = 32912;
inline constexpr int ID_FILTER_BLOCK_GLASS = 32913;
inline constexpr int ID_FILTER_METAL_GRAY = 32914;
inline constexpr int ID_FILTER_LIQUID_METAL_GRAY = 32917;
inline constexpr int ID_FILTER_LIQUID_METAL_COLOR = 32918;
inline constexpr int ID_FILTER_ILLUSTRATION = 32919;
inline constexpr int ID_OUTLINE_COLOR_INK = 32920;
inline constexpr int ID_OUTLINE_INK_WASH = 32921;
inline constexpr int ID_FILTER_METAL_COLOR = 32922;
inline constexpr int ID_OUTLINE_BLACK_INK = 32923;
inline constexpr int ID_FILTER_PRINT_MONO_ORDERED = 32924;
inline constexpr int ID_FILTER_PRINT_COLOR_ORDERED = 32925;
inline constexpr int ID_FILTER_PRINT_MONO_DIFFUSION = 32926;
inline constexpr int ID_FILTER_PRINT_COLOR_DIFFUSION = 32927;
inline constexpr int ID_FILTER_PRINT_COLOR_THREE_LEVEL = 32928;
inline constexpr int ID_FILTER_PRINT_MONO_THREE_LEVEL = 32929;
inline constexpr int ID_FILTER_BLIND_VERTICAL = 32930;
inline constexpr int ID_FILTER_BLIND_HORIZONTAL = 32931;
inline constexpr int ID_FILTER_BLIND_LEFT_DIAGONAL = 32932;
inline constexpr int ID_FILTER_BLIND_RIGHT_DIAGONAL = 32933;
inline constexpr int ID_FILTER_BUTTON = 32934;
inline constexpr int ID_FILTER_PICTURE_FRAME = 32935;
inline constexpr int ID_FILTER_JAPANESE_PAPER = 32936;
inline constexpr int ID_FILTER_BLIND_CROSS = 32937;
inline constexpr int ID_FILTER_BLIND_DOUBLE_DIAGONAL = 32938;
inline constexpr int ID_FILTER_RANDOM_TRIANGLES = 32940;
inline constexpr int ID_FILTER_RANDOM_QUADRILATERALS = 32941;
inline constexpr int ID_SKETCH_TRACE = 32942;
inline constexpr int ID_SKETCH_COLORED_PENCIL = 32943;
inline constexpr int ID_SKETCH_PENCIL = 32944;
inline constexpr int ID_SKETCH_PEN = 32945;
inline constexpr int ID_SKETCH_PASTEL = 32946;
inline constexpr int ID_SKETCH_CHARCOAL = 32947;
inline constexpr int ID_SKETCH_CONTE = 32948;
inline constexpr int ID_FILTER_TRIANGLE_TILES = 32957;
inline constexpr int ID_FILTER_DIAMOND_TILES = 32958;
inline constexpr int ID_FILTER_HEXAGON_TILES = 32959;
inline constexpr int ID_FILTER_DISC = 32960;
inline constexpr int ID_FILTER_SPHERE = 32961;
inline constexpr int ID_FILTER_RAISED_DISC = 32962;
inline constexpr int ID_FILTER_SPHERE_PATTERNED = 32963;
inline constexpr int ID_FILTER_DISC_PATTERNED = 32964;
inline constexpr int ID_FILTER_HONEYCOMB = 32965;
inline constexpr int ID_FILTER_HONEYCOMB_PATTERNED = 32966;
inline constexpr int ID_EDIT_ROTATE_CLOCKWISE = 32967;
inline constexpr int ID_EDIT_ROTATE_COUNTERCLOCKWISE = 32968;
inline constexpr int ID_EDIT_ROTATE_180 = 32969;
inline constexpr int ID_FILTER_TWO_COLORS = 32972;
inline constexpr int ID_FILTER_SINGLE_HUE = 32981;
inline constexpr int ID_FILTER_HUE_GRADIENT_HORIZONTAL = 32982;
inline constexpr int ID_FILTER_HUE_GRADIENT_VERTICAL = 32983;
inline constexpr int ID_FILTER_HUE_GRADIENT_LEFT_DIAGONAL = 32984;
inline constexpr int ID_FILTER_HUE_GRADIENT_CONCENTRIC = 32985;
inline constexpr int ID_FILTER_HUE_GRADIENT_ROTATION = 32986;
inline constexpr int ID_FILTER_HUE_GRADIENT_RIGHT_DIAGONAL = 32987;
inline constexpr int ID_FILTER_HUE_GRADIENT_HEXAGON = 32988;
inline constexpr int ID_FILTER_SAND_PAINTING = 32989;
inline constexpr int ID_FILTER_SPRAY_HORIZONTAL = 32990;
inline constexpr int ID_FILTER_SPRAY_VERTICAL = 32991;
inline constexpr int ID_FILTER_SPRAY_RISING = 32992;
inline constexpr int ID_FILTER_SPRAY_FALLING = 32993;
inline constexpr int ID_FILTER_SPRAY_ANGLE = 32994;
inline constexpr int ID_FILTER_SPRAY_MOVING = 32996;
inline constexpr int ID_FILTER_LINE_HORIZONTAL = 32997;
inline constexpr int ID_FILTER_LINE_VERTICAL = 32998;
inline constexpr int ID_FILTER_OIL_PAINTING = 33000;
inline constexpr int ID_FILTER_RANDOM_MOSAIC_HORIZONTAL = 33001;
inline constexpr int ID_FILTER_RANDOM_MOSAIC_VERTICAL = 33002;
inline constexpr int ID_FILTER_PILE_LEFT_TO_RIGHT = 33003;
inline constexpr int ID_FILTER_CUT_GLASS_HORIZONTAL = 33004;
inline constexpr int ID_FILTER_CUT_GLASS_VERTICAL = 33005;
inline constexpr int ID_EDIT_RESIZE = 33006;
inline constexpr int ID_EDIT_REDUCE_CLEAN = 33007;
inline constexpr int ID_FILTER_PILE_RIGHT_TO_LEFT = 33008;
inline constexpr int ID_FILTER_PILE_TOP_TO_BOTTOM = 33009;
inline constexpr int ID_FILTER_PILE_BOTTOM_TO_TOP = 33010;
inline constexpr int ID_FILTER_RANDOM_TILE_LEFT_TO_RIGHT = 33011;
inline constexpr int ID_FILTER_RANDOM_TILE_RIGHT_TO_LEFT = 33012;
inline constexpr int ID_FILTER_RANDOM_TILE_TOP_TO_BOTTOM = 33013;
inline constexpr int ID_FILTER_RANDOM_TILE_BOTTOM_TO_TOP = 33014;
inline constexpr int ID_FILTER_ROLL_HORIZONTAL = 33015;
inline constexpr int ID_FILTER_ROLL_VERTICAL = 33016;
inline constexpr int ID_FILTER_NOISE_FULL_COLOR = 33017;
inline constexpr int ID_FILTER_NOISE_FULL_GRAY = 33018;
inline constexpr int ID_FILTER_EDGE_BLACK_BASE = 33019;
inline constexpr int ID_FILTER_EDGE_WHITE_BASE = 33020;
inline constexpr int ID_FILTER_EDGE_BY_SHADE = 33021;
inline constexpr int ID_FILTER_EDGE_IN_COLOR = 33022;
inline constexpr int ID_GRADATION_LEFT_TO_RIGHT = 33025;
inline constexpr int ID_GRADATION_TOP_TO_BOTTOM = 33026;
inline constexpr int ID_GRADATION_CENTER_TO_RIM = 33027;
inline constexpr int ID_GRADATION_CIRCLE_BOTTOM_RIGHT = 33028;
inline constexpr int ID_GRADATION_CIRCLE_BOTTOM_LEFT = 33029;
inline constexpr int ID_GRADATION_CENTER_TO_SIDES = 33030;
inline constexpr int ID_GRADATION_CENTER_TO_TOP_BOTTOM = 33031;
inline constexpr int ID_GRADATION_CIRCLE_TOP_RIGHT = 33032;
inline constexpr int ID_GRADATION_CIRCLE_TOP_LEFT = 33033;
inline constexpr int ID_GRADATION_FROM_BOTTOM_RIGHT = 33034;
inline constexpr int ID_GRADATION_FROM_TOP_RIGHT = 33035;
inline constexpr int ID_GRADATION_FROM_TOP_LEFT = 33036;
inline constexpr int ID_GRADATION_FROM_BOTTOM_LEFT = 33037;
inline constexpr int ID_GRADATION_CENTER_TO_ALL_SIDES = 33038;
inline constexpr int ID_FILTER_STRIPE_HORIZONTAL = 33039;
inline constexpr int ID_FILTER_STRIPE_VERTICAL = 33040;
inline constexpr int ID_FILTER_STRIPE_HIGH = 33041;
inline constexpr int ID_FILTER_STRIPE_LOW = 33042;
inline constexpr int ID_EDIT_HALF_FLIP_HORIZONTAL = 33043;
inline constexpr int ID_EDIT_HALF_FLIP_VERTICAL = 33044;
inline constexpr int ID_EDIT_HALF_FLIP_BOTH = 33045;
inline constexpr int ID_FILTER_STRIPE_MEDIUM = 33046;
inline constexpr int ID_FILTER_SAND_PAINTING_MONO_WHITE = 33047;
inline constexpr int ID_FILTER_SAND_PAINTING_MONO_BLACK = 33048;
inline constexpr int ID_FILTER_PRINT_ONE_INK_ORDERED = 33049;
inline constexpr int ID_FILTER_PRINT_ONE_INK_DIFFUSION = 33050;
inline constexpr int ID_FILTER_PRINT_ONE_INK_THREE_LEVEL = 33051;
inline constexpr int ID_FILTER_BRIGHTNESS_PILE_LEFT_TO_RIGHT = 33052;
inline constexpr int ID_FILTER_BRIGHTNESS_PILE_RIGHT_TO_LEFT = 33053;
inline constexpr int ID_FILTER_BRIGHTNESS_PILE_TOP_TO_BOTTOM = 33054;
inline constexpr int ID_FILTER_BRIGHTNESS_PILE_BOTTOM_TO_TOP = 33055;
inline constexpr int ID_EDIT_TILE_WOVEN = 33056;
inline constexpr int ID_EDIT_TILE_TRANSLUCENT = 33057;
inline constexpr int ID_EDIT_TILE_KALEIDOSCOPE = 33058;
inline constexpr int ID_FILTER_PRINT_TWO_INK_ORDERED = 33059;
inline constexpr int ID_FILTER_PRINT_TWO_INK_DIFFUSION = 33060;
inline constexpr int ID_FILTER_PRINT_TWO_INK_THREE_LEVEL = 33061;
inline constexpr int ID_FILTER_PEARL = 33062;
inline constexpr int ID_FILTER_BLUR_HAZE = 33063;
inline constexpr int ID_FILTER_BLUR_DULL = 33064;
inline constexpr int ID_FILTER_OUTLINE_GLOW = 33065;
inline constexpr int ID_FILTER_SPRAY_OUTLINE = 33067;
inline constexpr int ID_FILTER_EDGE_IMAGE_COLOR = 33068;
inline constexpr int ID_FILTER_SPRAY_WHITE = 33069;
inline constexpr int ID_FILTER_GAUSSIAN_BLUR = 33071;
inline constexpr int ID_FADE_RIGHT = 33073;
inline constexpr int ID_FADE_DOWN = 33074;
inline constexpr int ID_FADE_RIM = 33075;
inline constexpr int ID_FADE_LEFT = 33076;
inline constexpr int ID_FADE_UP = 33077;
inline constexpr int ID_COMPOSITE_DUMMY = 33078;
inline constexpr int ID_CAPTURE_RANGE = 33079;
inline constexpr int ID_CAPTURE_TEST_WORK_FOLDER = 33080;
inline constexpr int ID_CAPTURE_TEST_START = 33081;
inline constexpr int ID_CAPTURE_TEST_STOP = 33082;
inline constexpr int ID_CAPTURE_TEST_PAUSE = 33083;
inline constexpr int ID_CAPTURE_START = 33084;
inline constexpr int ID_CAPTURE_STOP = 33085;
inline constexpr int ID_CAPTURE_SETTINGS = 33086;
inline constexpr int ID_CAPTURE_PAUSE = 33091;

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

// ----- BMP reading messages and the picture save-option dialogs (templates 167, 168, 169)
inline constexpr int IDS_BMP_SIZE_DIFFERS = 61449;
inline constexpr int IDS_BMP_UNSUPPORTED = 61450;
inline constexpr int IDD_JPEG_SAVE = 167;
inline constexpr int IDD_TIFF_SAVE = 168;
inline constexpr int IDD_PNG_SAVE = 169;
inline constexpr int IDC_JPEG_QUALITY_VALUE = 1055;         // read-only echo of the slider
inline constexpr int IDC_TIFF_UNCOMPRESSED = 1059;          // first of the compression radios
inline constexpr int IDC_TIFF_PACKBITS = 1060;
inline constexpr int IDC_JPEG_QUALITY = 1066;               // quality slider 0..100
inline constexpr int IDC_SAVE_OPTION_CHECK = 1192;          // "プログレッシブ" / "インタレース"
// ----- parameter dialogs of the filter commands: controls shared by their templates
inline constexpr int IDC_VALUE_EDIT1 = 1055;                // value edits beside sliders 1066, 1067, ...
inline constexpr int IDC_VALUE_EDIT2 = 1056;
inline constexpr int IDC_VALUE_EDIT3 = 1057;
inline constexpr int IDC_VALUE_EDIT4 = 1058;
inline constexpr int IDC_RADIO_FIRST = 1059;                // radio groups start here
inline constexpr int IDC_PREVIEW_PANE = 1063;               // 1:1 preview pane
inline constexpr int IDC_NAVIGATOR_PANE = 1064;             // scaled whole picture with the red frame
inline constexpr int IDC_SLIDER1 = 1066;
inline constexpr int IDC_SLIDER2 = 1067;
inline constexpr int IDC_SLIDER3 = 1068;
inline constexpr int IDC_SLIDER4 = 1069;
inline constexpr int IDC_SLIDER5 = 1070;
inline constexpr int IDC_PREVIEW_CHECK = 1192;              // "プレビュー"
inline constexpr int IDC_UNUSED_SLIDER1 = 1196;             // hidden trackbars nothing uses
inline constexpr int IDC_UNUSED_SLIDER2 = 1197;
inline constexpr int IDC_UNUSED_SLIDER3 = 1198;
inline constexpr int IDC_COLOR_SWATCH = 1048;               // colour swatch inside its frame
inline constexpr int IDC_LABEL1 = 1184;                     // labels and group boxes a dialog retitles:
inline constexpr int IDC_LABEL2 = 1185;                     // 1184, 1185, 1204, 1205, 1206, 1207
inline constexpr int IDC_LABEL3 = 1204;
inline constexpr int IDC_LABEL4 = 1205;
inline constexpr int IDC_LABEL5 = 1206;
inline constexpr int IDC_LABEL6 = 1207;
inline constexpr int IDC_VALUE_EDIT5 = 1061;                // value edits beside sliders 1069 and 1070
inline constexpr int IDC_VALUE_EDIT6 = 1062;
// tone adjustment dialog (template 143)
inline constexpr int IDD_TONE_ADJUST = 143;
inline constexpr int IDC_TA_UNUSED_SPIN = 1189;
inline constexpr int IDC_TA_LABEL = 1190;
// single-hue colour filter dialog (template 188)
inline constexpr int IDD_SINGLE_HUE_FILTER = 188;
// blur, sharpen, unsharp-mask, flowing-blur, custom and shake dialogs (templates 137 to 140)
inline constexpr int IDD_BLUR = 137;
inline constexpr int IDD_UNSHARP_MASK = 138;
inline constexpr int IDD_CUSTOM_FILTER = 139;               // weight edits: res::kCustomFilterWeightIds
inline constexpr int IDC_CF_NAVIGATOR_PANE = 1177;
inline constexpr int IDC_CF_PREVIEW_PANE = 1178;
inline constexpr int IDC_CF_COEFFICIENT = 1182;             // "重み係数", the divisor
inline constexpr int IDC_CF_RESET = 1183;                   // "リセット"
inline constexpr int IDC_CF_WEIGHT_TOP_MIDDLE = 1063;       // grid row 0, column 5
inline constexpr int IDC_CF_WEIGHT_CENTRE = 1119;           // grid row 5, column 5
inline constexpr int IDD_DIRECTIONAL_SHAKE = 140;
inline constexpr int IDC_DS_HORIZONTAL = 1059;              // "水平", first of the six direction radios
inline constexpr int IDC_DS_VERTICAL = 1060;                // "垂直"
inline constexpr int IDC_DS_RIGHT_SLANT = 1061;             // "右斜め"
inline constexpr int IDC_DS_LEFT_SLANT = 1062;              // "左斜め"
inline constexpr int IDC_DS_FOUR_UPRIGHT = 1187;            // "縦横四方" (the four diagonal neighbours)
inline constexpr int IDC_DS_FOUR_SLANT = 1188;              // "斜め四方" (the four neighbours along the axes)
// two-colour dialog (template 187)
inline constexpr int IDD_TWO_COLOR = 187;
inline constexpr int IDC_TC_COLOR1_BUTTON = 1057;           // "カラー設定" of colour 1
inline constexpr int IDC_TC_WHITE_BASE = 1059;              // "白ベース", first of the base radios
inline constexpr int IDC_TC_BLACK_BASE = 1060;              // "黒ベース"
inline constexpr int IDC_TC_COLOR2_SWATCH = 1063;           // swatch of colour 2
inline constexpr int IDC_TC_COLOR2_BUTTON = 1072;           // "カラー設定" of colour 2
inline constexpr int IDC_TC_BASE_GROUP = 1227;              // "ベース設定"
inline constexpr int IDC_TC_COLOR1_GROUP = 1228;            // frame round colour 1
// button dialog (template 180)
inline constexpr int IDD_BUTTON_EFFECT = 180;
// roll dialog (template 198) and light source dialog (template 174)
inline constexpr int IDD_ROLL = 198;
inline constexpr int IDC_ROLL_COLOR_BUTTON = 1059;          // "カラー設定" of the turn modes' background
inline constexpr int IDD_LIGHT_SOURCE = 174;
inline constexpr int IDC_LS_COLOR_BUTTON = 1057;            // "カラー設定" of the light or frame
// light-diffusion dialogs (templates 157 to 160) and blind dialog (template 179)
inline constexpr int IDD_DIFFUSE_LINE = 157;
inline constexpr int IDD_DIFFUSE_CROSS = 158;
inline constexpr int IDD_DIFFUSE_SNOW = 159;
inline constexpr int IDD_DIFFUSE_CLOUD = 160;
inline constexpr int IDD_BLIND = 179;
// polygon-tile dialog (template 186; "一辺の長さ" is label 1185) and random-shape dialog
// (template 182)
inline constexpr int IDD_POLYGON_TILE = 186;
inline constexpr int IDD_RANDOM_SHAPE = 182;
// maximum and minimum brightness dialog (template 147): the nine shape radios, one group
inline constexpr int IDD_MAX_MIN_BRIGHTNESS = 147;
inline constexpr int IDC_MM_CIRCLE = 1059;
inline constexpr int IDC_MM_SQUARE = 1060;
inline constexpr int IDC_MM_DIAMOND = 1061;
inline constexpr int IDC_MM_HORIZONTAL = 1062;
inline constexpr int IDC_MM_VERTICAL = 1187;
inline constexpr int IDC_MM_RISING = 1188;
inline constexpr int IDC_MM_FALLING = 1193;
inline constexpr int IDC_MM_CROSS = 1194;
inline constexpr int IDC_MM_DIAGONAL_CROSS = 1195;
// Japanese paper dialog (template 181): radius 1066, hidden rank 1067, roughness 1068
inline constexpr int IDD_JAPANESE_PAPER = 181;
// painting dialog (template 155): radius 1066, rank 1067 shown as "明るさ"
inline constexpr int IDD_PAINTING = 155;
// outline dialog (template 162): the direction radios beside the shared first radio 1059,
// in the order of the direction index; 1187 is the hidden centre
inline constexpr int IDD_OUTLINE = 162;
inline constexpr int IDC_DIRECTION_UP = 1060;
inline constexpr int IDC_DIRECTION_UPPER_RIGHT = 1061;
inline constexpr int IDC_DIRECTION_LEFT = 1062;
inline constexpr int IDC_DIRECTION_CENTRE = 1187;
inline constexpr int IDC_DIRECTION_RIGHT = 1188;
inline constexpr int IDC_DIRECTION_LOWER_LEFT = 1193;
inline constexpr int IDC_DIRECTION_DOWN = 1194;
inline constexpr int IDC_DIRECTION_LOWER_RIGHT = 1195;
// sketch dialog (template 178) of the ink and sketch effects; 33066 is the second command
// of パステル画
inline constexpr int IDD_SKETCH = 178;
inline constexpr int IDC_SK_BRIGHTNESS_EDIT = 1102;         // value of slider 1069
inline constexpr int IDC_SK_CRISPNESS_EDIT = 1103;          // value of slider 1070
inline constexpr int IDC_SK_VAGUENESS_LABEL = 1208;         // "曖昧さ", "筆圧" or "粗さ"
inline constexpr int IDC_SK_BRIGHTNESS_LABEL = 1209;        // "明るさ" or "濃度"
inline constexpr int IDC_SK_CRISPNESS_LABEL = 1210;         // "くっきり"
inline constexpr int ID_SKETCH_PASTEL_ALT = 33066;
// fill dialog (template 132, IDD_FILL): colour swatch and button, hidden size edits
inline constexpr int IDC_FILL_WIDTH = 1055;
inline constexpr int IDC_FILL_HEIGHT = 1056;
inline constexpr int IDC_FILL_COLOR_BUTTON = 1057;          // "カラー設定"
inline constexpr int IDC_FILL_SWATCH = 1058;
// shake dialog (template 146)
inline constexpr int IDD_SHAKE = 146;
// reduced-image dialog (template 199)
inline constexpr int IDD_REDUCED_IMAGE = 199;
// resize and clean-reduce dialogs (templates 193 and 196)
inline constexpr int IDD_RESIZE = 193;
inline constexpr int IDD_SMOOTH_REDUCE = 196;
inline constexpr int IDC_RS_INTERPOLATION_LABEL = 1048;     // "補間アルゴリズム"
inline constexpr int IDC_RS_ADVICE = 1057;                  // "アドバイス"
inline constexpr int IDC_RS_KEEP_ASPECT = 1192;             // "アスペクト比を保つ"
inline constexpr int IDC_RS_INTERPOLATION = 1214;           // 0 nearest neighbour, 1 bilinear
inline constexpr int IDC_RS_WIDTH = 1218;
inline constexpr int IDC_RS_HEIGHT = 1219;
inline constexpr int IDC_RS_IGNORE_SWATCH = 1221;           // the colour the averaging leaves out
inline constexpr int IDC_RS_IGNORE_CHECK = 1222;            // "指定色を無視する"
// colour adjustment dialog (template 136)
inline constexpr int IDD_COLOR_ADJUST = 136;
inline constexpr int IDC_CA_LABEL1 = 1069;                  // slider labels, replaced per mode
inline constexpr int IDC_CA_LABEL2 = 1070;
inline constexpr int IDC_CA_LABEL3 = 1071;
inline constexpr int IDC_CA_RESET = 1072;                   // "リセット"
inline constexpr int IDC_CA_NARROW1 = 1073;                 // hidden "詳細" of sliders 1066, 1067, 1068
inline constexpr int IDC_CA_NARROW2 = 1074;
inline constexpr int IDC_CA_NARROW3 = 1075;
inline constexpr int IDC_CA_RESTORE1 = 1076;                // hidden "拡張" of sliders 1066, 1067, 1068
inline constexpr int IDC_CA_RESTORE2 = 1077;
inline constexpr int IDC_CA_RESTORE3 = 1078;
inline constexpr int IDC_CA_RANGE1 = 1079;                  // hidden range labels of sliders 1066, 1067, 1068
inline constexpr int IDC_CA_RANGE2 = 1080;
inline constexpr int IDC_CA_RANGE3 = 1081;
// histogram correction dialog (template 141)
inline constexpr int IDD_HISTOGRAM = 141;
inline constexpr int IDC_HG_RGB = 1059;                     // "RGB" (first of the radio group)
inline constexpr int IDC_HG_RED = 1060;                     // "R"
inline constexpr int IDC_HG_GREEN = 1061;                   // "G"
inline constexpr int IDC_HG_BLUE = 1062;                    // "B"
inline constexpr int IDC_HG_HISTOGRAM = 1188;               // histogram pane
// hue gradation dialog (template 190)
inline constexpr int IDD_HUE_GRADATION = 190;
inline constexpr int IDC_HUE_SIDE_LABEL = 1211;             // "一辺の長さ", emptied outside the hexagon mode
// circle pattern dialog (template 185)
inline constexpr int IDD_CIRCLE_PATTERN = 185;
inline constexpr int IDC_CP_COLOR_BUTTON = 1059;            // "カラー設定" of the background colour
// square-pyramid, circle mosaic and beads dialogs (templates 161, 149 and 148)
inline constexpr int IDD_PYRAMID = 161;
inline constexpr int IDD_CIRCLE_MOSAIC = 149;
inline constexpr int IDD_BEADS = 148;
inline constexpr int IDC_BD_SINGLE = 1059;                  // "シングル" (first of the overlap radios)
inline constexpr int IDC_BD_DOUBLE = 1060;                  // "ダブル"
// pile dialog (template 195): the gloss radios
inline constexpr int IDD_PILE = 195;
inline constexpr int IDC_PILE_GLOSS = 1059;                 // "光沢あり" (first of the radio group)
inline constexpr int IDC_PILE_NO_GLOSS = 1060;              // "光沢なし"
// add-noise dialog (template 144)
inline constexpr int IDD_ADD_NOISE = 144;
inline constexpr int IDC_AN_SIZE = 1055;                    // block size, writable
inline constexpr int IDC_AN_ROUGHNESS = 1056;               // grid step or chance divisor, writable
inline constexpr int IDC_AN_COLOR = 1057;                   // "カラー設定"
inline constexpr int IDC_AN_UNIFORM = 1059;                 // "均等" (first of the radio group)
inline constexpr int IDC_AN_RANDOM = 1060;                  // "ランダム"
inline constexpr int IDC_AN_REFRESH = 1072;                 // "表示の更新"
inline constexpr int IDC_AN_SIZE_SPIN = 1189;               // up-down of the size
inline constexpr int IDC_AN_ROUGHNESS_SPIN = 1191;          // up-down of the roughness
// glass-effect, crystal, twill, chocolate-bar and cylinder dialogs (templates 156, 152,
// 154, 150 and 151)
inline constexpr int IDD_GLASS_EFFECT = 156;
inline constexpr int IDC_GL_TRIANGLE = 1059;                // "三角形" (first of the shape radios)
inline constexpr int IDC_GL_RHOMBUS = 1060;                 // "ひし形"
inline constexpr int IDC_GL_HEXAGON = 1061;                 // "六角形"
inline constexpr int IDD_CRYSTAL = 152;
inline constexpr int IDC_CR_TYPE1 = 1059;                   // "タイプ１", hidden and disabled, a group of its own
inline constexpr int IDC_CR_UP = 1060;                      // "上向き" (first of the type radios)
inline constexpr int IDC_CR_DOWN = 1061;                    // "下向き"
inline constexpr int IDC_CR_TYPE4 = 1062;                   // "タイプ４", hidden and disabled
inline constexpr int IDD_TWILL = 154;
inline constexpr int IDC_TW_FROM_RIGHT = 1187;              // "右から" (first of the twelve type radios)
inline constexpr int IDC_TW_FROM_LEFT = 1062;               // "左から"
inline constexpr int IDC_TW_FROM_TOP = 1195;                // "上から"
inline constexpr int IDC_TW_FROM_BOTTOM = 1072;             // "下から"
inline constexpr int IDC_TW_SIDES1 = 1060;                  // "左右１"
inline constexpr int IDC_TW_SIDES2 = 1061;                  // "左右２"
inline constexpr int IDC_TW_ENDS1 = 1193;                   // "上下１"
inline constexpr int IDC_TW_ENDS2 = 1194;                   // "上下２"
inline constexpr int IDC_TW_STITCH1 = 1059;                 // "編目１"
inline constexpr int IDC_TW_STITCH2 = 1188;                 // "編目２"
inline constexpr int IDC_TW_SPHERE = 1073;                  // "球面"
inline constexpr int IDC_TW_PYRAMID = 1075;                 // "四角錘"
inline constexpr int IDD_CHOCOLATE = 150;
inline constexpr int IDC_CH_HORIZONTAL = 1059;              // "横送り" (first of the feed radios)
inline constexpr int IDC_CH_VERTICAL = 1060;                // "縦送り"
inline constexpr int IDD_CYLINDER = 151;
inline constexpr int IDC_CY_HORIZONTAL = 1059;              // "横送り" (first of the feed radios)
inline constexpr int IDC_CY_VERTICAL = 1060;                // "縦送り"
inline constexpr int IDC_CY_ROW = 1072;                     // "縦" (first of the curve radios)
inline constexpr int IDC_CY_COLUMN = 1073;                  // "横"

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

// ----- processing dialog (template 210) and background rotation dialog (template 218)
inline constexpr int IDD_PROCESSING = 210;
inline constexpr int IDC_PROCESSING_ABORT = 1248;         // "中止"
inline constexpr int IDC_PROCESSING_MESSAGE = 1292;       // the run's mode text
inline constexpr int IDD_BACKGROUND_ROTATION = 218;
inline constexpr int IDC_ROTATION_NONE = 1059;            // "そのまま" (first of the radio group)
inline constexpr int IDC_ROTATION_RIGHT90 = 1060;         // "右へ90度回転"
inline constexpr int IDC_ROTATION_LEFT90 = 1061;          // "左へ90度回転"
inline constexpr int IDC_ROTATION_180 = 1062;             // "180度回転"
inline constexpr int IDS_FILE_OPEN_FAILED = 61458;        // "ファイルを開くことができませんでした。"
inline constexpr int IDS_FILE_SAVE_FAILED = 61461;        // saving failed: install and start from the application menu

// ----- cell masking (template 215, commands bound in the document only) and viewing settings (template 216)
inline constexpr int ID_MOSAIC_MASK_TILES = 33120;        // asks for the masked cells and paints them black
inline constexpr int ID_MOSAIC_TOGGLE_MASK = 33121;       // shows or hides the cell mask
inline constexpr int IDD_MASK_TILES = 215;
inline constexpr int IDC_MASK_COUNT_SLIDER = 1278;
inline constexpr int IDC_MASK_COUNT_VALUE = 1279;         // read-only echo of the slider
inline constexpr int IDC_MASK_FINEST = 1059;              // "細かい部分をマスクする" (first of the radio group)
inline constexpr int IDC_MASK_COARSEST = 1060;            // "粗い部分をマスクする"
inline constexpr int IDD_VIEWING_SETTINGS = 216;
inline constexpr int IDC_VIEW_RUN_COUNT = 1055;           // number of runs, followed by "回"
inline constexpr int IDC_VIEW_CELL_PAUSE = 1056;          // seconds after each placed cell
inline constexpr int IDC_VIEW_END_PAUSE = 1057;           // seconds after each finished run
inline constexpr int IDC_VIEW_REPEAT_COUNT = 1059;        // "回数指定" (first of the radio group)
inline constexpr int IDC_VIEW_REPEAT_UNLIMITED = 1060;    // "無制限"
inline constexpr int IDC_VIEW_SHOW_BACKGROUND = 1061;     // "背景画像を表示" (first of the radio group)
inline constexpr int IDC_VIEW_HIDE_BACKGROUND = 1062;     // "背景画像を隠す"

// ----- corrected tile pictures: marking commands (bound in the document only) and the row range (template 217)
inline constexpr int ID_TILE_MARK_WHITE = 33113;          // saved cells are painted white
inline constexpr int ID_TILE_MARK_BLACK = 33114;          // saved cells are painted black
inline constexpr int ID_TILE_MARK_NONE = 33115;           // saved cells stay as they are
inline constexpr int IDD_ROW_RANGE = 217;
inline constexpr int IDC_ROW_RANGE_TOP = 1280;            // first row, beside "最上行"
inline constexpr int IDC_ROW_RANGE_BOTTOM = 1281;         // last row, beside "最下行"
inline constexpr int IDC_ROW_RANGE_TEXT = 1282;           // "一番下の行が" + last row + "行です。"
inline constexpr int IDC_ROW_RANGE_HINT = 1283;           // "0から" + last row + "の数値を入力してください。"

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

// ----- editing history
inline constexpr int IDS_HISTORY_AT_FIRST_STEP = 61454;     // "初期状態です。元に戻せません。"
inline constexpr int IDS_HISTORY_AT_NEWEST_STEP = 61455;    // "最新状態です。やり直せません。"

// ----- editing commands that write the overlay or keep a masked base layer (no resource
// offers them)
inline constexpr int ID_COLOR_CMY_TO_OVER = 32806;          // cyan/magenta/yellow balance
inline constexpr int ID_COLOR_AVERAGE_TO_OVER = 32808;      // average colour
inline constexpr int ID_FILTER_DIRECTIONAL_SHAKE = 32824;   // "ぶれ"
inline constexpr int ID_FILTER_OUTLINE_RING = 32838;        // "輪郭抽出": the 7 × 7 ring kernel
inline constexpr int ID_FILTER_MESH_BRIGHT = 32839;         // the X kernel over 10, no texts
inline constexpr int ID_FILTER_MESH = 32840;                // "網目": the X kernel over 21
inline constexpr int ID_FILTER_OUTLINE_COLUMNS = 32876;     // "輪郭抽出": two convolutions, the second kept
inline constexpr int ID_FILTER_OUTLINE_CORNERS = 32877;     // "輪郭抽出": corner kernel, then the overlay's negative
// ----- timed screen capture windows
inline constexpr int IDD_CAPTURE_FRAME = 200;
inline constexpr int IDD_CAPTURE_SETTINGS = 202;
inline constexpr int IDC_CAPTURE_TEST_SHOT = 1230;        // "試し撮り"
inline constexpr int IDC_CAPTURE_SET_RANGE = 1232;        // "範囲設定"
inline constexpr int IDC_CAPTURE_INTERVAL = 1233;
inline constexpr int IDC_CAPTURE_STOP_ON_DISK = 1234;
inline constexpr int IDC_CAPTURE_BROWSE = 1235;           // "参照"
inline constexpr int IDC_CAPTURE_FOLDER = 1236;
inline constexpr int IDC_CAPTURE_FRAME_LIMIT = 1237;
inline constexpr int IDC_CAPTURE_TIME_LIMIT = 1238;
inline constexpr int IDC_CAPTURE_DISK_LIMIT = 1239;
inline constexpr int IDC_CAPTURE_STOP_ON_COUNT = 1240;
inline constexpr int IDC_CAPTURE_STOP_ON_TIME = 1241;
inline constexpr int IDC_CAPTURE_FREE_SPACE = 1245;
inline constexpr int IDC_CAPTURE_PREFIX = 1246;
// ----- mask and overlay commands, the mask file panel (template 171), the open-mask
// dialog (template 172) and the fixed-value layer tests
inline constexpr int ID_LAYER_RESET = 1;                    // overlay = base, mask full
inline constexpr int ID_TEST_DISC_BLUR = 32774;
inline constexpr int ID_MASK_LOAD = 32780;
inline constexpr int ID_MASK_SAVE = 32781;
inline constexpr int ID_OVERLAY_LOAD = 32782;
inline constexpr int ID_OVERLAY_RESET = 32798;              // overlay = base
inline constexpr int ID_MASK_RAMP_UP = 32799;
inline constexpr int ID_MASK_RAMP_DOWN = 32800;
inline constexpr int ID_MASK_RAMP_RIGHT = 32801;
inline constexpr int ID_MASK_RAMP_LEFT = 32802;
inline constexpr int ID_TEST_OVER_RGB = 32810;
inline constexpr int ID_TEST_OVER_BALANCE = 32811;
inline constexpr int ID_TEST_OVER_HSB = 32813;
inline constexpr int ID_TEST_OVER_AVERAGE = 32814;
inline constexpr int ID_TEST_OVER_DISC_BLUR = 32815;
inline constexpr int ID_TEST_NOISE = 32843;
inline constexpr int ID_TEST_LIGHTEN_OVER = 32857;
inline constexpr int ID_MASK_INVERT = 32887;
inline constexpr int ID_MASK_OPEN = 32901;
inline constexpr int IDS_IMAGE_FILE_OPEN_FAILED = 61447;    // "画像ファイルを開くことができませんでした。"
inline constexpr int IDS_NO_BASE_PICTURE = 61448;           // no base picture: load one first
inline constexpr int IDD_MASK_FILE_PANEL = 171;
inline constexpr int IDC_MASK_FILE_SELECTED_SIZE = 1055;
inline constexpr int IDC_MASK_FILE_PICTURE_SIZE = 1056;
inline constexpr int IDC_MASK_FILE_DEPTH = 1057;
inline constexpr int IDD_OPEN_MASK = 172;
inline constexpr int IDC_OPEN_MASK_NEW = 1059;              // "新規に開く" (first of the radio group)
inline constexpr int IDC_OPEN_MASK_LIGHTER = 1060;          // "明るい方を採用"
inline constexpr int IDC_OPEN_MASK_DARKER = 1061;           // "暗い方を採用"

// ----- open, new and save-as commands, composite mode and its windows (templates 164, 165)
inline constexpr int ID_FILE_OPEN_IMAGE = 32771;            // a BMP file as the picture
inline constexpr int ID_FILE_NEW_IMAGE = 32797;             // a new one-colour picture
inline constexpr int IDD_COMPOSITE_IMAGE = 164;             // "合成画像の設定"
inline constexpr int IDC_COMPOSITE_STEPS = 1199;            // the history's steps
inline constexpr int IDC_COMPOSITE_PREVIEW = 1064;          // the chosen step, scaled
inline constexpr int IDD_CAPTURE_START = 165;               // the mode window
inline constexpr int IDC_CAPTURE_START = 1229;              // "コマドリスタート" (no action)
inline constexpr int IDC_CAPTURE_START_TEST_SHOT = 1231;    // "試し撮り"
inline constexpr int IDS_COMPOSITE_SIZE_DIFFERS = 61456;    // "現在の画像とサイズが異なるため選択できません。"

// ----- liquid dialog (template 177) and metallize dialog (template 176)
inline constexpr int IDD_LIQUID = 177;
inline constexpr int IDC_LQ_SOFTNESS_LABEL = 1202;          // "やわらかさ"; "効果" for the illustration
inline constexpr int IDC_LQ_GLOSS_LABEL = 1203;             // "光沢"
inline constexpr int IDD_METALLIZE = 176;

// spray dialog (template 175): slider labels, the colour group of the drawing-colour modes
inline constexpr int IDD_SPRAY = 175;
inline constexpr int IDC_SP_LABEL1 = 1217;                  // label of slider 1066
inline constexpr int IDC_SP_LABEL2 = 1212;                  // label of slider 1067
inline constexpr int IDC_SP_SWATCH = 1224;                  // swatch of the drawing colour
inline constexpr int IDC_SP_COLOR_BUTTON = 1225;            // "カラー設定"
inline constexpr int IDC_SP_COLOR_GROUP = 1226;             // "描画色"
// spray-move dialog (template 191)
inline constexpr int IDD_SPRAY_MOVE = 191;
inline constexpr int IDC_SM_RADIUS_LABEL = 1213;            // "半径"
inline constexpr int IDC_SM_DIRECTION = 1214;               // direction list, indices 0 to 5
inline constexpr int IDC_SM_DIRECTION_LABEL = 1215;         // "方向"

} // namespace res
