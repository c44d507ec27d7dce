#pragma once

#include <concepts>
#include <string>
#include <string_view>
#include <type_traits>

#include <nlohmann/json.hpp>

namespace engine::json {

// How one C++ type maps to JSON: `static nlohmann::ordered_json write(const T&)` and
// `static bool read(const nlohmann::ordered_json&, T& out)`, which leaves `out` as it was and returns
// false when the JSON value is not of the expected kind. codec.h has the built-in kinds; specialise
// it for a type of your own.
template <class T>
struct Codec;

template <class R>
class Fields;

// A record is a struct of public fields that names them once, in the order they are written:
//
//     struct Reply {
//         int status = 0;
//         std::string data;
//         static void declare(engine::json::Fields<Reply>& f) { f("status", &Reply::status)("data",
//         &Reply::data); }
//     };
//
// Templates declare their fields the same way (`Fields<GenericSub<T>>`, `&GenericSub::data`). A
// field of a base struct can be named with its base's member pointer, and `f.inherit<Base>()`
// names all of Base's declared fields at that place.
template <class R>
concept Record = requires(Fields<R>& f) {
    R::declare(f);
};

template <class R>
class Fields {
  public:
    // Writes `from`'s fields as members of the object `to`, in declaration order.
    Fields(const R& from, nlohmann::ordered_json& to) : source_(&from), out_(&to) {}
    // Reads members of `from` (an object) into `to` by field name.
    Fields(const nlohmann::ordered_json& from, R& to) : in_(&from), target_(&to) {}

    template <class T, class C>
    requires std::derived_from<R, C> &&(!std::is_function_v<T>)Fields& operator()(std::string_view name,
                                                                                  T C::*member) {
        if (out_) {
            (*out_)[std::string(name)] = Codec<T>::write(static_cast<const C&>(*source_).*member);
        } else {
            const auto it = in_->find(name);
            // Missing, null or mistyped: the field keeps what it had.
            if (it != in_->end() && !it->is_null()) Codec<T>::read(*it, static_cast<C&>(*target_).*member);
        }
        return *this;
    }

    template <Record B>
    requires std::derived_from<R, B> Fields& inherit() {
        if (out_) {
            Fields<B> base(static_cast<const B&>(*source_), *out_);
            B::declare(base);
        } else {
            Fields<B> base(*in_, static_cast<B&>(*target_));
            B::declare(base);
        }
        return *this;
    }

  private:
    const R* source_ = nullptr;
    nlohmann::ordered_json* out_ = nullptr;
    const nlohmann::ordered_json* in_ = nullptr;
    R* target_ = nullptr;
};

}  // namespace engine::json
