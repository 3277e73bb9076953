// A paused per-frame hook: the component drops out of the walk, and the calls that follow
// a resume are the ones the walk would have made had the component stayed in, answering
// "nothing to do" while it slept.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/EngineSystem.h"
#include "platform/core/Node.h"
#include "tests/support/EngineFixture.h"

using namespace engine;
using wftest::EngineTest;

namespace {

struct Act {
  int frame;
  std::string by;  // an actor's name, "ui" (the dispatch phase) or "" (between frames)
  char verb;       // 'w' wakes the target, 's' puts it to sleep, 'b' both at once, 'd' destroys it
  std::string target;
};

struct Group;

struct Actor : Component {
  std::string name;
  Group* group = nullptr;
  bool idle = false;
  void OnFrame() override;
};
template <int P>
struct ActorAt : Actor {
  int ExecutionPriority() const override { return P; }
};

// One set of actors: the reference one sleeps by answering nothing, the other by pausing.
struct Group {
  bool pausing = false;
  std::map<std::string, Ref<Actor>> actors;
  std::vector<Act> acts;
  std::vector<std::string> log;
  int idleCalls = 0;
  int frame = 0;

  void Sleep(Actor& a) {
    a.idle = true;
    if (pausing) a.PauseFrameHook();
  }
  void Wake(Actor& a) {
    a.idle = false;
    if (pausing) a.ResumeFrameHook();
  }
  void Perform(const std::string& by) {
    for (const Act& act : acts) {
      if (act.frame != frame || act.by != by) continue;
      Actor* t = actors[act.target].Get();
      if (!t) continue;
      if (act.verb == 'w') Wake(*t);
      if (act.verb == 's') Sleep(*t);
      if (act.verb == 'b') {
        Sleep(*t);
        Wake(*t);
      }
      if (act.verb == 'd') Destroy(t->node());
    }
  }
};

void Actor::OnFrame() {
  if (idle) {
    ++group->idleCalls;
    return;
  }
  group->log.push_back(std::to_string(group->frame) + ":" + name);
  group->Perform(name);
}

struct UiProbe : EngineSystem {
  std::vector<Group*> groups;
  void UiDispatch() override {
    for (Group* g : groups) g->Perform("ui");
  }
};

struct Cast {
  std::string name;
  int priority;
  bool idle;
};

struct Case {
  const char* what;
  std::vector<Cast> cast;
  std::vector<Act> acts;
};

Ref<Actor> AddActor(int priority) {
  Node* n = Node::Create("actor");
  if (priority < 0) return n->Add<ActorAt<-5>>();
  if (priority > 0) return n->Add<ActorAt<5>>();
  return n->Add<Actor>();
}

class FramePauseTest : public EngineTest {};

}  // namespace

TEST_F(FramePauseTest, PausedHooksAreSkippedAndResumeWhereTheWalkWouldHaveCalledThem) {
  const std::vector<Case> cases = {
      {"woken by one called before it: this frame",
       {{"a", 0, false}, {"b", 0, true}, {"c", 0, false}},
       {{3, "a", 'w', "b"}}},
      {"woken by one called after it: from the next frame",
       {{"a", 0, false}, {"b", 0, true}, {"c", 0, false}},
       {{3, "c", 'w', "b"}}},
      {"woken between frames and by the dispatch phase: that frame",
       {{"a", 0, false}, {"b", 0, true}, {"c", 0, true}},
       {{2, "", 'w', "b"}, {4, "ui", 'w', "c"}}},
      {"puts itself to sleep: the one after it is still called",
       {{"a", 0, false}, {"b", 0, false}, {"c", 0, false}},
       {{2, "b", 's', "b"}, {4, "a", 'w', "b"}}},
      {"asleep and awake in one call: called once a frame",
       {{"a", 0, false}, {"b", 0, false}, {"c", 0, false}},
       {{2, "b", 'b', "b"}, {3, "c", 'b', "a"}, {3, "a", 'b', "c"}}},
      {"sent to sleep ahead of and behind the walk",
       {{"a", 0, false}, {"b", 0, false}, {"c", 0, false}, {"d", 0, false}},
       {{2, "b", 's', "d"}, {3, "c", 's', "a"}, {3, "c", 'w', "d"}, {5, "b", 'w', "a"}}},
      {"across priorities, each way",
       {{"early", -1, false}, {"mid", 0, true}, {"late", 1, true}, {"mid2", 0, false}},
       {{2, "early", 'w', "late"}, {3, "late", 'w', "mid"}, {4, "mid2", 's', "early"}, {5, "mid", 'w', "early"},
        {6, "early", 's', "late"}}},
      {"asleep in one frame, awake again later in the same one",
       {{"a", 0, false}, {"b", 0, false}, {"c", 0, false}},
       {{2, "a", 's', "c"}, {2, "b", 'w', "c"}, {3, "c", 's', "c"}, {3, "a", 'w', "b"}}},
      {"destroyed while asleep, then woken",
       {{"a", 0, false}, {"b", 0, true}, {"c", 0, false}},
       {{2, "a", 'd', "b"}, {3, "a", 'w', "b"}, {4, "c", 'w', "b"}}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    Group old, paused;
    paused.pausing = true;
    UiProbe& ui = E().System<UiProbe>();
    ui.groups = {&old, &paused};
    // The two sets interleave, so each group's walk runs past the other's entries too.
    for (const Cast& c : k.cast) {
      for (Group* g : {&old, &paused}) {
        Ref<Actor> a = AddActor(c.priority);
        a->name = c.name;
        a->group = g;
        g->actors[c.name] = a;
        g->acts = k.acts;
        if (c.idle) g->Sleep(*a);
      }
    }
    for (int f = 1; f <= 7; ++f) {
      old.frame = paused.frame = f;
      old.Perform("");
      paused.Perform("");
      RunFrames(1);
    }
    EXPECT_EQ(paused.log, old.log);
    EXPECT_EQ(paused.idleCalls, 0);  // a sleeping actor is never called
    ui.groups.clear();
    for (Group* g : {&old, &paused}) {
      for (auto& [name, a] : g->actors) {
        if (a) Destroy(a->node());
      }
    }
    RunFrames(1);
  }
}
