#pragma once
// The number of fields of a plain struct (an aggregate without base classes), counted at
// compile time. Code that lists every field of a record by hand (a file format, a packed copy)
// checks its list against it, so a field added later cannot be forgotten there.

#include <cstddef>

namespace tw {

namespace field_count_detail {
struct AnyField {
    template <class T>
    operator T() const;  // only ever named in unevaluated checks
};
}  // namespace field_count_detail

template <class T, class... Fields>
constexpr std::size_t FieldCount() {
    using field_count_detail::AnyField;
    if constexpr (requires { T{Fields{}..., AnyField{}}; })
        return FieldCount<T, Fields..., AnyField>();
    else
        return sizeof...(Fields);
}

}  // namespace tw
