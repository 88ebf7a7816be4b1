// The filter_bench and bench_picture command lines: their failures, filter_bench runs
// against the in-process result, and the benchmark pictures.
#include "BenchPicture.h"
#include "FilterRegistry.h"
#include "support/TempFolder.h"

#include "image/QvImage.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

// Passed to posix_spawn so the child runs with the test's own environment.
extern char** environ;

namespace fb = filter_bench;

namespace {

struct Result {
    // Stays -1 when the spawn fails or the child does not exit normally.
    int exitCode = -1;
    std::string out;
    std::string err;
};

std::string slurp(const std::string& path)
{
    // A file that cannot be opened yields an empty string.
    std::ifstream f(path, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

std::vector<std::string> lines(const std::string& text)
{
    std::vector<std::string> result;
    std::stringstream s(text);
    // getline adds no empty line for a trailing newline, so "error\n" counts as one line and empty
    // text as none.
    for (std::string line; std::getline(s, line);)
        result.push_back(line);
    return result;
}

class FilterBenchCli : public ::testing::Test {
protected:
    testing_support::TempFolder tmp;

    Result run(const std::vector<std::string>& args) { return runProgram("filter_bench", args); }

    Result runProgram(const std::string& name, const std::vector<std::string>& args)
    {
        // Every run reuses the same stdout.txt and stderr.txt; O_TRUNC clears what an earlier run
        // left.
        const std::string program = std::string(KUORIN_BIN_DIR) + "/" + name;
        const std::string outPath = tmp.file("stdout.txt"), errPath = tmp.file("stderr.txt");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        // argv[0] is the program path, and the list ends with the null pointer posix_spawn needs.
        std::vector<char*> argv{const_cast<char*>(program.c_str())};
        for (const std::string& a : args)
            argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        pid_t pid = 0;
        Result r;
        if (posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ) == 0) {
            int status = 0;
            // Blocks until the child ends; only a normal exit gives a real exit code.
            waitpid(pid, &status, 0);
            r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        }
        posix_spawn_file_actions_destroy(&actions);
        r.out = slurp(outPath);
        r.err = slurp(errPath);
        return r;
    }

    // 5 × 3 with distinct channels, written as IN.
    fb::Picture writeInput()
    {
        fb::Picture p;
        p.width = 5;
        p.height = 3;
        // Each row is 16 bytes: 15 for five pixels plus one of zero padding, a multiple of four.
        p.rows.assign(16 * 3, 0);
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 5; ++x) {
                uint8_t* px = p.rows.data() + size_t(y) * 16 + size_t(x) * 3;
                // Channels stay within a byte: x = 4 gives 170, y = 2 gives 140 and the third
                // channel reaches at most 240.
                px[0] = uint8_t(10 + 40 * x);
                px[1] = uint8_t(200 - 30 * y);
                px[2] = uint8_t(60 + 20 * x + 50 * y);
            }
        fb::saveSnapshot(p, tmp.file("in.snap"));
        return p;
    }

    // The filter as a command runs it, in this process.
    template <class F>
    static fb::Picture inProcess(const fb::Picture& in, F method)
    {
        CQvImage image;
        image.width = in.width;
        image.height = in.height;
        image.bytesPerPixel = 3;
        image.bitCount = 24;
        image.pixels = CQvImage::AllocPictureBuffer(in.width, in.height);
        // The copy includes row padding, so the buffer is filled exactly as the snapshot rows
        // stored it.
        std::copy(in.rows.begin(), in.rows.end(), image.pixels);
        image.CommitToBase();
        method(image);
        image.FreeBase();
        // The whole buffer, padding included, is compared against OUT's rows.
        fb::Picture out{in.width, in.height, std::vector<uint8_t>(image.pixels, image.pixels + image.BufferSize())};
        return out;
    }
};

} // namespace

TEST_F(FilterBenchCli, FailuresPrintOneLineAndExitWithOne)
{
    writeInput();
    {
        std::ofstream bad(tmp.file("refused.snap"), std::ios::binary);
        // Only the 8-byte header is written, with no pixel data after it.
        const char header[8] = {char(0xFF), char(0xFF), char(0xFF), char(0xFF), 3, 0, 0, 0};   // width −1
        bad.write(header, sizeof header);
    }
    // in.snap is written at the top of the test, so each case fails on its own fault and not on a
    // missing input.
    const std::string in = tmp.file("in.snap"), out = tmp.file("out.snap");
    struct Case {
        const char* what;
        std::vector<std::string> args;
    };
    // AddRGB takes three arguments, so "1,2" is too few; Posterize wants a whole number, so "4.5"
    // is of the wrong form.
    const Case cases[] = {
        {"unknown method", {"--method", "NoSuchFilter", "--in", in, "--out", out}},
        {"method with its class", {"--method", "CQvImage::Invert", "--in", in, "--out", out}},
        {"too few arguments", {"--method", "AddRGB", "--args", "1,2", "--in", in, "--out", out}},
        {"too many arguments", {"--method", "Invert", "--args", "1", "--in", in, "--out", out}},
        {"argument of the wrong form", {"--method", "Posterize", "--args", "4.5", "--in", in, "--out", out}},
        {"refused IN", {"--method", "Invert", "--in", tmp.file("refused.snap"), "--out", out}},
        {"missing IN", {"--method", "Invert", "--in", tmp.file("absent.snap"), "--out", out}},
        {"OUT not writable", {"--method", "Invert", "--in", in, "--out", tmp.file("no/such/folder/out.snap")}},
        {"no OUT", {"--method", "Invert", "--in", in}},
        {"repeat of 0", {"--method", "Invert", "--in", in, "--out", out, "--repeat", "0"}},
        {"unknown option", {"--method", "Invert", "--in", in, "--out", out, "--fast", "1"}},
        {"option given twice", {"--method", "Invert", "--in", in, "--in", in, "--out", out}},
        {"option without its value", {"--method", "Invert", "--in", in, "--out", out, "--repeat"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Result r = run(c.args);
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_EQ(lines(r.err).size(), 1u) << r.err;
        // No case may create OUT, so a partial write before a failure shows here.
        EXPECT_FALSE(std::ifstream(out).good()) << "OUT written";
    }
}

TEST_F(FilterBenchCli, EmptyArgsRunInvert)
{
    const fb::Picture in = writeInput();
    // An empty --args value counts as no arguments, which Invert accepts.
    const Result r = run({"--method", "Invert", "--args", "", "--in", tmp.file("in.snap"), "--out", tmp.file("out.snap")});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.err, "");
    const fb::Picture out = fb::loadSnapshot(tmp.file("out.snap"));
    EXPECT_EQ(out.rows, inProcess(in, [](CQvImage& p) { p.Invert(); }).rows);
    // Invert maps the first byte 10 to 245.
    EXPECT_EQ(out.rows[0], 255 - in.rows[0]);
}

TEST_F(FilterBenchCli, RepeatPrintsOneTimePerRunAndOutHoldsTheResult)
{
    const fb::Picture in = writeInput();
    // The second argument is 0 and the third -255, so the push goes from 255 up to -255 down
    // across the three channels.
    const Result r = run({"--method", "AddRGB", "--args", "255,0,-255", "--in", tmp.file("in.snap"), "--out",
                          tmp.file("out.snap"), "--repeat", "3"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const std::vector<std::string> printed = lines(r.out);
    ASSERT_EQ(printed.size(), 3u) << r.out;
    for (const std::string& line : printed) {
        double seconds = -1;
        char tail = 0;
        // sscanf returns 1 only when nothing follows the number; any trailing character fills tail
        // and gives 2.
        EXPECT_EQ(std::sscanf(line.c_str(), "time: %lf%c", &seconds, &tail), 1) << line;
        EXPECT_GE(seconds, 0.0);
        // The line must end three characters after the dot, e.g. "time: 0.012" has its dot at 7
        // and length 11.
        EXPECT_EQ(line.size(), line.find('.') + 4) << "three decimals: " << line;
    }
    const fb::Picture out = fb::loadSnapshot(tmp.file("out.snap"));
    // OUT must equal one in-process run, so each of the three runs starts again from IN, not from
    // the previous result.
    EXPECT_EQ(out.rows, inProcess(in, [](CQvImage& p) { p.AddRGB(255, 0, -255); }).rows);
}

namespace {

class BenchPictureCli : public FilterBenchCli {
protected:
    Result make(const std::vector<std::string>& args) { return runProgram("bench_picture", args); }
};

} // namespace

TEST_F(BenchPictureCli, WritesTheInMemoryPictureDeterministically)
{
    // Without --kind the program writes the photo picture.
    for (const auto& [kindArgs, kind] :
         {std::pair{std::vector<std::string>{}, bench_picture::Kind::Photo},
          std::pair{std::vector<std::string>{"--kind", "photo"}, bench_picture::Kind::Photo},
          std::pair{std::vector<std::string>{"--kind", "sparse"}, bench_picture::Kind::Sparse}}) {
        std::vector<std::string> args = {"61x40", tmp.file("a.snap")};
        args.insert(args.end(), kindArgs.begin(), kindArgs.end());
        const Result r = make(args);
        ASSERT_EQ(r.exitCode, 0) << r.err;
        const fb::Picture written = fb::loadSnapshot(tmp.file("a.snap"));
        EXPECT_EQ(written.width, 61);
        EXPECT_EQ(written.height, 40);
        EXPECT_EQ(written.rows, bench_picture::makeRows(61, 40, kind));
        // Two calls give the same rows, so the comparison with the written file does not hinge on
        // chance.
        EXPECT_EQ(bench_picture::makeRows(61, 40, kind), bench_picture::makeRows(61, 40, kind));
    }
}

TEST(BenchPicture, SparseIsDarkWithAboutOneWhitePixelInAHundred)
{
    const int w = 200, h = 150;
    const std::vector<uint8_t> rows = bench_picture::makeRows(w, h, bench_picture::Kind::Sparse);
    // 200 pixels × 3 bytes is 600, already a multiple of four, so the rows have no padding.
    const size_t stride = 600;
    int white = 0, bright = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const uint8_t* p = rows.data() + size_t(y) * stride + size_t(x) * 3;
            if (p[0] == 255 && p[1] == 255 && p[2] == 255)
                ++white;
            else if (p[0] > 40 || p[1] > 40 || p[2] > 40)
                ++bright;
        }
    EXPECT_EQ(bright, 0);
    // Of 30000 pixels, more than 150 and fewer than 600 must be white; every other pixel keeps
    // each channel at 40 or below.
    EXPECT_GT(white, w * h / 200);
    EXPECT_LT(white, w * h / 50);
}

TEST(BenchPicture, PhotoHasGradientsAndNoiseAndLeavesThePaddingZero)
{
    const std::vector<uint8_t> rows = bench_picture::makeRows(7, 5, bench_picture::Kind::Photo);
    // Seven pixels need 21 bytes, padded to a 24-byte stride, so five rows take 120 bytes.
    ASSERT_EQ(rows.size(), 24u * 5u);
    for (int y = 0; y < 5; ++y)
        for (size_t i = 21; i < 24; ++i)
            EXPECT_EQ(rows[size_t(y) * 24 + i], 0);
    const std::vector<uint8_t> large = bench_picture::makeRows(400, 300, bench_picture::Kind::Photo);
    std::set<uint32_t> colours;
    // The first 1200 bytes are row 0 of the 400-wide picture, 400 pixels in all.
    for (size_t i = 0; i + 3 <= 1200; i += 3)
        colours.insert(uint32_t(large[i]) | uint32_t(large[i + 1]) << 8 | uint32_t(large[i + 2]) << 16);
    EXPECT_GT(colours.size(), 100u) << "noise and gradients along the bottom row";
    // A zero width gives an empty buffer rather than a failure.
    EXPECT_TRUE(bench_picture::makeRows(0, 5, bench_picture::Kind::Photo).empty());
}

TEST_F(BenchPictureCli, BadCommandLinesPrintOneLineAndExitWithOne)
{
    const std::string out = tmp.file("b.snap");
    // The cases are a size without x, a zero width, a negative height, non-numeric sizes, a
    // missing output path, an unknown kind, --kind without a value, a size too large and an output
    // folder that does not exist.
    const std::vector<std::vector<std::string>> cases = {
        {"100", out}, {"0x5", out}, {"10x-5", out}, {"axb", out}, {"10x10"}, {"10x10", out, "--kind", "dots"},
        {"10x10", out, "--kind"}, {"100000x100000", out}, {"10x10", tmp.file("no/folder/b.snap")},
    };
    for (const auto& args : cases) {
        const Result r = make(args);
        // There is no SCOPED_TRACE, so args[0] names the failing case.
        EXPECT_EQ(r.exitCode, 1) << args[0];
        EXPECT_EQ(lines(r.err).size(), 1u) << r.err;
        EXPECT_FALSE(std::ifstream(out).good());
    }
}
