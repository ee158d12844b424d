#pragma once

#include "platform/ui/messages.h"

/// The box in which a picture file is chosen, for goods and works alike. A window keeps its own,
/// so that the box offers again the kind of file that was chosen last.
inline OpenFileBox PictureFileBox() {
  return {.caption = "Kur atrodas preces attēla fails ?",
          .filter = "PNG faili (*.png *.PNG);;JPG faili (*.jpg *.JPG *.jpeg)",
          .fileName = "*.jpg",
          .defaultSuffix = "JPG"};
}
