// The process-wide layout scale: render-target pixels per reference unit.
// The layout writes it whenever the window or a render setting changes; the
// shape and effect renderers, text layers and scrolling-panel clips reach
// pixels through it without depending on the layout itself.
//
// Game thread only, like the rest of the layout state: no lock.
#pragma once

namespace lq::gscale {

// The current scale; 1.0 until the layout first sets it.
double LayoutScale();
void SetLayoutScale(double scale);

// A length or coordinate in reference units, in render-target pixels.
double S(double v);
// The same product narrowed for vertex and uniform data.
float S32(double v);
// A pixel value back in reference units; unchanged while the scale is 0.
double Unscale(double v);

}  // namespace lq::gscale
