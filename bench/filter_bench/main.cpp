// filter_bench: runs one registered filter on a snapshot file and times it.
//   filter_bench --method NAME [--args V1,V2,...] --in IN.snap --out OUT.snap [--repeat N]
// Every failure prints one line to standard error and exits with 1.
#include "CommandLine.h"
#include "FilterRegistry.h"

#include <cstdio>
#include <exception>
#include <optional>
#include <string>

namespace {

// The parsed command line. method, in and out are required, args may stay empty (meaning no
// values), and repeat defaults to one timed run.
struct Options {
    std::string method;
    std::string args;
    std::string in;
    std::string out;
    int repeat = 1;
};

using filter_bench::UsageError;

// readFlags already rejects unknown flags, doubled flags and a flag left without a value, and
// parseRepeat checks the count there, so a bad --repeat fails before any file is touched.
Options parseOptions(int argc, char** argv)
{
    Options o;
    filter_bench::readFlags(argc, argv, [&](const std::string& flag, const std::string& value) {
        if (flag == "--method")
            o.method = value;
        else if (flag == "--args")
            o.args = value;
        else if (flag == "--in")
            o.in = value;
        else if (flag == "--out")
            o.out = value;
        else if (flag == "--repeat")
            o.repeat = filter_bench::parseRepeat(value);
        else
            return false;
        return true;
    });
    // The required flags are checked afterwards, because readFlags cannot know which flags a tool
    // needs.
    if (o.method.empty() || o.in.empty() || o.out.empty())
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
        // Binding parses the values now, so a wrong number or form of values throws ArgumentError
        // before the snapshot is read.
        const filter_bench::Call call = row->bind(filter_bench::splitArgs(o.args));
        filter_bench::Picture in;
        try {
            in = filter_bench::loadSnapshot(o.in);
        } catch (const std::exception& e) {
            // Rethrowing with the path added lets the single failure line name the file that could
            // not be read.
            throw UsageError(std::string("cannot read ") + o.in + ": " + e.what());
        }
        filter_bench::Picture out;
        // Each repetition starts again from IN and overwrites OUT, so only the last run is saved:
        // --repeat 3 prints three time lines and writes one file.
        for (int i = 0; i < o.repeat; ++i) {
            const double seconds = filter_bench::runRow(row->kind, call, in, out);
            std::printf("time: %.3f\n", seconds);
        }
        // Flushing first keeps the printed times on standard output even if the write below fails
        // and the tool exits with 1.
        std::fflush(stdout);
        try {
            filter_bench::saveSnapshot(out, o.out);
        } catch (const std::exception& e) {
            throw UsageError(std::string("cannot write ") + o.out + ": " + e.what());
        }
        return 0;
    } catch (const std::exception& e) {
        filter_bench::printFailure("filter_bench", e);
        return 1;
    }
}
