#pragma once

// Golden-section search for the place of the largest value of a function that is unimodal on
// [a, b]; the search ends when the interval is narrower than `genauigkeit` (or after 80 steps).
// Returns the interval's middle.
template <class Funktion>
double goldener_schnitt(Funktion w, double a, double b, double genauigkeit)
{
    constexpr double kGoldenRatio = 0.6180339887498949;  // (sqrt(5) - 1) / 2
    double c = b - kGoldenRatio * (b - a), d = a + kGoldenRatio * (b - a);
    double wc = w(c), wd = w(d);
    for (int k = 0; k < 80 && b - a > genauigkeit; ++k) {
        if (wc >= wd) {
            b = d;
            d = c;
            wd = wc;
            c = b - kGoldenRatio * (b - a);
            wc = w(c);
        } else {
            a = c;
            c = d;
            wc = wd;
            d = a + kGoldenRatio * (b - a);
            wd = w(d);
        }
    }
    return 0.5 * (a + b);
}
