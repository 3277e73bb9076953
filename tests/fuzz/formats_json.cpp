// Record reading from outside text: never throws, and what it reads writes back
// as text that reads to the same record.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "platform/formats/JsonRecord.h"

namespace fuzz {

struct Item {
  std::int32_t m_i = 0;
  std::vector<float> m_f;
  std::optional<std::string> m_s;
};
ENGINE_RECORD(Item, m_i, m_f, m_s)

struct Top {
  std::uint32_t m_u = 0;
  std::int64_t m_l = 0;
  double m_d = 0;
  bool m_b = false;
  std::array<Item, 2> m_fixed{};
  std::vector<Item> m_list;
  engine::Vec3 m_v{0.0f};
  engine::Quat m_q{1.0f, 0.0f, 0.0f, 0.0f};
  engine::Color m_c;
};
ENGINE_RECORD(Top, m_u, m_l, m_d, m_b, m_fixed, m_list, m_v, m_q, m_c)

}  // namespace fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  fuzz::Top t;
  if (!engine::json::FromJson(text, t)) return 0;
  const std::string once = engine::json::ToJson(t);
  fuzz::Top again;
  if (!engine::json::FromJson(once, again) || engine::json::ToJson(again) != once) std::abort();
  if (auto v = engine::json::Parse(text)) (void)engine::json::Dump(*v);
  return 0;
}
