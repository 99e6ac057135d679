#include "platform/wke_stdio.h"

const Stdio_Fct_Table_Type *WKE_STDIO_FCT = nullptr;

void WKESetStdioFctPtr(const Stdio_Fct_Table_Type *table) { WKE_STDIO_FCT = table; }
