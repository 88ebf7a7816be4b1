#pragma once
// The decisions of one tick of the timed screen capture, free of Qt and of the view: the
// view copies its capture settings and state into a CaptureRun, calls RunCaptureTick
// with its clock, free space, grab and frame writer, and copies the run back.
#include <cstdint>
#include <optional>
#include <string>

namespace edit {

struct CaptureRun {
    // settings
    int intervalMs = 1000;
    std::string prefix = "pic_";
    int stopOnCount = 1;
    int frameLimit = 1000;
    int stopOnDiskSpace = 1;
    int diskLimitGB = 1;
    int stopOnTime = 1;
    int timeLimitMinutes = 10;
    std::string folder;          // where the frames go ("/" joins the name)
    // state
    int captureActive = 0;
    int captureRunning = 0;
    int firstTick = 1;
    int captureCount = 0;
    // The number at the run's start, moved on past the numbers skipped for files that
    // were there already: captureCount - runStartCount is the frames this run wrote.
    int runStartCount = 0;
    // monotonic milliseconds: start of this tick, end of the last tick's work, run start
    int64_t tickStartMs = 0;
    int64_t tickEndMs = 0;
    int64_t runStartMs = 0;
    // an editing command holds the picture, or composite mode keeps its layers in it: the
    // tick takes nothing
    bool pictureBusy = false;
};

class CaptureTickClock {
public:
    virtual ~CaptureTickClock() = default;
    virtual int64_t nowMs() = 0;   // monotonic
};

class CaptureFreeSpace {
public:
    virtual ~CaptureFreeSpace() = default;
    // Kilobytes free to this user on the folder's volume; nothing when unknown.
    virtual std::optional<int64_t> freeKB() = 0;
};

class CaptureFrameSource {
public:
    virtual ~CaptureFrameSource() = default;
    // Replaces the shown picture by the capture rectangle; false keeps the picture.
    virtual bool grab() = 0;
};

class CaptureFrameWriter {
public:
    virtual ~CaptureFrameWriter() = default;
    // Whether a file (or anything else) already has this name; a frame never replaces it.
    virtual bool taken(const std::string& path);
    // Writes the shown picture as a JPEG of quality 100.
    virtual bool write(const std::string& path) = 0;
    // Appends the frame to the tile list and its line to the frame's list.
    virtual void addTile(const std::string& path, const std::string& name) = 0;
    // Fits and repaints the shown picture.
    virtual void show() = 0;
};

struct CapturePorts {
    CaptureTickClock& clock;
    CaptureFreeSpace& freeSpace;
    CaptureFrameSource& source;
    CaptureFrameWriter& writer;
};

enum class TickResult {
    Nothing,        // paused, or the picture is held (pictureBusy)
    Frame,          // a frame was written and listed
    CountReached,
    DiskLimit,
    TimeLimit,
    TooSlow,        // the frame of this tick stays written and listed
    GrabFailed,
    WriteFailed,
};

// Starts a run: the frame limit counts from the current number, the first tick resets
// the clocks and the run's start.
void StartCaptureRun(CaptureRun& run, CaptureTickClock& clock);
// Pauses or resumes; a resume restarts the time base, not the frame count.
void ToggleCaptureRun(CaptureRun& run, CaptureTickClock& clock);
// Ends the run; count, settings and frames stay.
void StopCaptureRun(CaptureRun& run);

// One tick. A result other than Nothing and Frame has stopped the run (before the caller
// shows its message).
TickResult RunCaptureTick(CaptureRun& run, const CapturePorts& ports);

// The message shown after a stop (empty for Nothing and Frame).
const char* CaptureStopMessage(TickResult result);

// "<prefix><number, six digits or more>.jpg"
std::string CaptureFrameName(const std::string& prefix, int number);

} // namespace edit
