// JsonMapper: fills a record's fields from the keys of a JSON object with the
// same names, on nlohmann/json. A record lists its fields once:
//
//   struct AdSettings {
//     int frequency = 0;
//     float reviewVersion = 0;
//     BL_JSON_FIELDS(frequency, reviewVersion)
//   };
//   AdSettings s = platform::Json::FromJson<AdSettings>(text);
//
// Rules: a key fills the field of its name; a missing key leaves the field's
// default; other keys are ignored; a value of the wrong type (a string for an
// int, a fraction or an out-of-range number for an int, a number for a bool)
// leaves the default. Supported fields: bool, integers, floating point,
// std::string, std::vector of any of these, and nested records. Text that is
// not valid JSON, or whose top level is not an object, throws platform::Error
// with nlohmann's message (which names the byte position).
// Dependencies: nlohmann/json. Threading: any; no shared state.
#pragma once

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/core/Error.h"

// Expands to the field visitor of a record: BL_JSON_FIELDS(a, b, c).
#define BL_JSON_FIELDS(...)          \
  template <class Visitor>           \
  void JsonFields(Visitor& visit) {  \
    BL_JSON_DETAIL_EACH(__VA_ARGS__) \
  }

#define BL_JSON_DETAIL_PARENS ()
#define BL_JSON_DETAIL_EXPAND(...) BL_JSON_DETAIL_EXPAND4(BL_JSON_DETAIL_EXPAND4(BL_JSON_DETAIL_EXPAND4(__VA_ARGS__)))
#define BL_JSON_DETAIL_EXPAND4(...) BL_JSON_DETAIL_EXPAND3(BL_JSON_DETAIL_EXPAND3(BL_JSON_DETAIL_EXPAND3(__VA_ARGS__)))
#define BL_JSON_DETAIL_EXPAND3(...) BL_JSON_DETAIL_EXPAND2(BL_JSON_DETAIL_EXPAND2(BL_JSON_DETAIL_EXPAND2(__VA_ARGS__)))
#define BL_JSON_DETAIL_EXPAND2(...) __VA_ARGS__
#define BL_JSON_DETAIL_EACH(...) __VA_OPT__(BL_JSON_DETAIL_EXPAND(BL_JSON_DETAIL_EACH_HELPER(__VA_ARGS__)))
#define BL_JSON_DETAIL_EACH_HELPER(field, ...) \
  visit(#field, field);                        \
  __VA_OPT__(BL_JSON_DETAIL_EACH_AGAIN BL_JSON_DETAIL_PARENS(__VA_ARGS__))
#define BL_JSON_DETAIL_EACH_AGAIN() BL_JSON_DETAIL_EACH_HELPER

namespace platform::Json {

namespace detail {

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

struct Filler;

template <class T>
concept Record = requires(T& t, Filler& f) {
  t.JsonFields(f);
};

/// Assigns `out` from `value` when the types agree; otherwise leaves it.
template <class T>
void Assign(const nlohmann::json& value, T& out);

struct Filler {
  const nlohmann::json* object;
  template <class T>
  void operator()(const char* key, T& field) {
    auto it = object->find(key);
    if (it != object->end()) Assign(*it, field);
  }
};

template <class T>
void Assign(const nlohmann::json& value, T& out) {
  if constexpr (std::is_same_v<T, bool>) {
    if (value.is_boolean()) out = value.get<bool>();
  } else if constexpr (std::is_integral_v<T>) {
    using L = std::numeric_limits<T>;
    if (value.is_number_unsigned()) {
      auto v = value.get<uint64_t>();
      if (v <= static_cast<uint64_t>(L::max())) out = static_cast<T>(v);
    } else if (value.is_number_integer()) {
      auto v = value.get<int64_t>();
      if ((L::is_signed || v >= 0) && v >= static_cast<int64_t>(L::lowest()) &&
          (v < 0 || static_cast<uint64_t>(v) <= static_cast<uint64_t>(L::max())))
        out = static_cast<T>(v);
    } else if (value.is_number_float()) {
      // 3.0 is an integer written as a fraction; 2.5 is not an int.
      double v = value.get<double>();
      if (std::isfinite(v) && v == std::floor(v) && v >= static_cast<double>(L::lowest()) &&
          v <= static_cast<double>(L::max()))
        out = static_cast<T>(v);
    }
  } else if constexpr (std::is_floating_point_v<T>) {
    if (value.is_number()) out = value.get<T>();
  } else if constexpr (std::is_same_v<T, std::string>) {
    if (value.is_string()) out = value.get<std::string>();
  } else if constexpr (IsVector<T>::value) {
    if (!value.is_array()) return;
    T items;
    items.reserve(value.size());
    for (const auto& element : value) {
      typename T::value_type item{};
      Assign(element, item);  // an element of the wrong type stays at its default
      items.push_back(std::move(item));
    }
    out = std::move(items);
  } else if constexpr (Record<T>) {
    if (!value.is_object()) return;
    Filler filler{&value};
    out.JsonFields(filler);
  } else {
    static_assert(sizeof(T) == 0, "JsonMapper: unsupported field type (list it with BL_JSON_FIELDS?)");
  }
}

/// Parses or throws Error; the top level must be an object.
inline nlohmann::json ParseObject(const std::string& text) {
  nlohmann::json root;
  try {
    root = nlohmann::json::parse(text);
  } catch (const nlohmann::json::exception& e) {
    throw Error(std::string("invalid JSON: ") + e.what());
  }
  if (!root.is_object()) throw Error(std::string("invalid JSON: expected an object, got ") + root.type_name());
  return root;
}

}  // namespace detail

/// Fills the fields of `record` named by keys of `text`; the others keep their values.
template <class T>
void FromJsonOverwrite(const std::string& text, T& record) {
  static_assert(detail::Record<T>, "FromJson: the record needs BL_JSON_FIELDS(...)");
  nlohmann::json root = detail::ParseObject(text);
  detail::Assign(root, record);
}

/// A record with its defaults, filled from `text`. Throws Error for invalid JSON.
template <class T>
T FromJson(const std::string& text) {
  T record{};
  FromJsonOverwrite(text, record);
  return record;
}

}  // namespace platform::Json
