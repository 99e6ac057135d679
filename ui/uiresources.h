#pragma once

#include <QColor>

// Colours of the system sketch: the scene's background and the fill of its rectangles.
extern const QColor farbe_skizze_hintergrund;
extern const QColor farbe_skizze_fuellung;
