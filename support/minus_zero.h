#pragma once
// Numbers as a reader sees them printed. printf writes the sign of a negative value even where its
// digits round to zero ("-0.000", "-0"), and of -0.0 itself; in a report that reads as a negative
// value where there is none. The value is taken before it is printed, so that the caller keeps
// its own format (width, decimals, unit).

// x itself, or +0.0 where printf would print x with the given fixed decimals ("%.*f", the
// decimals taken as printf takes its precision: below 0 as six) as nothing but zeros behind a
// minus. printf's rounding decides (a tie to the even digit: -0.5 at 0 decimals is "-0"); Qt's
// QString::number rounds a tie away from zero, so a Qt text of fixed decimals that takes this
// value is made with QString::asprintf.
double Without_Minus_Zero(double x, int decimals);
