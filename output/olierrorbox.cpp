#include "output/olierrorbox.h"

#include "platform/wke_modal.h"

void Show_Message_Text(const char *text)
{
    Init_Message();
    Fill_Message(text ? text : "");
    Draw_Message();
}

int Show_Read_Error()
{
    Show_Message_Text("Lesefehler !!!");
    return 101;
}

int Show_Write_Error()
{
    Show_Message_Text("Schreibfehler !!!");
    return 102;
}

int Show_Data_Error()
{
    Show_Message_Text("Datenfehler !!!");
    return 103;
}

void OliUtilities_Nothing() {}
