// The result panel and the verification report judge one floor alike: for every row of the
// shared verdict table both give the expected overall verdict, with detailed results on and off.

#include <gtest/gtest.h>

#include "floor/deck61_data.h"
#include "output/report/bericht.h"
#include "ui/paintwidget.h"
#include "verdict_table.h"

namespace {

TEST(VerdiktPanelUndBericht, GleicheTabelle)
{
    for (const verdict_table::Case &c : verdict_table::cases) {
        for (bool ausfuehrlich : {false, true}) {
            SCOPED_TRACE(testing::Message() << c.name << " ausfuehrlich " << ausfuehrlich);
            DECK61_DATA d;
            d.nachweis = c.nachweis;
            d.f = c.f;
            d.f_grenz = c.f_grenz;
            d.w = c.w;
            d.a_Bild72 = c.a_Bild72;
            d.v = c.v;
            d.v_grenz = c.v_grenz;
            d.v_ferse = c.v_ferse;
            d.v_ferse_grenz = c.v_ferse_grenz;
            d.a = c.a;
            d.a_grenz = c.a_grenz;
            d.ausfuehrlich = ausfuehrlich;
            d.ergebnisse_ausfuehrlich = ausfuehrlich;
            const Ergebnis_Tabelle panel = Ergebnis_Tabelle_bilden(d, ausfuehrlich);
            EXPECT_EQ(panel.urteil, c.erfuellt);
            EXPECT_EQ(d.print_ergebnisse(nullptr), c.erfuellt);
        }
    }
}

}  // namespace
