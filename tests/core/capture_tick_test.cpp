// Ticks of the timed screen capture driven by hand: a fake clock, free space, grab and
// frame writer. Ticks fall one interval apart; a frame's work takes `workMs`.
#include "commands/CaptureTick.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

using edit::TickResult;

// One object stands in for all four capture ports, so a single clock `now` is shared: `write`
// moves it on by `workMs`, and `Driver::tick` moves it on to the next scheduled tick.
struct Fakes : edit::CaptureTickClock, edit::CaptureFreeSpace, edit::CaptureFrameSource,
               edit::CaptureFrameWriter {
    int64_t now = 0;
    int64_t workMs = 0;
    // Counted in KB, as `freeKB` returns it, so 500 × 1048576 KB is 500 GB; an empty optional
    // stands for free space that cannot be read.
    std::optional<int64_t> free = int64_t(500) * 1048576;   // 500 GB
    bool grabOk = true;
    bool writeOk = true;
    int grabs = 0;
    std::vector<std::string> written;
    std::vector<std::string> tiles;
    // `taken` reports these paths as already present, which makes the run skip their numbers.
    std::set<std::string> existing;   // files the folder held before

    int64_t nowMs() override { return now; }
    bool taken(const std::string& path) override { return existing.count(path) != 0; }
    std::optional<int64_t> freeKB() override { return free; }
    bool grab() override
    {
        ++grabs;
        return grabOk;
    }
    bool write(const std::string& path) override
    {
        // The clock moves on before the failure check, so a failed write still uses up its work
        // time.
        now += workMs;
        if (!writeOk)
            return false;
        written.push_back(path);
        return true;
    }
    void addTile(const std::string& path, const std::string& name) override
    {
        // Stored as "name|path" so that the final check can compare a tile's name with the written
        // path.
        tiles.push_back(name + "|" + path);
    }
    void show() override {}
};

// `f` is declared before `ports`, so the references `ports` takes in its initializer point at a
// constructed object; reordering these members would break that.
struct Driver {
    edit::CaptureRun run;
    Fakes f;
    edit::CapturePorts ports{f, f, f, f};
    std::vector<TickResult> results;
    // The scheduled time of the last tick; ticks fall on this schedule, not on the clock.
    int64_t nextTick = 0;

    Driver() { run.folder = "/cap"; }
    void start()
    {
        // Starting again aligns the schedule with the current clock, so a second run goes on from
        // wherever the first left it.
        nextTick = f.now;
        edit::StartCaptureRun(run, f);
    }
    void pause() { edit::ToggleCaptureRun(run, f); }
    TickResult tick()
    {
        nextTick += run.intervalMs;
        // The clock only moves forward: after a slow write it is already past the schedule and
        // stays there. With interval 1000 and `workMs` 1001, tick 1 runs at 1000 and its write
        // ends at 2001; tick 2 is due at 2000, but the clock stays at 2001.
        f.now = std::max(f.now, nextTick);
        results.push_back(edit::RunCaptureTick(run, ports));
        return results.back();
    }
    // Ticks until the run stops (or `limit` ticks); the stopping result.
    TickResult untilStop(int limit = 100000)
    {
        // The limit keeps a run that never stops from hanging the test; it then yields Nothing.
        for (int i = 0; i < limit; ++i) {
            const TickResult r = tick();
            // Any result other than Frame or Nothing ends the run.
            if (r != TickResult::Frame && r != TickResult::Nothing)
                return r;
        }
        return TickResult::Nothing;
    }
};

// `script` prepares the run and may tick it; `last` is the stop that `untilStop` should then give,
// and `frames` and `lastFile` count and name every file written in the case.
struct RunCase {
    const char* name;
    std::function<void(Driver&)> script;
    TickResult last;
    int frames;
    std::string lastFile;
};

TEST(CaptureTick, RunsStopAsTheirLimitsSay)
{
    const std::vector<RunCase> cases = {
        {"frame limit 1: one frame, the next tick stops",
         [](Driver& d) {
             d.run.frameLimit = 1;
             d.start();
             EXPECT_EQ(d.tick(), TickResult::Frame);
         },
         TickResult::CountReached, 1, "/cap/pic_000001.jpg"},
        {"a second run continues the numbers and counts its limit from its start",
         [](Driver& d) {
             d.run.frameLimit = 2;
             d.start();
             EXPECT_EQ(d.untilStop(), TickResult::CountReached);
             // `written` is not cleared, so the second run's frames 3 and 4 add to the first run's
             // 1 and 2.
             d.start();
         },
         TickResult::CountReached, 4, "/cap/pic_000004.jpg"},
        // The first tick sets the run's start; tick k reads the end of tick k - 1, so
        // ticks 1 to 601 take frames and tick 602 sees 600 s.
        {"defaults stop by time after 601 frames", [](Driver& d) { d.start(); },
         TickResult::TimeLimit, 601, "/cap/pic_000601.jpg"},
        {"a run across an hour boundary measures the same",
         [](Driver& d) {
             // The start is 3599.5 s, half a second before the clock's hour mark.
             d.f.now = 3599LL * 1000 + 500;
             d.run.timeLimitMinutes = 1;
             d.start();
         },
         TickResult::TimeLimit, 61, "/cap/pic_000061.jpg"},
        {"a resume restarts the time base",
         [](Driver& d) {
             d.run.timeLimitMinutes = 1;
             d.start();
             for (int i = 0; i < 30; ++i)
                 EXPECT_EQ(d.tick(), TickResult::Frame);
             d.pause();
             for (int i = 0; i < 100; ++i)
                 EXPECT_EQ(d.tick(), TickResult::Nothing);
             // The 100 paused ticks do not count: the run takes 30 frames before the pause and 61
             // after it, 91 in all.
             d.pause();
         },
         TickResult::TimeLimit, 91, "/cap/pic_000091.jpg"},
        {"a resume keeps the frame count",
         [](Driver& d) {
             d.run.frameLimit = 40;
             d.start();
             for (int i = 0; i < 30; ++i)
                 d.tick();
             d.pause();
             // A tick while paused gives nothing, and the count goes on from 30 to 40 after the
             // resume.
             d.tick();
             d.pause();
         },
         TickResult::CountReached, 40, "/cap/pic_000040.jpg"},
        {"a disk limit above the free space stops at the first tick",
         [](Driver& d) {
             d.run.diskLimitGB = 100;
             // 50 GB in KB, below the 100 GB limit.
             d.f.free = int64_t(50) * 1048576;
             d.start();
         },
         TickResult::DiskLimit, 0, ""},
        {"unknown free space stops nothing",
         [](Driver& d) {
             d.run.frameLimit = 3;
             d.run.diskLimitGB = 100;
             d.f.free.reset();
             d.start();
         },
         TickResult::CountReached, 3, "/cap/pic_000003.jpg"},
        {"a tick slower than the interval keeps its frame, then stops",
         [](Driver& d) {
             d.f.workMs = 1001;
             d.start();
         },
         TickResult::TooSlow, 1, "/cap/pic_000001.jpg"},
        {"frame limit is checked before disk",
         [](Driver& d) {
             // Every limit is broken at once; the frame limit is the one reported.
             d.run.frameLimit = 0;
             d.run.diskLimitGB = 100;
             d.f.free = int64_t(50) * 1048576;
             d.run.timeLimitMinutes = 0;
             d.start();
         },
         TickResult::CountReached, 0, ""},
        {"disk is checked before time",
         [](Driver& d) {
             d.run.diskLimitGB = 100;
             d.f.free = int64_t(50) * 1048576;
             d.run.timeLimitMinutes = 0;
             d.start();
         },
         TickResult::DiskLimit, 0, ""},
        {"a failed grab stops without a frame",
         [](Driver& d) {
             d.f.grabOk = false;
             d.start();
         },
         TickResult::GrabFailed, 0, ""},
        {"a failed write stops without a tile",
         [](Driver& d) {
             d.f.writeOk = false;
             d.start();
         },
         TickResult::WriteFailed, 0, ""},
        {"frames skip names already there; the limit counts frames written",
         [](Driver& d) {
             // With 1 and 3 present, the run writes 2, 4 and then 5; its limit of 3 counts only
             // the files it wrote.
             d.f.existing = {"/cap/pic_000001.jpg", "/cap/pic_000003.jpg"};
             d.run.frameLimit = 3;
             d.start();
             for (const char* file : {"/cap/pic_000002.jpg", "/cap/pic_000004.jpg"}) {
                 EXPECT_EQ(d.tick(), TickResult::Frame);
                 EXPECT_EQ(d.f.written.back(), file);
             }
         },
         TickResult::CountReached, 3, "/cap/pic_000005.jpg"},
        {"a second run counts its limit from past the names its first skipped",
         [](Driver& d) {
             d.f.existing = {"/cap/pic_000001.jpg", "/cap/pic_000002.jpg"};
             d.run.frameLimit = 2;
             d.start();
             EXPECT_EQ(d.untilStop(), TickResult::CountReached);
             EXPECT_EQ(d.f.written.size(), 2u);
             // The first run wrote 3 and 4. With 5 taken, the second run writes 6 and 7.
             d.f.existing.insert("/cap/pic_000005.jpg");
             d.start();
         },
         TickResult::CountReached, 4, "/cap/pic_000007.jpg"},
        {"frame 1000000 is named whole",
         [](Driver& d) {
             // The next number is 1000000, seven digits, and the name keeps all of them.
             d.run.captureCount = 999999;
             d.run.frameLimit = 1;
             d.start();
         },
         TickResult::CountReached, 1, "/cap/pic_1000000.jpg"},
    };
    for (const RunCase& c : cases) {
        SCOPED_TRACE(c.name);
        Driver d;
        c.script(d);
        EXPECT_EQ(d.untilStop(), c.last);
        // Every stop leaves the run neither active nor running.
        EXPECT_EQ(d.run.captureActive, 0);
        EXPECT_EQ(d.run.captureRunning, 0);
        EXPECT_EQ(int(d.f.written.size()), c.frames);
        EXPECT_EQ(d.f.tiles.size(), d.f.written.size());
        EXPECT_EQ(d.f.written.empty() ? std::string() : d.f.written.back(), c.lastFile);
        if (!d.f.written.empty()) {
            const std::string& path = d.f.written.back();
            // `substr(5)` drops the "/cap/" prefix, leaving the file name the tile should carry.
            EXPECT_EQ(d.f.tiles.back(), path.substr(5) + "|" + path);
        }
    }
}

TEST(CaptureTick, TakesNothingWhileAnEditingCommandHoldsThePicture)
{
    Driver d;
    d.run.intervalMs = 100;
    d.start();
    d.run.pictureBusy = true;
    // The clock jumps here, outside the driver's schedule.
    d.f.now += 5000;   // a long editing step is not a slow tick
    // While `pictureBusy` is set, a tick takes no grab and the run keeps running.
    EXPECT_EQ(edit::RunCaptureTick(d.run, d.ports), TickResult::Nothing);
    EXPECT_EQ(d.f.grabs, 0);
    EXPECT_EQ(d.run.captureRunning, 1);
    d.run.pictureBusy = false;
    // The driver's schedule is still at 100 while the clock stands at 5000, and the tick counts as
    // an ordinary Frame, not as a slow one.
    EXPECT_EQ(d.tick(), TickResult::Frame);
    EXPECT_EQ(d.f.written, std::vector<std::string>{"/cap/pic_000001.jpg"});
}

TEST(CaptureTick, StopMessages)
{
    // Stop messages are compared as exact strings; a Frame result has an empty message.
    EXPECT_STREQ(edit::CaptureStopMessage(TickResult::CountReached),
                 "コマ撮り枚数が指定枚数に達しました。処理を停止します。");
    EXPECT_STREQ(edit::CaptureStopMessage(TickResult::TimeLimit),
                 "コマ撮り時間が指定時間に達しました。処理を停止します。");
    EXPECT_STREQ(edit::CaptureStopMessage(TickResult::Frame), "");
}

} // namespace
