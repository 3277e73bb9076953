#pragma once
// What a missing sprite is drawn as: rows of a tab-separated table
//   pattern <TAB> pictures <TAB> colour <TAB> shape
// pattern   the sprite's base name, or a glob with * and ?; an exact name beats any glob,
//           and among globs the first row that matches wins
// pictures  one to three pictures of the picture font, each a code point in hex, or a
//           sequence joined by "+" (1F431, 2764+FE0F); "-" for none
// colour    a palette name (Palette() lists them) or "clear"
// shape     panel, round, circle, star, arrow: what is drawn under the pictures
// Blank lines and lines starting with '#' are skipped; a malformed row is skipped with
// one Warning naming its line, and the other rows still apply.
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/math/Color.h"

namespace engine::render {

enum class PictureShape : int { Panel = 0, Round, Circle, Star, Arrow };

struct PictureLook {
  std::vector<std::u32string> pictures;  // up to three, each one picture's code points
  std::optional<Color> colour;           // none: transparent
  PictureShape shape = PictureShape::Panel;
};

class PictureTable {
 public:
  // source names the file in the Warnings.
  static PictureTable Parse(std::string_view text, std::string_view source);
  // The look for a sprite's base name; null when no row matches.
  const PictureLook* Find(std::string_view name) const;
  bool Empty() const { return m_exact.empty() && m_globs.empty(); }
  size_t Size() const { return m_exact.size() + m_globs.size(); }

  // The named colours a row may use.
  static const std::vector<std::pair<std::string_view, Color>>& Palette();

 private:
  std::vector<std::pair<std::string, PictureLook>> m_exact;  // sorted by name
  std::vector<std::pair<std::string, PictureLook>> m_globs;  // in file order
};

// Whether a glob with * and ? matches the whole name.
bool GlobMatch(std::string_view glob, std::string_view name);

}  // namespace engine::render
