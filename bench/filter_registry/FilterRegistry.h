#pragma once
// The method table of filter_bench: every filter the tool can run, by name, with the
// conversion of its command-line values and a sample call for the registry test.
//
// How a family adds rows: put one file of its own in this folder (it is picked up by
// the folder's glob, nothing else to edit) holding
//
//     namespace {
//     const filter_bench::Family tone([](filter_bench::Rows& rows) {
//         rows.picture("AddRGB", &CQvImage::AddRGB, "255,0,-255",
//                      [](CQvImage& p) { p.AddRGB(255, 0, -255); });
//     });
//     }
//
// rows.picture   a picture method or free function on the picture: base committed, `pixels` out;
// rows.overlay   an overlay method: the overlay is a copy of IN and OUT receives it;
// rows.unchanged a method that changes no pixel (OUT is IN as the method left it);
// rows.selfCommitting a picture method that commits the picture itself, as the compound glows
//                do: run on `pixels` without the commit first, as its command runs it;
// rows.preview   a preview routine on the upright crop of the whole picture (row 0 the top row);
//                the destination starts as a copy of the source and OUT receives it. The lambda
//                turns the Crop into the routine's own buffer type and back.
// A row's name is the method's or function's name without class or namespace.
// The callable is a method pointer or a lambda taking (CQvImage&, params...) — for a preview
// (const Crop& source, Crop& destination, params...). Each parameter type converts its value:
// integers as a C++ call converts them (a byte takes the low byte), reals in C-locale notation,
// bool from an integer (non-zero is true), and filter_bench::Elements<T, Count> for a kernel or
// array: its elements in order, their number checked against the integer parameter right after
// it (Count::Same: n elements, Count::Square: n × n). Output parameters take no value: the lambda
// supplies them. The last argument is the same call made directly with the sample values, which
// the registry test compares with the converted call on a small picture.
#include "image/QvImage.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

namespace filter_bench {

// A wrong number or form of command-line values.
class ArgumentError : public std::runtime_error {
public:
    explicit ArgumentError(const std::string& what) : std::runtime_error(what) {}
};

// A picture in the snapshot layout: bottom-up rows of blue, green, red padded to 4 bytes.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rows;
};

// A preview crop: top-down rows of blue, green, red without padding.
struct Crop {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> bgr;
};

Crop cropFromPicture(const Picture& picture);   // the picture taken upright
Picture pictureFromCrop(const Crop& crop);

// Reads and writes snapshot files through the picture object (throws core::FileError).
Picture loadSnapshot(const std::string& path);
void saveSnapshot(const Picture& picture, const std::string& path);

enum class RowKind { Picture, Overlay, Unchanged, Preview, SelfCommitting };

enum class Count { Same, Square };

// A kernel or array parameter: its elements, followed on the command line by its size.
template <class T, Count C = Count::Same>
struct Elements : std::vector<T> {
    static constexpr Count count = C;
};

using PictureCall = std::function<void(CQvImage&)>;
using PreviewCall = std::function<void(const Crop&, Crop&)>;

// A call with its values bound: `picture` for the picture kinds, `preview` for previews.
struct Call {
    PictureCall picture;
    PreviewCall preview;
};

struct Row {
    std::string name;
    RowKind kind = RowKind::Picture;
    std::string sampleArgs;
    std::function<Call(const std::vector<std::string>&)> bind;   // throws ArgumentError
    Call reference;
};

class Registry {
public:
    void add(Row row) { rows_.push_back(std::move(row)); }
    const Row* find(const std::string& name) const;
    const std::vector<Row>& rows() const { return rows_; }

private:
    std::vector<Row> rows_;
};

Registry& registry();

// Splits "V1,V2,..." at the commas; an empty text is no value.
std::vector<std::string> splitArgs(const std::string& text);

// Runs a bound call as a filter command does and returns the seconds it took (commit,
// call and freeing the base for the picture kinds, no commit for a self-committing method;
// the routine for previews).
double runRow(RowKind kind, const Call& call, const Picture& in, Picture& out);

namespace detail {

long long parseInteger(const std::string& token);
double parseReal(const std::string& token);

template <class T> struct IsElements : std::false_type {};
template <class T, Count C> struct IsElements<Elements<T, C>> : std::true_type {};

template <class T>
T convert(const std::string& token)
{
    if constexpr (std::is_same_v<T, bool>)
        return parseInteger(token) != 0;
    else if constexpr (std::is_integral_v<T>)
        return static_cast<T>(parseInteger(token));
    else if constexpr (std::is_floating_point_v<T>)
        return static_cast<T>(parseReal(token));
    else
        static_assert(sizeof(T) == 0, "a parameter filter_bench cannot convert");
}

template <class T>
void readOne(T& value, const std::vector<std::string>& tokens, size_t& pos, size_t elementCount)
{
    if constexpr (IsElements<T>::value) {
        for (size_t i = 0; i < elementCount; ++i)
            value.push_back(convert<typename T::value_type>(tokens[pos++]));
    } else {
        value = convert<T>(tokens[pos++]);
    }
}

template <class Tuple, size_t I>
void checkCount(const Tuple& values)
{
    using T = std::tuple_element_t<I, Tuple>;
    if constexpr (IsElements<T>::value) {
        static_assert(I + 1 < std::tuple_size_v<Tuple>, "an array parameter needs its size parameter after it");
        using S = std::tuple_element_t<I + 1, Tuple>;
        static_assert(std::is_integral_v<S>, "the size parameter after an array is an integer");
        const long long n = static_cast<long long>(std::get<I + 1>(values));
        const long long expected = T::count == Count::Square ? n * n : n;
        if (n < 0 || static_cast<long long>(std::get<I>(values).size()) != expected)
            throw ArgumentError("the number of array elements does not match its size parameter");
    }
}

template <class... A>
std::tuple<A...> parseArgs(const std::vector<std::string>& tokens)
{
    constexpr size_t arrays = (size_t(IsElements<A>::value) + ... + size_t(0));
    static_assert(arrays <= 1, "at most one array parameter per row");
    constexpr size_t fixed = sizeof...(A) - arrays;
    if (arrays == 0 ? tokens.size() != fixed : tokens.size() < fixed)
        throw ArgumentError("expected " + std::string(arrays ? "array elements and " : "") + std::to_string(fixed) +
                            " values, got " + std::to_string(tokens.size()));
    const size_t elementCount = tokens.size() - fixed;
    std::tuple<A...> values;
    size_t pos = 0;
    [&]<size_t... I>(std::index_sequence<I...>) {
        (readOne(std::get<I>(values), tokens, pos, elementCount), ...);
        (checkCount<std::tuple<A...>, I>(values), ...);
    }(std::index_sequence_for<A...>{});
    return values;
}

template <class F> struct Signature : Signature<decltype(&F::operator())> {};
template <class C, class R, class... A> struct Signature<R (C::*)(A...) const> { using Params = std::tuple<A...>; };
template <class C, class R, class... A> struct Signature<R (C::*)(A...)> { using Params = std::tuple<A...>; };
template <class R, class... A> struct Signature<R (*)(A...)> { using Params = std::tuple<A...>; };

template <class R, class... A>
auto asCallable(R (CQvImage::*method)(A...))
{
    return [method](CQvImage& picture, A... args) { (picture.*method)(args...); };
}
template <class F>
F asCallable(F f) { return f; }

// Binds a picture callable (CQvImage&, A...) to parsed values.
template <class F, class First, class... A>
std::function<Call(const std::vector<std::string>&)> pictureBinder(F f, std::tuple<First, A...>*)
{
    static_assert(std::is_same_v<First, CQvImage&>, "a picture row's callable takes CQvImage& first");
    return [f](const std::vector<std::string>& tokens) {
        auto values = parseArgs<std::decay_t<A>...>(tokens);
        Call call;
        call.picture = [f, values](CQvImage& picture) {
            std::apply([&](const auto&... v) { f(picture, v...); }, values);
        };
        return call;
    };
}

template <class F, class Src, class Dst, class... A>
std::function<Call(const std::vector<std::string>&)> previewBinder(F f, std::tuple<Src, Dst, A...>*)
{
    static_assert(std::is_same_v<std::decay_t<Src>, Crop> && std::is_same_v<Dst, Crop&>,
                  "a preview row's callable takes (const Crop&, Crop&) first");
    return [f](const std::vector<std::string>& tokens) {
        auto values = parseArgs<std::decay_t<A>...>(tokens);
        Call call;
        call.preview = [f, values](const Crop& source, Crop& destination) {
            std::apply([&](const auto&... v) { f(source, destination, v...); }, values);
        };
        return call;
    };
}

} // namespace detail

// The helper a family's registration function receives.
class Rows {
public:
    template <class F>
    void picture(const std::string& name, F f, const std::string& sampleArgs, PictureCall reference)
    {
        addPictureKind(RowKind::Picture, name, f, sampleArgs, std::move(reference));
    }
    template <class F>
    void overlay(const std::string& name, F f, const std::string& sampleArgs, PictureCall reference)
    {
        addPictureKind(RowKind::Overlay, name, f, sampleArgs, std::move(reference));
    }
    template <class F>
    void unchanged(const std::string& name, F f, const std::string& sampleArgs, PictureCall reference)
    {
        addPictureKind(RowKind::Unchanged, name, f, sampleArgs, std::move(reference));
    }
    template <class F>
    void selfCommitting(const std::string& name, F f, const std::string& sampleArgs, PictureCall reference)
    {
        addPictureKind(RowKind::SelfCommitting, name, f, sampleArgs, std::move(reference));
    }
    template <class F>
    void preview(const std::string& name, F f, const std::string& sampleArgs, PreviewCall reference)
    {
        Row row{name, RowKind::Preview, sampleArgs,
                detail::previewBinder(f, static_cast<typename detail::Signature<F>::Params*>(nullptr)), Call{}};
        row.reference.preview = std::move(reference);
        registry().add(std::move(row));
    }

private:
    template <class F>
    void addPictureKind(RowKind kind, const std::string& name, F f, const std::string& sampleArgs, PictureCall reference)
    {
        auto callable = detail::asCallable(f);
        using Callable = decltype(callable);
        Row row{name, kind, sampleArgs,
                detail::pictureBinder(callable, static_cast<typename detail::Signature<Callable>::Params*>(nullptr)),
                Call{}};
        row.reference.picture = std::move(reference);
        registry().add(std::move(row));
    }
};

// A family's rows, registered when the program starts: one static object per family file.
class Family {
public:
    explicit Family(void (*registerRows)(Rows&))
    {
        Rows rows;
        registerRows(rows);
    }
};

} // namespace filter_bench
