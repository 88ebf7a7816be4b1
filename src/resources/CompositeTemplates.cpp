/*
 * Defines two templates, each built once as a static and returned by reference: the
 * composite-image dialog, with a list beside a preview pane, and the capture start window, with an
 * instruction text, a start button and a test-shot button.
 */
#include "resources/CompositeTemplates.h"

#include "resources/Ids.h"

namespace res {

const DialogDef& CompositeImageTemplate()
{
    using K = ControlKind;
    // The OK button starts disabled; Cancel is enabled from the start.
    static const DialogDef d{IDD_COMPOSITE_IMAGE, "合成画像の設定", 300, 170, {
        {-1, K::LeftText, "現在編集中の画像に合成する\n画像を選んでください。", 10, 8, 130, 20, 0},
        {IDC_COMPOSITE_STEPS, K::ListBox, nullptr, 10, 32, 130, 128, cs::Notify | cs::NoIntegralHeight},
        {IDC_COMPOSITE_PREVIEW, K::Pane, nullptr, 150, 8, 140, 126, cs::Black},
        {1, K::DefPushButton, "OK", 180, 146, 50, 14, cs::Disabled},
        {2, K::PushButton, "ｷｬﾝｾﾙ", 240, 146, 50, 14, 0},
    }};
    return d;
}

const DialogDef& CaptureStartTemplate()
{
    using K = ControlKind;
    // Both the caption and the OK and Cancel buttons are absent or hidden here (empty caption,
    // hidden buttons), so the two buttons at y 56 are the only visible actions.
    static const DialogDef d{IDD_CAPTURE_START, "", 177, 162, {
        {-1, K::LeftText, "このウィンドウをコマドリしたい部分に移動して、コマドリスタートボタンを押してください。",
         10, 10, 157, 40, 0},
        {IDC_CAPTURE_START, K::PushButton, "コマドリスタート", 10, 56, 70, 14, 0},
        {IDC_CAPTURE_START_TEST_SHOT, K::PushButton, "試し撮り", 97, 56, 70, 14, 0},
        {1, K::DefPushButton, "確定", 10, 140, 50, 14, cs::Hidden},
        {2, K::PushButton, "ｷｬﾝｾﾙ", 117, 140, 50, 14, cs::Hidden},
    }};
    return d;
}

} // namespace res
