#include "content/scenes/field/AvenuePlaza.h"

namespace content::avenue {

// The statues, the coin window, the candle trees, the lantern and the snowman come here.
void AddPlazaPieces(engine::SceneBuilder& /*b*/) {}

}  // namespace content::avenue
