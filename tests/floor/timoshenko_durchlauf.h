// The continuous Timoshenko beam of the I-joist tests, compiled once and optimised like the
// libraries: its dense factorisation and inverse iteration were most of those tests' time.

#pragma once

#include <vector>

// Own independent model: a continuous Timoshenko beam (no rotary inertia) in finite elements with
// the exact two-node stiffness (Przemieniecki, "Theory of Matrix Structural Analysis", 5.6:
// Phi = 12 EI / (GA h^2)), lumped masses, simply supported ends and rigid intermediate supports;
// its first frequency by inverse iteration. SI units per joist.
// felder: the spans (m); EI (Nm^2), GA (N) and mue (kg/m) per joist; the result in Hz.
double f_timoshenko_durchlauf(const std::vector<double> &felder, double EI, double GA, double mue);
