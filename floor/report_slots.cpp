#include "floor/deck61_data.h"

// The report chapters are not written yet: the slots exist so that the window can connect them.
void DECK61_DATA::Print_OliView() {}
void DECK61_DATA::Print_OliPrint() {}
