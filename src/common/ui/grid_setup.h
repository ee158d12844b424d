#pragma once

class Grid;

// The seat remembers each grid's columns under the grid's name. A layout that does not fit the
// grid is ignored without a word.

void LoadGridSetup(Grid* grid);
void SaveGridSetup(const Grid* grid);

/// Forgets every stored grid layout, and the size of the catalogue window.
void ForgetStoredLayouts();
