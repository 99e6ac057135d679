#include "output/oliformat.h"

#include <cfloat>
#include <cmath>
#include <cstdio>

#include "support/message.h"

int oli_form_version = OLI_FORM_VERSION_DEFAULT;
int oli_para_style = 7;
int oli_tabline_style = 7;
double oli_text_width_cm = 17.0;
float oli_margin_left_cm = 0.0f;
float oli_margin_right_cm = 0.0f;
int oli_trim_zeros = 0;
int oli_table_rows_dense = 100;
int oli_table_key_column = -1;

int OliWriter_GetVersion() { return oli_form_version; }
void OliWriter_SetVersion(int version) { oli_form_version = version; }
void OliText_SetStyle(int style) { oli_para_style = style; }
int OliText_GetStyle() { return oli_para_style; }
void OliTabLine_SetStyle(int style) { oli_tabline_style = style; }
int OliTabLine_GetStyle() { return oli_tabline_style; }
void OliText_SetWidthCM(double cm)
{
    // The width becomes a margin of the layout blocks, which take single precision.
    if (!std::isfinite(cm) || std::fabs(cm) > FLT_MAX) {
        Oli_Say_Not_Taken("Textbreite");
        return;
    }
    oli_text_width_cm = cm;
}
double OliText_GetWidthCM() { return oli_text_width_cm; }
void OliText_SetTrimZeros(int on) { oli_trim_zeros = on; }
int OliText_GetTrimZeros() { return oli_trim_zeros; }
void OliTabelle_SetDenseRows(int n) { oli_table_rows_dense = n; }

void Oli_Say_Not_Taken(const char *what)
{
    Put_Message("Druckliste: %s ist keine endliche Zahl, nicht \x81" "bernommen", what ? what : "Wert");
}

void OliWriter_ResetState()
{
    oli_form_version = OLI_FORM_VERSION_DEFAULT;
    oli_para_style = 7;
    oli_tabline_style = 7;
    oli_text_width_cm = 17.0;
    oli_margin_left_cm = 0.0f;
    oli_margin_right_cm = 0.0f;
    oli_trim_zeros = 0;
    oli_table_rows_dense = 100;
    oli_table_key_column = -1;
}

std::string Oli_Format_Whole(const char *format, va_list args)
{
    if (!format)
        return "";
    va_list again;
    va_copy(again, args);
    const int n = std::vsnprintf(nullptr, 0, format, args);
    std::string text;
    if (n > 0) {
        text.resize(static_cast<size_t>(n) + 1);
        std::vsnprintf(&text[0], text.size(), format, again);
        text.resize(static_cast<size_t>(n));
    }
    va_end(again);
    return text;
}
