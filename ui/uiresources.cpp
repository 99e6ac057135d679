#include "ui/uiresources.h"

const QColor farbe_skizze_hintergrund(241, 244, 223, 255);
const QColor farbe_skizze_fuellung(237, 220, 138, 255);
