#include "commands/CaptureTick.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

namespace edit {

namespace {

void resetClocks(CaptureRun& run, CaptureTickClock& clock)
{
    run.tickEndMs = clock.nowMs();
    run.tickStartMs = clock.nowMs();
}

TickResult stop(CaptureRun& run, TickResult why)
{
    StopCaptureRun(run);
    return why;
}

// Whole seconds of a monotonic reading; the time limit ignores milliseconds.
int64_t wholeSeconds(int64_t ms)
{
    return ms >= 0 ? ms / 1000 : -((-ms + 999) / 1000);
}

} // namespace

bool CaptureFrameWriter::taken(const std::string& path)
{
    // A dangling link is a name in use too: writing through it would make a file elsewhere.
    std::error_code error;
    const auto status = std::filesystem::symlink_status(path, error);
    return std::filesystem::exists(status);
}

void StartCaptureRun(CaptureRun& run, CaptureTickClock& clock)
{
    run.runStartCount = run.captureCount;
    run.firstTick = 1;
    run.captureRunning = 1;
    run.captureActive = 1;
    resetClocks(run, clock);
}

void ToggleCaptureRun(CaptureRun& run, CaptureTickClock& clock)
{
    run.firstTick = 1;
    resetClocks(run, clock);
    run.captureRunning = run.captureRunning ? 0 : 1;
}

void StopCaptureRun(CaptureRun& run)
{
    run.captureRunning = 0;
    run.captureActive = 0;
}

TickResult RunCaptureTick(CaptureRun& run, const CapturePorts& ports)
{
    if (!run.captureRunning || run.pictureBusy)
        return TickResult::Nothing;
    if (run.firstTick) {
        resetClocks(run, ports.clock);
        run.runStartMs = ports.clock.nowMs();
        run.firstTick = 0;
    }
    run.tickStartMs = ports.clock.nowMs();

    if (run.stopOnCount && run.captureCount >= run.runStartCount + run.frameLimit)
        return stop(run, TickResult::CountReached);
    // Read on every tick; an unknown free space stops nothing.
    const std::optional<int64_t> freeKB = ports.freeSpace.freeKB();
    if (run.stopOnDiskSpace && freeKB && int64_t(run.diskLimitGB) * 1048576 >= *freeKB)
        return stop(run, TickResult::DiskLimit);
    if (run.stopOnTime &&
        wholeSeconds(run.tickEndMs) - wholeSeconds(run.runStartMs) >= int64_t(run.timeLimitMinutes) * 60)
        return stop(run, TickResult::TimeLimit);

    if (!ports.source.grab())
        return stop(run, TickResult::GrabFailed);
    // A frame never replaces a file: an earlier run of the program may have left its
    // frames under the same numbers. Skipped numbers do not count towards the limit.
    int number = run.captureCount + 1;
    std::string name = CaptureFrameName(run.prefix, number);
    std::string path = run.folder + "/" + name;
    while (ports.writer.taken(path)) {
        ++number;
        ++run.runStartCount;
        name = CaptureFrameName(run.prefix, number);
        path = run.folder + "/" + name;
    }
    if (!ports.writer.write(path))
        return stop(run, TickResult::WriteFailed);
    run.captureCount = number;
    ports.writer.addTile(path, name);
    ports.writer.show();

    run.tickEndMs = ports.clock.nowMs();
    if (run.tickEndMs - run.tickStartMs > run.intervalMs)
        return stop(run, TickResult::TooSlow);
    return TickResult::Frame;
}

const char* CaptureStopMessage(TickResult result)
{
    switch (result) {
    case TickResult::CountReached: return "コマ撮り枚数が指定枚数に達しました。処理を停止します。";
    case TickResult::DiskLimit: return "ハードディスクの残存容量が設定値に達しました。処理を停止します。";
    case TickResult::TimeLimit: return "コマ撮り時間が指定時間に達しました。処理を停止します。";
    case TickResult::TooSlow: return "処理が間に合いません。";
    case TickResult::GrabFailed: return "画面を取り込めませんでした。";
    case TickResult::WriteFailed: return "コマ画像を保存できませんでした。処理を停止します。";
    case TickResult::Nothing:
    case TickResult::Frame: break;
    }
    return "";
}

std::string CaptureFrameName(const std::string& prefix, int number)
{
    char digits[16];
    std::snprintf(digits, sizeof digits, "%06d", number);
    return prefix + digits + ".jpg";
}

} // namespace edit
