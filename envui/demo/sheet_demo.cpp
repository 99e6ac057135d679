// sheet_demo nested|popup|list|menu [SECONDS]: shows a pair of nested property sheets, a popup menu
// of picture buttons or a menu with a submenu in real windows, and ends itself after the given
// time (3 s by default), so that a screenshot can be taken meanwhile.

#include <QApplication>
#include <QDir>
#include <QPainter>
#include <string>
#include <algorithm>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QScreen>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "envui/popup_menu.h"
#include "envui/window_library.h"
#include "platform/wke_presenter.h"

namespace {

QElapsedTimer g_clock;
int g_limit_ms = 3000;
bool g_ended = false;

// Called on every pass of the waits: ends the demo's waits once the time is up.
void end_after_limit()
{
    if (!g_ended && g_clock.elapsed() > g_limit_ms) {
        g_ended = true;
        WKE_Post_Key(27);
        WKE_Post_Key(27);
        WKE_Post_Close();
    }
}

void draw_rows(int, int, int oy, int x0, int y0, int x1, int y1, void *)
{
    pxFgc(WHITE_CI);
    pxRect(x0, y0, x1, y1);
    Pop_RFont(4096);
    for (int i = 0; i < 12; ++i) {
        const int y = y0 + 16 + i * 18 - oy;
        pxFgc(i % 2 ? Nearest_RGB_Color(235, 240, 250) : WHITE_CI);
        pxRect(x0, y - 13, x1, y + 4);
        pxFgc(BLACK_CI);
        char line[64];
        std::snprintf(line, sizeof line, "Feld %d   l = %.2f m", i + 1, 3.5 + 0.25 * i);
        pxText(x0 + 6, y, line, -1);
    }
    Push_RFont();
}

void nested()
{
    static double span = 4.25;
    static int support = 1;
    Define_Prop_Sheet(120, 80, 620, 480, 1, 0, "Deckenfeld bearbeiten", 20, 1);
    const int reg = Add_Register_to_PS(130, 110, 610, 420, 132);
    Add_Member_to_Register(reg, 132, 222, "Geometrie", 1001);
    Add_Member_to_Register(reg, 224, 314, "Material", 1002);
    Draw_Funny_Text_to_PS(140, 155, "Spannweite [m]", 4096, 2);
    Add_Float_to_PS(280, 141, 8, "%.2f", &span, 10);
    Draw_Funny_Text_to_PS(140, 185, "Auflager", 4096, 2);
    Add_Alternativ_Button_to_PS(280, 175, RADIO_BUTTON_LAYOUT, &support, 1, 11);
    Add_Alternativ_Button_to_PS(330, 175, RADIO_BUTTON_LAYOUT, &support, 2, 12);
    const int area = Add_Scrollable_Area_to_PS(140, 205, 590, 400, 0, 0, 10, 10, draw_rows, nullptr, 1);
    Add_VSlider_to_Scrollable_Area(area, 5, 10, -1, 0);
    Resize_Origin_of_Scrollable_Area_PS(area, 450, 12 * 18 + 10);
    Redraw_Scrollable_Area_PS(area);
    Add_Help_to_PS(590, 84, 1, 0, 0, "DECKENFELD");
    Add_Single_Button_to_PS(140, 440, 1, 100, nullptr, SYMBOLIC_BREAK_RASTER, 0);
    Add_Single_Button_to_PS(180, 440, 1, 200, nullptr, SYMBOLIC_OK_RASTER, 0);
    Activate_Prop_Sheet();

    Define_Prop_Sheet(360, 250, 700, 420, 1, 0, "Frage", 4, 1);
    Pop_RFont(4096);
    pxFgc(BLACK_CI);
    pxText(380, 300, "Die Spannweite wurde ge\x84ndert.", -1);
    pxText(380, 320, "Sollen die Lasten neu berechnet werden?", -1);
    Push_RFont();
    Add_Single_Button_to_PS(400, 370, 1, 200, "Ja", nullptr, 0);
    Add_Single_Button_to_PS(470, 370, 1, 100, "Nein", nullptr, 0);
    Activate_Prop_Sheet();
    Edit_Prop_Sheet();
    Undefine_Prop_Sheet();
    Edit_Prop_Sheet();
    Undefine_Prop_Sheet();
}

// Four faces (new page, open folder, disk, printer) drawn on the transparent grey, side by side
// or one above the other, 5 pixels apart as the menus place their buttons.
std::string make_faces(bool column, int bw, int bh)
{
    const int n = 4;
    QImage image(column ? bw : n * (bw + 5), column ? n * (bh + 5) : bh, QImage::Format_RGB32);
    image.fill(QColor(192, 192, 192));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    for (int k = 0; k < n; ++k) {
        const int x = column ? 0 : k * (bw + 5), y = column ? k * (bh + 5) : 0;
        p.setPen(QPen(Qt::black, 1.5));
        switch (k) {
        case 0:
            p.setBrush(Qt::white);
            p.drawPolygon(QPolygonF({QPointF(x + 8, y + 4), QPointF(x + 19, y + 4), QPointF(x + 25, y + 10),
                                     QPointF(x + 25, y + 28), QPointF(x + 8, y + 28)}));
            break;
        case 1:
            p.setBrush(QColor(240, 200, 80));
            p.drawRect(QRectF(x + 5, y + 10, 22, 16));
            p.drawRect(QRectF(x + 5, y + 7, 9, 4));
            break;
        case 2:
            p.setBrush(QColor(40, 80, 160));
            p.drawRect(QRectF(x + 6, y + 5, 20, 22));
            p.setBrush(Qt::white);
            p.drawRect(QRectF(x + 10, y + 5, 12, 8));
            break;
        default:
            p.setBrush(QColor(220, 220, 220));
            p.drawRect(QRectF(x + 5, y + 13, 22, 10));
            p.setBrush(Qt::white);
            p.drawRect(QRectF(x + 9, y + 5, 14, 8));
            p.drawRect(QRectF(x + 9, y + 21, 14, 7));
            break;
        }
    }
    p.end();
    const std::string path = QDir::temp().filePath(column ? "sheet_demo_column.bmp" : "sheet_demo_row.bmp").toStdString();
    image.save(QString::fromStdString(path));
    return path;
}

void popup(bool column)
{
    static const char *const texts[] = {"Neu", "\x99" "ffnen", "Speichern", "Drucken"};
    Popup_Menu_Request r{};
    r.x = 300;
    r.y = 300;
    r.sheet_x = 250;
    r.sheet_y = 200;
    r.title = "Datei";
    r.button_width = 32;
    r.button_height = 32;
    r.count = 4;
    r.comments = texts;
    const std::string faces = make_faces(column, r.button_width, r.button_height);
    r.picture = faces.c_str();
    if (column)
        Popup_List_Menu(r);
    else
        Popup_Menu(r);
}

void sort_up() {}
void menu()
{
    static Menue_Entry sub_entries[] = {
        {"Aufsteigend", 1, nullptr, " ", 0, sort_up},
        {"Absteigend", 1, nullptr, " ", 0, sort_up},
    };
    static Menue_Table sub{2, 12, 1, 0, 1, sub_entries};
    static Menue_Entry entries[] = {
        {"Spalte f\x81llen", 1, nullptr, "F", 0, sort_up},
        {"Sortieren", 1, &sub, " ", 0, nullptr},
        {"Sonderzeichen", 0, nullptr, "_SPEC", 0, nullptr},
    };
    static Menue_Table table{3, 14, 1, 0, 1, entries};
    M_XPOS = 300;
    M_YPOS = 200;
    WKE_Post_Key(336);
    WKE_Post_Key(13);  // opens the submenu
    Menue_Manager(&table);
}

}  // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    if (argc < 2) {
        std::fprintf(stderr, "usage: sheet_demo nested|popup|list|menu [SECONDS]\n");
        return 2;
    }
    if (argc > 2)
        g_limit_ms = std::max(1, std::atoi(argv[2])) * 1000;
    const QSize size = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->size() : QSize(1024, 768);
    WKE_Screen_Init(size.width(), size.height());
    WKE_Presenter_Install();
    Define_Call_Allways_Function(end_after_limit);
    Activate_Call_Allways_Function(1);
    g_clock.start();
    if (!std::strcmp(argv[1], "nested"))
        nested();
    else if (!std::strcmp(argv[1], "popup"))
        popup(false);
    else if (!std::strcmp(argv[1], "list"))
        popup(true);
    else if (!std::strcmp(argv[1], "menu"))
        menu();
    else
        return 2;
    WKE_Presenter_Remove();
    return 0;
}
