#pragma once

class TMainFormDati;

/// Reads the settings row (N_ISI2), the company row (N_ISI) and the seat's own settings into the
/// data module. What an empty database lacks of these rows is created first.
void LoadSystemSettings(TMainFormDati& data);
