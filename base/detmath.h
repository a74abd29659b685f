// Transcendental functions with the same bits on every x86-64 processor.
//
// The C library picks its sin, exp, pow and friends by processor at run time,
// and the fused multiply-add paths round differently from the plain ones: two
// players' machines, a replay and a golden digest would drift apart. Anything
// the simulation computes (ticks, waves, generated content, values a digest,
// save or peer sees) calls these instead. Drawing, audio and UI code may keep
// the C library. Square roots, floors and fmod are exact operations already
// and need no stand-in.
#pragma once

namespace base::detmath {

double Sin(double x);
double Cos(double x);
double Tan(double x);
double Asin(double x);
double Acos(double x);
double Atan(double x);
double Atan2(double y, double x);
double Exp(double x);
double Log(double x);
double Log2(double x);
double Log10(double x);
double Pow(double x, double y);
double Hypot(double x, double y);

}  // namespace base::detmath
