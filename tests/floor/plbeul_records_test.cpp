// Plate model records: sizing keeps or clears lines as documented, indices are checked, result slots
// follow the bit order.
#include "floor/plbeul.h"
#include "support/memory.h"

#include <gtest/gtest.h>

TEST(PlbeulRecords, NewPlateIsResetWithUnitFactors) {
  PlbeulPlatte* p = plb_Platte_neu();
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->lx, 0.0);
  EXPECT_EQ(p->fx, 1.0);
  EXPECT_EQ(p->fy, 1.0);
  EXPECT_EQ(p->anz_x, 0);
  EXPECT_EQ(p->linien_x, nullptr);
  p->E = 5;
  p->fx = 3;
  ASSERT_EQ(plb_Platte_Linien_setzen(p, 1, 2), 1);
  PlbeulLinie* keep = p->linien_x;
  ASSERT_EQ(plb_Platte_init(p), 1);
  EXPECT_EQ(p->E, 0.0);
  EXPECT_EQ(p->fx, 1.0);
  EXPECT_EQ(p->anz_x, 0);
  EXPECT_EQ(p->linien_x, keep);  // arrays and capacities stay
  EXPECT_EQ(p->kap_x, 2);
  plb_Platte_loeschen(p);
}

TEST(PlbeulRecords, GrowShrinkAndIndexLines) {
  PlbeulPlatte* p = plb_Platte_neu();
  ASSERT_EQ(plb_Platte_Linien_setzen(p, 0, 2), 1);
  plb_LinieX(p, 0)->I = 10;
  plb_LinieX(p, 1)->I = 11;
  ASSERT_EQ(plb_Platte_Linien_setzen(p, 0, 5), 1);
  EXPECT_EQ(plb_LinieX(p, 0)->I, 10);
  EXPECT_EQ(plb_LinieX(p, 1)->I, 11);
  for (int i = 2; i < 5; ++i) EXPECT_EQ(plb_LinieX(p, i)->I, 0.0) << i;
  ASSERT_EQ(plb_Platte_Linien_setzen(p, 0, 1), 1);
  EXPECT_EQ(plb_LinieX(p, 1), nullptr);
  ASSERT_EQ(plb_Platte_Linien_setzen(p, 0, 2), 1);
  EXPECT_EQ(plb_LinieX(p, 1)->I, 11);  // old content returns
  EXPECT_EQ(plb_LinieX(p, -1), nullptr);
  EXPECT_EQ(plb_LinieX(p, p->anz_x), nullptr);
  EXPECT_EQ(plb_LinieY(p, 0), nullptr);
  ASSERT_EQ(plb_Platte_Linien_setzen(p, -3, 1), 1);
  EXPECT_EQ(p->anz_y, 0);
  plb_LinieX_init(plb_LinieX(p, 0));
  EXPECT_EQ(plb_LinieX(p, 0)->I, 0.0);
  plb_Platte_frei(p);
  EXPECT_EQ(p->kap_x, 0);
  EXPECT_EQ(p->linien_x, nullptr);
  plb_Platte_loeschen(p);
}

TEST(PlbeulRecords, NullRecordsAreRefused) {
  EXPECT_EQ(plb_Platte_init(nullptr), 0);
  EXPECT_EQ(plb_Platte_Linien_setzen(nullptr, 1, 1), 0);
  EXPECT_EQ(plb_LinieY(nullptr, 0), nullptr);
  EXPECT_EQ(plb_Platte_loeschen(nullptr), 0);
  EXPECT_EQ(plb_Ergebnis_anlegen(nullptr, 1, 1, 1), 0);
  EXPECT_EQ(plb_Ergebnis_Wert(nullptr, 0, 0, 0), 0.0);
  EXPECT_EQ(plb_Lastfaelle_setzen(nullptr, 2), 0);
  EXPECT_EQ(plb_Einzellast(nullptr, 0), nullptr);
}

TEST(PlbeulRecords, ResultSlotsFollowTheBitOrder) {
  PlbeulErgebnis* r = plb_Ergebnis_neu();
  ASSERT_EQ(plb_Ergebnis_anlegen(r, 1 | 4, 2, 3), 1);
  EXPECT_EQ(r->slot[0], 0);
  EXPECT_EQ(r->slot[1], -1);
  EXPECT_EQ(r->slot[2], 1);
  EXPECT_EQ(r->slot[3], -1);
  EXPECT_EQ(r->slot[4], -1);
  // value of kind 2, load case 1, mode 2 at 2 + 3 * (1 + 2 * 1)
  r->werte[2 + 3 * (1 + 2 * 1)] = 7.5;
  EXPECT_EQ(plb_Ergebnis_Wert(r, 2, 2, 1), 7.5);
  EXPECT_EQ(plb_Ergebnis_Wert(r, 1, 0, 0), 0.0);  // not requested
  EXPECT_EQ(plb_Ergebnis_Wert(r, 2, 3, 0), 0.0);  // mode outside
  EXPECT_EQ(plb_Ergebnis_Wert(r, 2, 0, 2), 0.0);  // load case outside
  EXPECT_EQ(plb_Ergebnis_Wert(r, 5, 0, 0), 0.0);
  ASSERT_EQ(plb_Ergebnis_anlegen(r, 1, 0, 3), 1);  // zero count: nothing requested
  EXPECT_EQ(r->slot[0], -1);
  plb_Ergebnis_loeschen(r);
}

TEST(PlbeulRecords, LoadCasesKeepForceArraysAndClearDroppedCases) {
  PlbeulLastfaelle* l = plb_Lastfaelle_neu();
  ASSERT_EQ(plb_Lastfaelle_setzen(l, 2), 1);
  PlbeulLastfall* e = plb_Lastfall(l, 1);
  e->txy = 3;
  ASSERT_EQ(plb_Lastfall_Lasten_setzen(e, 2), 1);
  plb_Einzellast(e, 1)->wert = 4;
  EXPECT_EQ(plb_Einzellast(e, 2), nullptr);
  ASSERT_EQ(plb_Lastfaelle_setzen(l, 1), 1);
  ASSERT_EQ(plb_Lastfaelle_setzen(l, 2), 1);
  e = plb_Lastfall(l, 1);
  EXPECT_EQ(e->txy, 0.0);
  EXPECT_EQ(e->anz_lasten, 0);
  EXPECT_EQ(e->kap_lasten, 2);
  EXPECT_EQ(plb_Lastfall(l, 2), nullptr);
  plb_Lastfaelle_loeschen(l);
}

namespace {
void* verweigern(void*, size_t) { return nullptr; }
}  // namespace

TEST(PlbeulRecords, FailedGrowthKeepsTheRecordUsable) {
  PlbeulPlatte* p = plb_Platte_neu();
  ASSERT_EQ(plb_Platte_Linien_setzen(p, 1, 1), 1);
  PlbeulErgebnis* r = plb_Ergebnis_neu();
  Mem_Set_Realloc_Function(verweigern);
  EXPECT_EQ(plb_Platte_Linien_setzen(p, 4, 1), 0);  // first list cannot grow
  EXPECT_EQ(p->anz_y, 1);
  EXPECT_EQ(p->anz_x, 1);
  EXPECT_EQ(plb_Ergebnis_anlegen(r, 1, 1, 10), 0);
  EXPECT_EQ(r->slot[0], -1);
  EXPECT_EQ(plb_Ergebnis_Wert(r, 0, 0, 0), 0.0);
  Mem_Set_Realloc_Function(nullptr);
  plb_Ergebnis_loeschen(r);
  plb_Platte_loeschen(p);
}
