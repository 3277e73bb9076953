// Every button, toggle and icon of the registered scenes and templates lies inside the
// design canvas less the black bars' overlap, and every button label fits its button in
// each of the six languages.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "content/RegisterAll.h"
#include "data/AssetBundleManager.h"
#include "data/ChangeLanguageCommonText.h"
#include "data/LangugeResourceManager.h"
#include "platform/core/Node.h"
#include "platform/core/Scene.h"
#include "platform/render/RenderSystem.h"
#include "platform/scene/Content.h"
#include "platform/storage/Package.h"
#include "platform/scene/SceneBuilder.h"
#include "platform/scene/Spawn.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectLayout.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "tests/support/SourceAssetsFixture.h"

namespace {

using eLANG_LIST = LangugeResourceManager::eLANG_LIST;

// The screen fit's black bars reach this far into each edge of the 2048 x 1152 design.
constexpr float kBar = 52.0f;
// The backend and the screen are opened at this same size, and the limits are taken from it: with
// bars of 52 the free area runs from 52 to 1996 across and from 52 to 1100 up.
constexpr float kW = 2048.0f, kH = 1152.0f;

// A text found while walking the content, kept until the language loop. The pointer leads into a
// built scene, so those scenes must stay alive until the labels have been measured. An empty `msg`
// means the text has no language-table message and keeps what it was built with.
struct Label {
  std::string where;
  engine::ui::Text* text;
  std::optional<LanguageCommonData::eMSG_LIST> msg;
};

std::string PathOf(const engine::Node* n) {
  std::string p = n->Name();
  for (const engine::Node* a = n->Parent(); a; a = a->Parent()) p = a->Name() + "/" + p;
  return p;
}

struct Box {
  float x0, y0, x1, y1;
};

// Starts from the first corner and widens over all of them, so x0 <= x1 and y0 <= y1 hold even for
// a turned or mirrored rect, for which the result is the enclosing upright box.
Box WorldBox(const engine::ui::RectLayout& layout) {
  const auto c = layout.WorldCorners();
  Box b{c[0].x, c[0].y, c[0].x, c[0].y};
  for (const auto& p : c) {
    b = {std::min(b.x0, p.x), std::min(b.y0, p.y), std::max(b.x1, p.x), std::max(b.y1, p.y)};
  }
  return b;
}

// Starts at the parent, so a node does not count as being under itself.
bool IsUnder(const engine::Node* n, const engine::Node* ancestor) {
  for (const engine::Node* a = n->Parent(); a; a = a->Parent()) {
    if (a == ancestor) return true;
  }
  return false;
}

// Shown as built: it and every ancestor active.
bool Shown(const engine::Node* n) {
  for (; n; n = n->Parent()) {
    if (!n->IsOwnActive()) return false;
  }
  return true;
}

// Goes by the node's name, and case matters: "BtnIcon" with an Image is an icon, "icon" is not.
bool IsIcon(const engine::Node* n) {
  const std::string& name = n->Name();
  return n->Get<engine::ui::Image>() && (name.find("Icon") != std::string::npos || name.find("Icn") != std::string::npos);
}

class LayoutTest : public wftest::SourceAssetsTest {
 protected:
  void SetUp() override {
    SourceAssetsTest::SetUp();
    ASSERT_TRUE(engine::render::Backend::Open(true, int(kW), int(kH)));
    engine::render::Screen::SetSize(int(kW), int(kH));
    content::RegisterAll();
  }
  // Undoes SetUp in reverse: the registered content goes first, then the render backend, and the
  // base fixture last.
  void TearDown() override {
    engine::Content::Clear();
    engine::render::Backend::Close();
    SourceAssetsTest::TearDown();
  }

  // A scene's or a template's nodes, built with their hooks held: layout only.
  std::vector<engine::Node*> Build(const std::string& name, bool scene) {
    engine::Engine& e = E();
    engine::Scene* s = e.CreateScene("layout " + name);
    engine::BuildContext ctx(s);
    // The hooks stay off until Finish is done, so none of the built components runs its own code
    // in between. Turning them on earlier would let game logic start without the services it
    // expects.
    e.SuppressHooks(true);
    if (scene) {
      engine::SceneBuilder b(ctx);
      (*engine::Content::Find<engine::SceneKind>(name))(b);
    } else {
      // Spawn is given no scene, so the new one is made active first. Otherwise the template would
      // not show up among the root nodes returned below.
      e.SetActiveScene(s);
      engine::Spawn(engine::TemplateRef{name});
    }
    ctx.Finish();
    e.SuppressHooks(false);
    return s->RootNodes();
  }

  // Walks one overlay canvas: the rects of its buttons, toggles, icons and scrolling
  // views (what scrolls inside one moves), and its labels.
  void Check(const std::string& content, engine::Node* n, bool inScroll) {
    const bool scroll = n->Get<engine::ui::ScrollView>() != nullptr;
    const bool pressable = n->Get<engine::ui::Button>() || n->Get<engine::ui::Toggle>();
    const bool control = pressable || IsIcon(n) || scroll;
    auto* layout = n->Get<engine::ui::RectLayout>();
    // Rects without an area are skipped, and so is whatever sits in a scroll view. The view's own
    // rect is still checked, because inScroll is set for its children only after this block.
    if (control && layout && !inScroll && layout->Width() > 0.0f && layout->Height() > 0.0f) {
      Box b = WorldBox(*layout);
      // A toggle's label beside it is part of what a finger aims at.
      if (n->Get<engine::ui::Toggle>()) {
        for (engine::Node* d : n->Children()) {
          auto* dl = d->Get<engine::ui::RectLayout>();
          if (!dl || !d->Get<engine::ui::Text>()) continue;
          const Box t = WorldBox(*dl);
          b = {std::min(b.x0, t.x0), std::min(b.y0, t.y0), std::max(b.x1, t.x1), std::max(b.y1, t.y1)};
        }
      }
      // A tap-anywhere area covers the whole screen on purpose.
      const bool wholeScreen = b.x0 <= kBar && b.y0 <= kBar && b.x1 >= kW - kBar && b.y1 >= kH - kBar;
      const std::string where = fmt::format("{}: {} ({:.0f},{:.0f})-({:.0f},{:.0f})", content, PathOf(n), b.x0, b.y0, b.x1, b.y1);
      // Half a unit of slack absorbs rounding: a left edge at 51.6 passes, one at 51.4 is
      // reported.
      if (!wholeScreen && (b.x0 < kBar - 0.5f || b.y0 < kBar - 0.5f || b.x1 > kW - kBar + 0.5f || b.y1 > kH - kBar + 0.5f)) {
        outside.push_back(where);
      }
      // Shown together, two pressable controls must not cover each other.
      if (pressable && !wholeScreen && Shown(n)) {
        // Compares with the controls met earlier in the same content. The node joins the list only
        // afterwards, so each pair is looked at once and nothing is compared with itself.
        for (const auto& [other, ob] : shown) {
          const bool nested = IsUnder(n, other) || IsUnder(other, n);
          // One rect for two: a lock laid over its button, one shown at a time.
          const bool same = std::abs(b.x0 - ob.x0) < 0.5f && std::abs(b.y0 - ob.y0) < 0.5f &&
                            std::abs(b.x1 - ob.x1) < 0.5f && std::abs(b.y1 - ob.y1) < 0.5f;
          // The boxes must overlap by more than half a unit on both axes. With one button ending
          // at x = 300, a neighbour starting at 299.6 merely touches it, while one starting at 299
          // overlaps if their heights also meet.
          if (!nested && !same && b.x0 < ob.x1 - 0.5f && ob.x0 < b.x1 - 0.5f && b.y0 < ob.y1 - 0.5f && ob.y0 < b.y1 - 0.5f) {
            overlaps.push_back(where + " over " + PathOf(other));
          }
        }
        shown.emplace_back(n, b);
      }
    }
    if (scroll) inScroll = true;
    // Only direct Text children of a control with an Image count as its labels, and icons are left
    // out. This also runs inside scroll views, where positions are not checked but texts must
    // still fit.
    if (control && n->Get<engine::ui::Image>() && !IsIcon(n)) {
      for (engine::Node* d : n->Children()) {
        if (auto* t = d->Get<engine::ui::Text>()) {
          auto* l = d->Get<ChangeLanguageCommonText>();
          labels.push_back({content + ": " + PathOf(d), t, l ? l->MessageId() : std::nullopt});
        }
      }
    }
    for (engine::Node* child : n->Children()) Check(content, child, inScroll);
  }

  // Searches down from the roots for root canvases, using a stack. An overlay canvas is handed to
  // Check, which walks its whole subtree; a root canvas of another mode is passed over with
  // everything below it.
  void CheckRoots(const std::string& content, const std::vector<engine::Node*>& roots) {
    // Overlaps are looked for within one scene or template only. The other result lists keep
    // growing over all contents and are reported at the end.
    shown.clear();
    std::vector<engine::Node*> todo(roots.begin(), roots.end());
    while (!todo.empty()) {
      engine::Node* n = todo.back();
      todo.pop_back();
      auto* canvas = n->Get<engine::ui::Canvas>();
      if (canvas && canvas->IsRoot()) {
        if (canvas->Mode() == engine::ui::CanvasMode::Overlay) {
          // Must come before Check, which reads world corners that depend on an up-to-date layout.
          canvas->Refresh();
          Check(content, n, false);
        }
        continue;
      }
      for (engine::Node* c : n->Children()) todo.push_back(c);
    }
  }

  std::vector<std::pair<engine::Node*, Box>> shown;  // of the content being walked
  // Findings are collected here and turned into failures after the walk, so one run lists them
  // all.
  std::vector<std::string> outside, overlaps;
  std::vector<Label> labels;
};

TEST_F(LayoutTest, ControlsLieInsideTheBarsAndLabelsFitInEveryLanguage) {
  // Positions are checked once, with the texts as built. Only the labels gathered on the way are
  // measured again for each language.
  for (const std::string& name : engine::Content::Names<engine::TemplateKind>()) CheckRoots(name, Build(name, false));
  for (const std::string& name : engine::Content::Names<engine::SceneKind>()) CheckRoots(name, Build(name, true));
  for (const std::string& o : outside) ADD_FAILURE() << "outside the bars: " << o;
  for (const std::string& o : overlaps) ADD_FAILURE() << "overlapping: " << o;
  // With no labels found, the language loop would pass without checking anything.
  ASSERT_FALSE(labels.empty());

  engine::Node* services = engine::Node::Create("SystemServices");
  services->Add<AssetBundleManager>();
  auto* lang = services->Add<LangugeResourceManager>().Get();
  for (eLANG_LIST l : {eLANG_LIST::JAPANESE, eLANG_LIST::ENGLISH, eLANG_LIST::SPAIN, eLANG_LIST::CHINA_KAN,
                       eLANG_LIST::CHINA_HAN, eLANG_LIST::HANGUL}) {
    SCOPED_TRACE(LangugeResourceManager::PackageName(l));
    lang->LoadAssetBundle(l);
    ASSERT_TRUE(lang->IsReady());
    for (const Label& label : labels) {
      // A label without a message keeps its built text and is simply measured again in each
      // language.
      if (label.msg) label.text->SetText(LangugeResourceManager::GetCommonMessage(*label.msg));
      EXPECT_TRUE(label.text->FitsRect()) << label.where << " \"" << label.text->GetText() << "\" at "
                                          << label.text->Fit().size;
    }
    lang->m_LanguageAssetBundle->Close(false);
  }
}

}  // namespace
