// A news topic: a panel with its title, date and body texts, filled with stand-in text.
#include "content/templates/NewsTopics.h"
#include "platform/scene/Content.h"
#include "platform/scene/SceneBuilder.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiBuilder.h"
#include "system/scr_10_00_NewsTopicsControl.h"

namespace content {
namespace {
namespace ub = engine::ui::build;
using engine::ui::Anchors;

// Registers the news-topic template: a cream panel holding three text nodes, with a control on the
// root that keeps references to them. Line places each text relative to the panel's centre. The
// references are taken from nodes already built, so the texts must come before the control.
engine::NodeBuilder Line(engine::NodeBuilder parent, const char* name, engine::Vec2 pos, engine::Vec2 size,
                         const char* text, float fontSize) {
  return parent.Child(name).With(ub::Rect(Anchors::Center, pos, size)).With(ub::Text(text, fontSize));
}
}  // namespace

void RegisterNewsTopicsTemplate() {
  engine::Content::Template(kNewsTopicsTemplate, [](engine::TemplateBuilder& t) {
    auto root = t.Root();
    auto panel = root.Child("Panel")
                     .With(ub::Rect(Anchors::Center, {0, 0}, {1200, 620}))
                     .With(ub::Image("", engine::Color{0.98f, 0.96f, 0.90f, 1.0f}));
    // The rows are stacked to fit the 620-high panel, whose edges lie at 310 and -310: the title
    // covers 200 to 280, the date 145 to 195 and the body -250 to 130.
    auto title = Line(panel, "Text_Title", {0, 240}, {1100, 80}, "News title", 48.0f);
    auto date = Line(panel, "Text_Date", {0, 170}, {1100, 50}, "2000/01/01", 32.0f);
    auto body = Line(panel, "Text_Text", {0, -60}, {1100, 380}, "News text", 36.0f);
    root.Add<scr_10_00_NewsTopicsControl>([&](scr_10_00_NewsTopicsControl& c) {
      c.m_AtachText_Title = title.Get<engine::ui::Text>();
      c.m_AtachText_Date = date.Get<engine::ui::Text>();
      c.m_AtachText_Text = body.Get<engine::ui::Text>();
    });
  });
}

}  // namespace content
