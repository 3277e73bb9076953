// The gallery's seven event movies "prf_10_07_<stage>_Event_<n>", the story scenes the
// viewer replays. Each is a canvas over the viewer's (order 20, under its corner buttons):
// a backdrop, the scene's actor that breathes and sways, a prop that pops in halfway, and a
// tap-anywhere close button; an event timeline "seq_10_07_Movie_<type>" of 3 s; and two
// sound holders, each a clip loader whose one entry names a movie sound (music and an
// effect), played by the timeline's event-sound tracks once the viewer has handed the
// clips over.
//   engine::Spawn({"prf_10_07_00_Event_00"}, viewer);  // what the viewer does
#include <string>

#include "content/scenes/GalleryScenes.h"
#include "field/interaction/scr_03_00_FieldAudioClipManager.h"
#include "field/tracks/tlt_03_94_SoundTracks.h"
#include "platform/anim/ClipBuilder.h"
#include "platform/anim/Curve.h"
#include "platform/anim/timeline/Timelines.h"
#include "platform/render/Sprites.h"
#include "platform/scene/Content.h"
#include "platform/scene/SceneBuilder.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiBuilder.h"
#include "screens/scr_10_07_01_Gallery_MainController.h"
#include "screens/scr_10_13_EventSequenceCtrl.h"

namespace content {
namespace {
namespace ub = engine::ui::build;
namespace anim = engine::anim;
using engine::Vec2;
using engine::Vec3;
using engine::ui::Anchors;
using Loader = scr_03_00_FieldAudioClipLoader;
using Sound = tlt_03_94_ReqPlayEventSoundBehaviour;
using Type = scr_10_07_01_Gallery_MainController::eMOVIE_TYPE;

// Registers a timeline and a template for each row of kMovies. RegisterTimeline lays down named
// tracks, and BuildMovie creates the nodes and binds them to those tracks by the same name
// constants. The sprites are declared as placeholders with the sizes used in the layout. The
// sequence control on the root receives the director and the close button, and so drives playback
// and closing. Each sound passes through a loader and a data component on one node, and the
// timeline's track is bound to the data component.
constexpr int kMovieOrder = 20;
constexpr double kSeconds = 3.0;
// Used both as the start of the prop's clips and as the start of the effect sound, so changing it
// moves them together.
constexpr double kPropAt = 1.5;
constexpr Vec2 kActorSize{420, 420};
constexpr Vec2 kPropSize{260, 260};
// Track names link the timeline to the bindings in BuildMovie. Using the constants in both places
// keeps a track from being left without its target.
constexpr const char* kActorTrack = "Actor";
constexpr const char* kPropTrack = "Prop";
constexpr const char* kPropShowTrack = "Prop Activation";
constexpr const char* kMusicTrack = "Music";
constexpr const char* kSoundTrack = "Sound";

// One row per movie; the strings are literals, so the pointers stay valid for the whole run.
struct Movie {
  Type type;
  const char* templateName;
  const char* tag;  // of its sprites and timeline
};
constexpr Movie kMovies[] = {
    {Type::_00_00, "prf_10_07_00_Event_00", "00_00"}, {Type::_04_00, "prf_10_07_04_Event_00", "04_00"},
    {Type::_06_00, "prf_10_07_06_Event_00", "06_00"}, {Type::_06_01, "prf_10_07_06_Event_01", "06_01"},
    {Type::_08_01, "prf_10_07_08_Event_01", "08_01"}, {Type::_09_00, "prf_10_07_09_Event_00", "09_00"},
    {Type::_09_01, "prf_10_07_09_Event_01", "09_01"},
};

// For tag "00_00" and part "BG" this gives "Sprites/Img/spr_10_07_Movie_00_00_BG". The placeholder
// declarations and the images both go through here, so their names agree.
std::string Sprite(const Movie& m, const char* part) {
  return std::string("Sprites/Img/spr_10_07_Movie_") + m.tag + "_" + part;
}
std::string TimelineName(const Movie& m) { return std::string("seq_10_07_Movie_") + m.tag; }

void RegisterTimeline(const Movie& m) {
  const std::string name = TimelineName(m);
  // The name is copied into the callback, since the local string is gone once this function
  // returns.
  engine::Content::Timeline(name, [name](engine::timeline::TimelineBuilder& t) {
    anim::ClipBuilder actor(float(kSeconds), false);
    // The empty path animates the bound node itself. Over 3 s the actor grows from 0.7 to 1.15
    // while turning from -8 to 8 degrees.
    actor.Scale("", anim::Curve3::Linear(0.0f, Vec3(0.7f), float(kSeconds), Vec3(1.15f)))
        .Rotation("", anim::Curve3::Linear(0.0f, Vec3(0, 0, -8), float(kSeconds), Vec3(0, 0, 8)));
    // Clip time starts at zero when the prop appears: pop is 3.0 - 1.5 = 1.5 s, and the growth and
    // fade end at 40% of it, 0.6 s in, which is 2.1 s on the timeline.
    const float pop = float(kSeconds - kPropAt);
    anim::ClipBuilder prop(pop, false);
    prop.Scale("", anim::Curve3::Linear(0.0f, Vec3(0.2f), pop * 0.4f, Vec3(1.0f)))
        .Alpha("", anim::Curve::Linear(0.0f, 0.0f, pop * 0.4f, 1.0f));
    t.Duration(kSeconds);
    t.Animation(kActorTrack).Clip(0.0, kSeconds, actor.Build(name + "_Actor"));
    // The prop node starts inactive, so this track is what makes it visible at 1.5 s. Active
    // afterwards keeps it on screen when the timeline ends.
    t.Activation(kPropShowTrack).Clip(kPropAt, kSeconds).After(engine::timeline::AfterPlay::Active);
    t.Animation(kPropTrack).Clip(kPropAt, kSeconds, prop.Build(name + "_Prop"));
    // The sound clips are 0.1 s windows that request a sound of the given type, not the length of
    // the sound: music at 0, the effect together with the prop.
    t.Custom<tlt_03_94_ReqPlayEventSoundTrack>(kMusicTrack).Clip(0.0, 0.1, [](Sound& b) { b.m_eType = Sound::eTYPE::BGM; });
    t.Custom<tlt_03_94_ReqPlayEventSoundTrack>(kSoundTrack).Clip(kPropAt, kPropAt + 0.1,
                                                                 [](Sound& b) { b.m_eType = Sound::eTYPE::SE; });
  });
}

// A node that holds one movie sound: the loader names the clip, the data receives it.
scr_03_00_FieldAudioClipData* SoundHolder(const engine::NodeBuilder& root, const char* name, const char* clip,
                                          Loader::eAUDIO_TYPE kind) {
  // Data and loader share one node. The returned pointer is not owned by the caller; the component
  // belongs to the node.
  auto n = root.Child(name);
  auto data = n.Add<scr_03_00_FieldAudioClipData>();
  n.Add<Loader>([&](Loader& l) {
    l.m_eType = Loader::eTYPE::AUDIO_CLIP_DATA;
    // Only the third string, the clip name, is filled in; the first two are left empty.
    l.m_lstAudioClipInfoI.push_back({scr_03_00_FieldAudioClipInfoI("", "", clip), kind});
  });
  return data.Get();
}

void BuildMovie(engine::TemplateBuilder& t, const Movie& m) {
  auto root = t.Root();
  auto canvas = root.Child("Canvas").With(ub::Canvas(engine::ui::CanvasMode::Overlay, kMovieOrder)).With(ub::Fit(2048, 1152));
  canvas.Child("Img_BG").With(ub::Rect(Anchors::Stretch, {0, 0}, {0, 0})).With(ub::Image(Sprite(m, "BG")));
  auto actor = canvas.Child("Img_Actor").With(ub::Rect(Anchors::Center, {-200, -80}, kActorSize))
                   .With(ub::Image(Sprite(m, "Actor")));
  auto prop = canvas.Child("Img_Prop").With(ub::Rect(Anchors::Center, {360, 40}, kPropSize)).With(ub::Image(Sprite(m, "Prop")))
                  .Active(false);
  // A fully transparent image gives the button an area to hit across the whole screen. It is added
  // after the other pictures so that it lies over them.
  auto close = canvas.Child("Btn_Close").With(ub::Rect(Anchors::Stretch, {0, 0}, {0, 0}))
                   .With(ub::Image("", engine::Color{0, 0, 0, 0})).With(ub::Button());
  auto* music = SoundHolder(root, "BGMData", gallery::kMovieBgmClip, Loader::eAUDIO_TYPE::BGM);
  auto* sound = SoundHolder(root, "SEData", gallery::kMovieSeClip, Loader::eAUDIO_TYPE::SE);
  // The actor and prop tracks bind nodes, while the sound tracks bind the data components returned
  // by SoundHolder. The prop node is bound twice, once for its activation and once for its
  // animation.
  auto pd = root.Child("PD_Event")
                .With(engine::timeline::DirectorSetup(TimelineName(m)).Bind(kActorTrack, actor.node())
                          .Bind(kPropShowTrack, prop.node()).Bind(kPropTrack, prop.node())
                          .Bind(kMusicTrack, music).Bind(kSoundTrack, sound))
                .Get<engine::timeline::Director>();
  root.Add<scr_10_13_EventSequenceCtrl>([&](scr_10_13_EventSequenceCtrl& s) {
    s.m_AtachPD_Event = pd;
    s.m_AtachBtn = close.Get<engine::ui::Button>();
  });
}
}  // namespace

void RegisterGalleryMovieTemplates() {
  for (const Movie& m : kMovies) {
    engine::render::Placeholders::Declare(Sprite(m, "BG"), {2048, 1152});
    engine::render::Placeholders::Declare(Sprite(m, "Actor"), kActorSize);
    engine::render::Placeholders::Declare(Sprite(m, "Prop"), kPropSize);
    RegisterTimeline(m);
    // Capturing m by reference is sound because it refers to an element of the static kMovies
    // array. Iterating by value instead would leave the callback with a dangling reference.
    engine::Content::Template(m.templateName, [&m](engine::TemplateBuilder& t) { BuildMovie(t, m); });
  }
}

}  // namespace content
