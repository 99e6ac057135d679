#include "sections/dwqb_internal.h"
int _Extended_Analysis() { return 0; }
