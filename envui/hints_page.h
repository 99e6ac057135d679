#pragma once
// The settings page "Hinweise": how many of the four program hints are switched off, a picture
// button that switches them all on again (at the next build of the page), and a framed box that
// explains program hints. The four ints belong to the caller; 0 means the hint is off.

void Hints_Settings_Page(int area, int switches[4], int page_width);
// The int the page's button sets; read and cleared by the next build (test support).
int *Hints_Reactivate_Request();
