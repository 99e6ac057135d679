#include "platform/message_sheet.h"

#include <cstring>

namespace {

struct Recording_Sheet {
    std::vector<Message_Sheet_Label> labels;
    int font_flags = 4096;
    int colour = Recorded_Sheet_Black;
};

Recording_Sheet &recorder()
{
    static Recording_Sheet sheet;
    return sheet;
}

int Record(int x, int y, const char *text, bool bold)
{
    if (!text)
        return 0;
    Recording_Sheet &sheet = recorder();
    sheet.labels.push_back({x, y, text, sheet.font_flags, sheet.colour, bold});
    int width = static_cast<int>(std::strlen(text)) * Recorded_Sheet_Char_Width;
    return bold ? width + Recorded_Sheet_Bold_Spacing : width;
}

void Recorded_Set_Font(int flags) { recorder().font_flags = flags; }
int Recorded_Add_Label(int x, int y, const char *text) { return Record(x, y, text, false); }
int Recorded_Add_Bold_Label(int x, int y, const char *text) { return Record(x, y, text, true); }
int Recorded_Get_Text_Color() { return recorder().colour; }
void Recorded_Set_Text_Color(int colour_index) { recorder().colour = colour_index; }

constexpr Message_Sheet_Functions recording_functions = {
    Recorded_Set_Font, Recorded_Add_Label, Recorded_Add_Bold_Label,
    Recorded_Get_Text_Color, Recorded_Set_Text_Color,
};

const Message_Sheet_Functions *current = &recording_functions;

}  // namespace

void Set_Message_Sheet(const Message_Sheet_Functions *functions)
{
    current = functions ? functions : &recording_functions;
}

const Message_Sheet_Functions &Message_Sheet() { return *current; }

const std::vector<Message_Sheet_Label> &Recorded_Message_Sheet() { return recorder().labels; }

void Message_Sheet_Reset()
{
    recorder() = Recording_Sheet();
    current = &recording_functions;
}
