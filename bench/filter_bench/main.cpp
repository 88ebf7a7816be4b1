// filter_bench: runs one registered filter on a snapshot file and times it.
//   filter_bench --method NAME [--args V1,V2,...] --in IN.snap --out OUT.snap [--repeat N]
// Every failure prints one line to standard error and exits with 1.
#include "FilterRegistry.h"

#include <charconv>
#include <cstdio>
#include <exception>
#include <optional>
#include <string>

namespace {

struct Options {
    std::string method;
    std::string args;
    std::string in;
    std::string out;
    int repeat = 1;
};

class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

Options parseOptions(int argc, char** argv)
{
    Options o;
    bool haveMethod = false, haveIn = false, haveOut = false, haveArgs = false, haveRepeat = false;
    for (int i = 1; i < argc; ++i) {
        const std::string flag = argv[i];
        if (i + 1 >= argc)
            throw UsageError("missing value after " + flag);
        const std::string value = argv[++i];
        auto once = [&](bool& seen) {
            if (seen)
                throw UsageError(flag + " given twice");
            seen = true;
        };
        if (flag == "--method") {
            once(haveMethod);
            o.method = value;
        } else if (flag == "--args") {
            once(haveArgs);
            o.args = value;
        } else if (flag == "--in") {
            once(haveIn);
            o.in = value;
        } else if (flag == "--out") {
            once(haveOut);
            o.out = value;
        } else if (flag == "--repeat") {
            once(haveRepeat);
            const char* end = value.data() + value.size();
            const auto [ptr, ec] = std::from_chars(value.data(), end, o.repeat);
            if (value.empty() || ec != std::errc() || ptr != end || o.repeat < 1)
                throw UsageError("--repeat needs a positive integer, got \"" + value + "\"");
        } else {
            throw UsageError("unknown option " + flag);
        }
    }
    if (!haveMethod || !haveIn || !haveOut)
        throw UsageError("usage: filter_bench --method NAME [--args V1,V2,...] --in IN.snap --out OUT.snap [--repeat N]");
    return o;
}

} // namespace

int main(int argc, char** argv)
{
    try {
        const Options o = parseOptions(argc, argv);
        const filter_bench::Row* row = filter_bench::registry().find(o.method);
        if (!row)
            throw UsageError("unknown method: " + o.method);
        const filter_bench::Call call = row->bind(filter_bench::splitArgs(o.args));
        filter_bench::Picture in;
        try {
            in = filter_bench::loadSnapshot(o.in);
        } catch (const std::exception& e) {
            throw UsageError(std::string("cannot read ") + o.in + ": " + e.what());
        }
        filter_bench::Picture out;
        for (int i = 0; i < o.repeat; ++i) {
            const double seconds = filter_bench::runRow(row->kind, call, in, out);
            std::printf("time: %.3f\n", seconds);
        }
        std::fflush(stdout);
        try {
            filter_bench::saveSnapshot(out, o.out);
        } catch (const std::exception& e) {
            throw UsageError(std::string("cannot write ") + o.out + ": " + e.what());
        }
        return 0;
    } catch (const std::exception& e) {
        std::string line = e.what();
        for (char& c : line)
            if (c == '\n' || c == '\r')
                c = ' ';   // the failure stays one line whatever a path holds
        std::fprintf(stderr, "filter_bench: %s\n", line.c_str());
        return 1;
    }
}
