#pragma once
// The thickness of a board layer that a user's build-up may hold [mm]: the one range that the
// build-up dialog, the template store and the project file all take, so that a build-up that one
// of them accepts is never refused or changed by another. The calculation carries any positive
// thickness; the dialog shows one decimal, so the thinnest layer is the one it can show, and a
// layer of more than a metre is no board.

#include <cmath>

constexpr double BSP_SCHICHTDICKE_MIN_MM = 0.1;
constexpr double BSP_SCHICHTDICKE_MAX_MM = 1000.0;

inline bool BSP_Schichtdicke_Zulaessig(double dicke_mm)
{
    return std::isfinite(dicke_mm) && dicke_mm >= BSP_SCHICHTDICKE_MIN_MM && dicke_mm <= BSP_SCHICHTDICKE_MAX_MM;
}
