#pragma once

class CameraUiGlobal;

/// Gives the global interface camera its touch panel, with every group closed. The game scene cannot be walked without.
void BuildTouchPanel(CameraUiGlobal* global);
