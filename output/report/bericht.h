#pragma once
// The verification report of the floor: helpers shared by its input-data and results chapters.
// The chapters themselves are members of the project data object (floor/deck61_data.h).

#include <QString>
#include <string>

#include "platform/oliview/olv_layout.h"

struct DECK61_Werte;

// The plan sketch stands at the left margin of a page, below its heading. It is no wider than
// the page's text area. Its height is its window's (the fit keeps it within the asked height
// when the span chain runs 0.6 cm below the floor, 0.5 cm more when the chain is set off to
// 1.1 cm) plus the 1 cm kept for the heading, and the whole must fit into the text area of one
// page.
constexpr double GRUNDRISS_BREITE_MAX_CM = OLV_TEXT_WIDTH;
constexpr double GRUNDRISS_UEBERSCHRIFT_CM = 1.0;
constexpr double GRUNDRISS_KETTE_ABGESETZT_CM = 1.1 - 0.6;
constexpr double GRUNDRISS_HOEHE_MAX_CM =
    (OLV_BOTTOM - OLV_TOP) - GRUNDRISS_UEBERSCHRIFT_CM - GRUNDRISS_KETTE_ABGESETZT_CM;

// A text typed by the user as it may stand in the output list: code page 850, at most
// max_chars characters (one byte each, so the cut never splits a character), control bytes and
// the markup escape byte shown as blanks and '+', so that the text prints as it is.
std::string Bericht_Text(const QString &text, int max_chars);
// The same for an 8-bit text that is already code page 850 (product and build-up names).
std::string Bericht_Text_8bit(const char *text, int max_chars);

// The edges the floor's frequency and deflection take as held, in code page 850 (the plate model
// and the approximation's two-way plate: every outer edge simply supported; the approximation's
// beams and one-way strips: the span ends, the long edges free), as the report's dimensions say.
const char *Bericht_Lagerung(const DECK61_Werte &d);

// Verdict texts of the criteria (one buffer per kind, overwritten by each use).
const char *Bericht_Erfuellt();
const char *Bericht_Nicht_Erfuellt();
const char *Bericht_Nicht_Relevant();
// While on, every verdict text and mark is one blank (initially off).
void set_verdicts_off(int off);
// Colour codes and marks.
const char *Bericht_Farbe_Rot();
const char *Bericht_Farbe_Gruen();
const char *Bericht_Farbe_Blau();
const char *Bericht_Farbe_Standard();
const char *Bericht_Marke_Rot();
const char *Bericht_Marke_Gruen();
const char *Bericht_Marke_Text(const char *text);
// "<", red ">" or "=" for a against b (tolerance 0.001); the mirror form for ">".
const char *Bericht_Relation_Kleiner(double a, double b);
const char *Bericht_Relation_Groesser(double a, double b);

// The viewer and printer the report hands its list to (the environment's by default; tests
// put recorders here).
using Bericht_Uebergabe = int (*)(const char *component, const char *path);
void Bericht_Set_Uebergabe(Bericht_Uebergabe view, Bericht_Uebergabe print);
// The warning shown when the list cannot be written (a message box by default); both texts are
// UTF-8, the text names the file and the reason.
using Bericht_Warnung = void (*)(const char *title, const char *text);
void Bericht_Set_Warnung(Bericht_Warnung warn);
// Test support: verdict switch, hand-over and warning back to the defaults.
void Bericht_Reset();
