#include "resources/StringTable.h"

#include <unordered_map>

namespace res {
namespace {

const std::unordered_map<int, std::string>& table()
{
    // Kept sorted by id within each block.
    static const std::unordered_map<int, std::string> t = {
        // ----- application
        {57344, "Kuorin"},
        // ----- work folder and snapshot files
        {61451, "kvq_temp_"},
        // ----- BMP reading
        {61449, "編集中の画像とサイズが異なります。\nファイルを読み込むことができません。"},
        {61450, "非対応のファイル形式です。\nファイルを読み込むことができません。"},
        // ----- file messages
        {61447, "画像ファイルを開くことができませんでした。"},
        {61448, "背景画像が存在しません。\nまず背景画像を読み込んでください。"},
        {61458, "ファイルを開くことができませんでした。"},
        {61461, "ファイルを保存できませんでした。クオリンはパソコンにインストールし、アプリケーションメニューから起動してください。\nコマ画像の保存が途中までしかできない場合は保存先の空き容量を確認してください。"},
        // ----- profile
        {61460, "Tessvale"},
        // ----- document template, help files and help pages (paths below the start folder)
        {128, "Velmora\n\nOstrel\nOstrel ﾌｧｲﾙ (*.vlm)\n.vlm\nVelmora.Document\nOstrel Document"},
        {61463, "\\manual\\index.html"},
        {61464, "\\web\\kaisetsu.html"},
        {61466, "\\Tukaikata\\Tukaikata.htm"},
        {61467, "\\web\\faq.html"},
        {61468, "\\web\\toiawase.html"},
        // ----- editing history
        {61454, "初期状態です。元に戻せません。"},
        {61455, "最新状態です。やり直せません。"},
        // ----- composite mode
        {61456, "現在の画像とサイズが異なるため選択できません。"},
        // ----- prompts of the editing and capture commands (status text, then tool tip)
        {32771, "既存の画像ファイルを開く\n画像を追加"},
        {32884, "元に戻す\n元に戻す"},
        {32885, "やり直す\nやり直す"},
        {32900, "フォトモザイクを保存\nフォトモザイクを保存"},
        {33079, "コマ撮り範囲\nコマ撮り範囲"},
        {33084, "コマ撮り開始\nコマ撮り開始"},
        {33085, "コマ撮り停止\nコマ撮り停止"},
        {33086, "コマ撮り設定\nコマ撮り設定"},
        {33091, "コマ撮り一時停止\nコマ撮り一時停止"},
        // ----- data exchange and validation prompts
        {61712, "整数を入力してください。"},
        {61713, "数字を入力してください。"},
        {61714, "%1 から %2 までの整数を入力してください。"},
        {61715, "%1 から %2 までの数字を入力してください。"},
        {61716, "%1 文字以内で入力してください。"},
    };
    return t;
}

} // namespace

const std::string& LoadString(int id)
{
    static const std::string empty;
    const auto& t = table();
    auto it = t.find(id);
    return it == t.end() ? empty : it->second;
}

} // namespace res
