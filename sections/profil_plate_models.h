#pragma once
// Section models built from plate dimensions: welded I girders, boxes, troughs, channels, T, angle
// and Z sections made of plates, tubes and single plates. h is the overall height (z from 0 at the
// top down to h), b the overall width (y from 0 to b). Plates have a constant thickness and no
// fillets or end cuts; only the tube has arcs. Each builder returns a new model the caller frees
// with Free_Section_Model; null when a dimension is not positive (or not finite), when the plates
// do not fit into h and b, or when memory runs out.

#include "sections/profil_models.h"

Section_Model *New_Box_Model_Overhang(double h, double b, double t_f, double t_w, double e);
Section_Model *New_Trough_Model(double h, double b, double t_top, double t_bot, double t_w, double f, double g,
                                double w);
Section_Model *New_Box_Model_Raised_Bottom(double h, double b, double t_top, double t_bot, double t_w, double f,
                                           double g);
Section_Model *New_I_Model_Unequal_Flanges(double h, double b_top, double b_bot, double t_top, double t_bot,
                                           double t_w);
Section_Model *New_Box_Model(double h, double b, double t_f, double t_w);
Section_Model *New_Channel_Model(double h, double b, double t_f, double t_w);
Section_Model *New_T_Model(double h, double b, double t_f, double t_w);
Section_Model *New_Angle_Model(double h, double b, double t_h, double t_v);
Section_Model *New_Z_Model(double h, double b, double t_f, double t_w);
Section_Model *New_Tube_Model(double h, double b, double t);
Section_Model *New_Flat_Model(double h, double t);
