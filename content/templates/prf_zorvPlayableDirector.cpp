// The timeline wrapper: a bare node with the wrapper component, attached to a director
// by zorvPlayableDirector::_Create.
#include "framework/zorvPlayableDirector.h"
#include "platform/scene/Content.h"
#include "platform/scene/SceneBuilder.h"

namespace content {

void RegisterPlayableDirectorTemplate() {
  engine::Content::Template("prf_zorvPlayableDirector",
                            [](engine::TemplateBuilder& t) { t.Root().Add<zorvPlayableDirector>(); });
}

}  // namespace content
