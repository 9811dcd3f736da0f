#pragma once

// The core's one shape for an operation that can fail: a value, or the reason it could not
// be had. Exceptions are kept for what ends a whole job or command.

#include <string>
#include <utility>
#include <variant>

namespace tovrel
{

template <typename T, typename Error = std::string> class Result
{
public:
    Result(T value) : state_(std::in_place_index<0>, std::move(value)) {}
    static Result failure(Error error) { return Result(std::in_place_index<1>, std::move(error)); }

    bool ok() const { return state_.index() == 0; }
    explicit operator bool() const { return ok(); }

    // Only when ok().
    T &value() & { return std::get<0>(state_); }
    const T &value() const & { return std::get<0>(state_); }
    T &&value() && { return std::get<0>(std::move(state_)); }
    T *operator->() { return &value(); }
    const T *operator->() const { return &value(); }
    // Only when not ok().
    const Error &error() const { return std::get<1>(state_); }

private:
    template <std::size_t I>
    Result(std::in_place_index_t<I> tag, auto &&v) : state_(tag, std::forward<decltype(v)>(v))
    {
    }

    std::variant<T, Error> state_;
};

// An operation that gives nothing but success: Result<Done>, made with `return Done{};`.
struct Done {
};
using Outcome = Result<Done>;

} // namespace tovrel
