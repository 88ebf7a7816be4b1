#pragma once
// The command line of the bench tools: "--flag value" pairs, each flag at most once unless
// the tool allows repeats, and one failure line on standard error.
#include <charconv>
#include <cstdio>
#include <set>
#include <stdexcept>
#include <string>

namespace filter_bench {

class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Walks the pairs: `take(flag, value)` returns false for a flag it does not know.
// Flags named in `repeatable` may come more than once.
template <class Take>
void readFlags(int argc, char** argv, Take take, const std::set<std::string>& repeatable = {})
{
    std::set<std::string> seen;
    for (int i = 1; i < argc; ++i) {
        const std::string flag = argv[i];
        if (i + 1 >= argc)
            throw UsageError("missing value after " + flag);
        const std::string value = argv[++i];
        if (!take(flag, value))
            throw UsageError("unknown option " + flag);
        if (!seen.insert(flag).second && !repeatable.count(flag))
            throw UsageError(flag + " given twice");
    }
}

inline bool parseInt(const std::string& text, int& value)
{
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return !text.empty() && ec == std::errc() && ptr == end;
}

inline int parseRepeat(const std::string& value)
{
    int repeat = 0;
    if (!parseInt(value, repeat) || repeat < 1)
        throw UsageError("--repeat needs a positive integer, got \"" + value + "\"");
    return repeat;
}

// One line whatever a path in the message holds.
inline void printFailure(const char* tool, const std::exception& e)
{
    std::string line = e.what();
    for (char& c : line)
        if (c == '\n' || c == '\r')
            c = ' ';
    std::fprintf(stderr, "%s: %s\n", tool, line.c_str());
    std::fflush(stderr);
}

} // namespace filter_bench
