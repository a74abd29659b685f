#include "base/detmath.h"

#include <sleef.h>

// SLEEF's portable C entry points: no processor dispatch, no fused
// multiply-adds, so every machine computes the same bits. All are within one
// unit in the last place except hypot, which is within half a unit.
namespace base::detmath {

double Sin(double x) { return Sleef_sind1_u10purec(x); }
double Cos(double x) { return Sleef_cosd1_u10purec(x); }
double Tan(double x) { return Sleef_tand1_u10purec(x); }
double Asin(double x) { return Sleef_asind1_u10purec(x); }
double Acos(double x) { return Sleef_acosd1_u10purec(x); }
double Atan(double x) { return Sleef_atand1_u10purec(x); }
double Atan2(double y, double x) { return Sleef_atan2d1_u10purec(y, x); }
double Exp(double x) { return Sleef_expd1_u10purec(x); }
double Log(double x) { return Sleef_logd1_u10purec(x); }
double Log2(double x) { return Sleef_log2d1_u10purec(x); }
double Log10(double x) { return Sleef_log10d1_u10purec(x); }
double Pow(double x, double y) { return Sleef_powd1_u10purec(x, y); }
double Hypot(double x, double y) { return Sleef_hypotd1_u05purec(x, y); }

}  // namespace base::detmath
