#pragma once
// A text in the node's rect: string (rich-text colour tags), colour, size in canvas
// units, alignment, wrapping. Layout and drawing are render's, so what is measured is
// what gets drawn; the laid-out lines are cached until something changes.
#include <memory>
#include <string>

#include "platform/render/Text.h"
#include "platform/ui/Graphic.h"

namespace engine::ui {

enum class TextAlign : int {
  UpperLeft = 0, UpperCenter, UpperRight,
  MiddleLeft, MiddleCenter, MiddleRight,
  LowerLeft, LowerCenter, LowerRight
};

class Text : public Graphic {
 public:
  Text();

  const std::string& GetText() const { return m_text; }
  void SetText(std::string s) { m_text = std::move(s); }
  float Size() const { return m_size; }
  void SetSize(float s) { m_size = s; }
  TextAlign Align() const { return m_align; }
  void SetAlign(TextAlign a) { m_align = a; }
  bool Wrap() const { return m_wrap; }
  void SetWrap(bool on) { m_wrap = on; }
  bool Rich() const { return m_rich; }
  void SetRich(bool on) { m_rich = on; }
  float LineSpacing() const { return m_lineSpacing; }
  void SetLineSpacing(float s) { m_lineSpacing = s; }

  // A label's floor size: with one (> 0) the text shrinks from Size() until it fits its
  // rect on one line, wraps at the floor when that is not enough, and shrinks below the
  // floor only when even wrapped it would run past the rect. 0: drawn at Size().
  float MinSize() const { return m_minSize; }
  void SetMinSize(float s) { m_minSize = s; }
  struct Fitted {
    float size = 0.0f;  // canvas units
    bool wrap = false;
  };
  // The size and wrapping the text is drawn with.
  Fitted Fit() const;
  // Whether the text, laid out as it is drawn, lies inside its rect.
  bool FitsRect() const;

  // Width of the widest line without wrapping, in canvas units.
  float PreferredWidth() const;
  // Height of every line when wrapped at the rect's width, in canvas units.
  float PreferredHeight() const;
  // The style at a size (canvas units or pixels).
  render::TextStyle StyleAt(float size) const;

  void Emit(DrawList& out, const EmitContext& ctx) const override;

 private:
  std::shared_ptr<const render::TextLayout> LayoutFor(const render::TextStyle& style, float width) const;

  std::string m_text;
  float m_size = 32.0f;
  TextAlign m_align = TextAlign::UpperLeft;
  bool m_wrap = true;
  bool m_rich = true;
  float m_lineSpacing = 1.0f;
  float m_minSize = 0.0f;

  // The last layout and what it was made from.
  struct Cache {
    std::string text;
    render::TextStyle style;
    float width = -1.0f;
    std::shared_ptr<const render::TextLayout> layout;
  };
  mutable Cache m_cache;
  struct FitCache {
    std::string text;
    float size = -1.0f, minSize = -1.0f;
    Vec2 rect{-1.0f};
    Fitted fitted;
  };
  mutable FitCache m_fitCache;
};

}  // namespace engine::ui
