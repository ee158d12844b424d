#include "common/ui/grid_setup.h"

#include "platform/seat/settings.h"
#include "platform/ui/grid.h"

namespace {
constexpr auto kGridSetup = "GridSetup";
}

void LoadGridSetup(Grid* grid) {
  grid->restoreLayout(Settings{kGridSetup}.text(grid->objectName()));
}

void SaveGridSetup(const Grid* grid) {
  Settings{kGridSetup}.setText(grid->objectName(), grid->layoutText());
}

void ForgetStoredLayouts() {
  Settings grids{kGridSetup};
  for (const QString& name : grids.names()) grids.remove(name);
  grids.save();

  Settings catalogue{"PrecesKlasif"};
  for (const auto* name : {"Height", "Width", "GroupTreeHeight"}) catalogue.remove(name);
  catalogue.save();
}
