/*
 * Adds the plaza's pickups, statues, input window, candles and snowman to the scene being built.
 */
#include "content/scenes/field/AvenuePlaza.h"

#include "content/stages/Plaza.h"

namespace content::avenue {

void AddPlazaPieces(engine::SceneBuilder& b) {
  plaza::AddPickups(b);
  plaza::AddStatues(b);
  plaza::AddInputWindow(b);
  plaza::AddCandles(b);
  plaza::AddSnowman(b);
}

}  // namespace content::avenue
