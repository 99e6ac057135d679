// Plate model records: creation, sizing, clearing, release and indexing.
#include "floor/plbeul.h"
#include "support/memory.h"

#include <cstdlib>
#include <cstring>

namespace {

constexpr const char* kTag = "plbeul";

// Grows a zero-initialised array of T to at least n elements; the new elements are cleared.
template <typename T>
bool wachsen(T*& feld, int& kap, int n) {
  if (n <= kap) return true;
  void* neu = Mem_Realloc(__FILE__, __LINE__, kTag, static_cast<void*>(feld), sizeof(T) * static_cast<size_t>(n));
  if (!neu) return false;
  feld = static_cast<T*>(neu);
  std::memset(static_cast<void*>(feld + kap), 0, sizeof(T) * static_cast<size_t>(n - kap));
  kap = n;
  return true;
}

void platte_werte_reset(PlbeulPlatte* p) {
  p->lx = p->ly = p->t = 0.0;
  for (double& r : p->rand) r = 0.0;
  p->E = p->G = p->nue = 0.0;
  p->fx = p->fy = 1.0;
  p->bettung = p->rho = 0.0;
  p->GA_x = 0.0;
}

}  // namespace

PlbeulPlatte* plb_Platte_neu() {
  auto* p = static_cast<PlbeulPlatte*>(Mem_Calloc(__FILE__, __LINE__, kTag, 1, sizeof(PlbeulPlatte)));
  if (p) platte_werte_reset(p);
  return p;
}

int plb_Platte_init(PlbeulPlatte* p) {
  if (!p) return 0;
  platte_werte_reset(p);
  p->anz_x = p->anz_y = 0;
  return 1;
}

int plb_Platte_Linien_setzen(PlbeulPlatte* p, int n_y, int n_x) {
  if (!p) return 0;
  if (n_y < 0) n_y = 0;
  if (n_x < 0) n_x = 0;
  int ok = 1;
  // A list that grows gets cleared lines from its old count on; a shrunken list keeps the old
  // content beyond the count (within the capacity), as the record keeps its array.
  if (wachsen(p->linien_y, p->kap_y, n_y))
    p->anz_y = n_y;
  else
    ok = 0;
  if (wachsen(p->linien_x, p->kap_x, n_x))
    p->anz_x = n_x;
  else
    ok = 0;
  return ok;
}

int plb_Linien_leeren(PlbeulPlatte* p) {
  if (!p) return 0;
  p->anz_x = p->anz_y = 0;
  return 1;
}

int plb_LinieY_init(PlbeulLinie* l) {
  if (!l) return 0;
  *l = PlbeulLinie{};
  return 1;
}

int plb_LinieX_init(PlbeulLinie* l) { return plb_LinieY_init(l); }

PlbeulLinie* plb_LinieY(PlbeulPlatte* p, int i) {
  if (!p || i < 0 || i >= p->anz_y || !p->linien_y) return nullptr;
  return p->linien_y + i;
}

PlbeulLinie* plb_LinieX(PlbeulPlatte* p, int i) {
  if (!p || i < 0 || i >= p->anz_x || !p->linien_x) return nullptr;
  return p->linien_x + i;
}

PlbeulLinie* plb_LinieY_adr(PlbeulPlatte* p, int i) { return plb_LinieY(p, i); }
PlbeulLinie* plb_LinieX_adr(PlbeulPlatte* p, int i) { return plb_LinieX(p, i); }

int plb_Platte_frei(PlbeulPlatte* p) {
  if (!p) return 0;
  Mem_Free(__FILE__, __LINE__, kTag, p->linien_y);
  Mem_Free(__FILE__, __LINE__, kTag, p->linien_x);
  p->linien_y = p->linien_x = nullptr;
  p->anz_y = p->kap_y = p->anz_x = p->kap_x = 0;
  return 1;
}

int plb_Platte_loeschen(PlbeulPlatte* p) {
  if (!p) return 0;
  plb_Platte_frei(p);
  Mem_Free(__FILE__, __LINE__, kTag, p);
  return 1;
}

// ---- result record --------------------------------------------------------------------------------

PlbeulErgebnis* plb_Ergebnis_neu() {
  auto* r = static_cast<PlbeulErgebnis*>(Mem_Calloc(__FILE__, __LINE__, kTag, 1, sizeof(PlbeulErgebnis)));
  if (r) plb_Ergebnis_init(r);
  return r;
}

int plb_Ergebnis_init(PlbeulErgebnis* r) {
  if (!r) return 0;
  r->status = r->berechnet = r->anz_lastfaelle = r->anz_moden = r->fehlercode = r->reserve = 0;
  r->max_wert = 0.0;
  for (int& s : r->slot) s = -1;
  return 1;
}

int plb_Ergebnis_anlegen(PlbeulErgebnis* r, int arten, int anz_lastfaelle, int anz_moden) {
  if (!r) return 0;
  plb_Ergebnis_init(r);
  if (anz_lastfaelle <= 0 || anz_moden <= 0) return 1;
  int slots = 0;
  for (int k = 0; k < 5; ++k)
    if (arten & (1 << k)) r->slot[k] = slots++;
  if (slots == 0) return 1;
  const long bedarf = static_cast<long>(slots) * anz_lastfaelle * anz_moden;
  if (bedarf > 0x7fffffffL / 8) {
    plb_Ergebnis_init(r);
    return 0;
  }
  if (bedarf > r->kapazitaet) {
    void* neu = Mem_Realloc(__FILE__, __LINE__, kTag, r->werte, sizeof(double) * static_cast<size_t>(bedarf));
    if (!neu) {
      plb_Ergebnis_init(r);
      return 0;
    }
    r->werte = static_cast<double*>(neu);
    r->kapazitaet = static_cast<int>(bedarf);
  }
  for (long i = 0; i < bedarf; ++i) r->werte[i] = 0.0;
  r->anz_lastfaelle = anz_lastfaelle;
  r->anz_moden = anz_moden;
  return 1;
}

int plb_Ergebnis_frei(PlbeulErgebnis* r) {
  if (!r) return 0;
  Mem_Free(__FILE__, __LINE__, kTag, r->werte);
  r->werte = nullptr;
  r->kapazitaet = 0;
  plb_Ergebnis_init(r);
  return 1;
}

int plb_Ergebnis_leeren(PlbeulErgebnis* r) { return plb_Ergebnis_frei(r); }

int plb_Ergebnis_loeschen(PlbeulErgebnis* r) {
  if (!r) return 0;
  plb_Ergebnis_frei(r);
  Mem_Free(__FILE__, __LINE__, kTag, r);
  return 1;
}

double plb_Ergebnis_Wert(const PlbeulErgebnis* r, int art, int modus, int lastfall) {
  if (!r || !r->werte || art < 0 || art > 4 || r->slot[art] < 0) return 0.0;
  if (modus < 0 || modus >= r->anz_moden || lastfall < 0 || lastfall >= r->anz_lastfaelle) return 0.0;
  const long idx =
      modus + static_cast<long>(r->anz_moden) * (lastfall + static_cast<long>(r->anz_lastfaelle) * r->slot[art]);
  if (idx >= r->kapazitaet) return 0.0;
  return r->werte[idx];
}

// ---- load cases -----------------------------------------------------------------------------------

PlbeulLastfaelle* plb_Lastfaelle_neu() {
  return static_cast<PlbeulLastfaelle*>(Mem_Calloc(__FILE__, __LINE__, kTag, 1, sizeof(PlbeulLastfaelle)));
}

int plb_Lastfall_init(PlbeulLastfall* e) {
  if (!e) return 0;
  for (double& v : e->sx) v = 0.0;
  for (double& v : e->sy) v = 0.0;
  e->txy = 0.0;
  e->anz_lasten = 0;
  return 1;
}

int plb_Lastfaelle_setzen(PlbeulLastfaelle* l, int n) {
  if (!l) return 0;
  if (n < 0) n = 0;
  for (int i = n; i < l->anz; ++i) plb_Lastfall_init(l->faelle + i);  // dropped cases are cleared
  if (!wachsen(l->faelle, l->kap, n)) return 0;
  l->anz = n;
  return 1;
}

int plb_Lastfaelle_init(PlbeulLastfaelle* l) {
  if (!l) return 0;
  for (int i = 0; i < l->anz; ++i) plb_Lastfall_init(l->faelle + i);
  l->anz = 0;
  return 1;
}

PlbeulLastfall* plb_Lastfall(PlbeulLastfaelle* l, int i) {
  if (!l || i < 0 || i >= l->anz || !l->faelle) return nullptr;
  return l->faelle + i;
}

int plb_Lastfall_Lasten_setzen(PlbeulLastfall* e, int n) {
  if (!e) return 0;
  if (n < 0) n = 0;
  if (!wachsen(e->lasten, e->kap_lasten, n)) return 0;
  e->anz_lasten = n;
  return 1;
}

PlbeulEinzellast* plb_Einzellast(PlbeulLastfall* e, int i) {
  if (!e || i < 0 || i >= e->anz_lasten || !e->lasten) return nullptr;
  return e->lasten + i;
}

int plb_Einzellast_init(PlbeulEinzellast* f) {
  if (!f) return 0;
  *f = PlbeulEinzellast{};
  return 1;
}

int plb_Lastfall_frei(PlbeulLastfall* e) {
  if (!e) return 0;
  Mem_Free(__FILE__, __LINE__, kTag, e->lasten);
  e->lasten = nullptr;
  e->anz_lasten = e->kap_lasten = 0;
  return 1;
}

int plb_Lastfaelle_frei(PlbeulLastfaelle* l) {
  if (!l) return 0;
  for (int i = 0; i < l->kap; ++i) plb_Lastfall_frei(l->faelle + i);
  Mem_Free(__FILE__, __LINE__, kTag, l->faelle);
  l->faelle = nullptr;
  l->anz = l->kap = 0;
  return 1;
}

int plb_Lastfaelle_loeschen(PlbeulLastfaelle* l) {
  if (!l) return 0;
  plb_Lastfaelle_frei(l);
  Mem_Free(__FILE__, __LINE__, kTag, l);
  return 1;
}
