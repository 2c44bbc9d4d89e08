// Reducing a picture to a palette of at most 256 colours: the fixed
// palettes (black and white, grey shades, the 256-colour halftone palette)
// and optimal ones of 16 or 256 colours chosen from the picture's own
// colours, with no dithering or one of the published error-diffusion
// filters spreading each pixel's error over its neighbours.
#pragma once

#include "core/ui/DIBitmap.h"

enum TColorReduction { rmNone, rmBlackWhite, rmGrayScale, rmWindows256, rmOptimal16, rmOptimal256 };
enum TDitherMode { dmNearest, dmFloydSteinberg, dmStucki, dmSierra, dmJaJuNi, dmSteveArche, dmBurkes };

// The palette a reduction maps to; optimal palettes are chosen from the
// bitmap's colours (up to 16 or 256 entries, fewer when it has fewer).
QVector<QRgb> ReductionPalette(const TDIBitmap& bitmap, TColorReduction reduction);
// An 8-bit indexed copy of the bitmap on the reduction's palette (rmNone
// returns the bitmap unchanged).
TDIBitmap ReduceColors(const TDIBitmap& bitmap, TColorReduction reduction, TDitherMode dither);
