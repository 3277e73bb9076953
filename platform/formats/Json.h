#pragma once
// Dynamic JSON (nlohmann's ordered form, so objects keep the order they were read or
// built in) and the text primitives that the record writer is made of.
#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace engine::json {

using Value = nlohmann::ordered_json;

// Nesting deeper than this is refused: callers walk values recursively.
inline constexpr std::size_t kDefaultMaxDepth = 256;

// Never throws. Empty or malformed text, or nesting beyond maxDepth, gives nullopt.
std::optional<Value> Parse(std::string_view text, std::size_t maxDepth = kDefaultMaxDepth);

// Compact text. Never throws: invalid UTF-8 in strings becomes U+FFFD.
std::string Dump(const Value& value);

// Appenders for writing JSON text by hand (records, Traits specialisations).
void WriteString(std::string& out, std::string_view utf8);
void WriteKey(std::string& out, std::string_view key);  // "key":
void WriteFloat(std::string& out, float v);
void WriteDouble(std::string& out, double v);
void WriteInt(std::string& out, std::int64_t v);
void WriteUInt(std::string& out, std::uint64_t v);

// Readers: false when the value is of another kind or does not fit, and then `out`
// is left as it was.
bool ReadInt64(const Value& in, std::int64_t& out);
bool ReadUInt64(const Value& in, std::uint64_t& out);
bool ReadFloat(const Value& in, float& out);
bool ReadDouble(const Value& in, double& out);

}  // namespace engine::json
