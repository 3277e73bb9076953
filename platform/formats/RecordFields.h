#pragma once
// The field list of a plain record: ENGINE_RECORD(Type, m_a, m_b) after the struct
// declares its fields in order (see JsonRecord.h for the JSON form they are written in,
// RecordValues.h for equality and copies). Headers that declare records include only
// this; the JSON tree and its readers stay in the files that read or write them.
#include <tuple>
#include <type_traits>

namespace engine::json {

namespace detail {

template <typename Owner, typename M>
struct Field {
  const char* name;
  M Owner::*member;
};

template <typename Owner, typename M>
constexpr Field<Owner, M> MakeField(const char* name, M Owner::*member) {
  return {name, member};
}

}  // namespace detail

template <typename T>
concept Record = std::is_class_v<T> && requires {
  EngineRecordFields(std::type_identity<T>{});
};

}  // namespace engine::json

// Argument list walking (up to 256 fields).
#define ENGINE_JSON_PARENS ()
#define ENGINE_JSON_EXPAND(...) \
  ENGINE_JSON_EXPAND3(ENGINE_JSON_EXPAND3(ENGINE_JSON_EXPAND3(ENGINE_JSON_EXPAND3(__VA_ARGS__))))
#define ENGINE_JSON_EXPAND3(...) \
  ENGINE_JSON_EXPAND2(ENGINE_JSON_EXPAND2(ENGINE_JSON_EXPAND2(ENGINE_JSON_EXPAND2(__VA_ARGS__))))
#define ENGINE_JSON_EXPAND2(...) \
  ENGINE_JSON_EXPAND1(ENGINE_JSON_EXPAND1(ENGINE_JSON_EXPAND1(ENGINE_JSON_EXPAND1(__VA_ARGS__))))
#define ENGINE_JSON_EXPAND1(...) \
  ENGINE_JSON_EXPAND0(ENGINE_JSON_EXPAND0(ENGINE_JSON_EXPAND0(ENGINE_JSON_EXPAND0(__VA_ARGS__))))
#define ENGINE_JSON_EXPAND0(...) __VA_ARGS__
#define ENGINE_JSON_FIELDS(Type, ...) \
  __VA_OPT__(ENGINE_JSON_EXPAND(ENGINE_JSON_FIELDS_STEP(Type, __VA_ARGS__)))
#define ENGINE_JSON_FIELDS_STEP(Type, m, ...)     \
  ::engine::json::detail::MakeField(#m, &Type::m) \
      __VA_OPT__(, ENGINE_JSON_FIELDS_AGAIN ENGINE_JSON_PARENS(Type, __VA_ARGS__))
#define ENGINE_JSON_FIELDS_AGAIN() ENGINE_JSON_FIELDS_STEP

#define ENGINE_RECORD(Type, ...)                                                   \
  [[maybe_unused]] constexpr auto EngineRecordFields(::std::type_identity<Type>) { \
    return ::std::make_tuple(ENGINE_JSON_FIELDS(Type, __VA_ARGS__));               \
  }
