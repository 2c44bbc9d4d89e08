/*
 * Reduces a bitmap to an 8-bit one with a palette. The palette is either fixed or built from the
 * picture's own colours by median cut; every pixel then takes its nearest entry, and a dither
 * filter may spread the remaining error over pixels not yet visited. That works only because
 * pixels are taken left to right and top to bottom, and the filters push error only to the right
 * or downwards. The colour cache and the error rows live for one call, so calls share nothing but
 * constant tables.
 */
#include "core/ui/ColorReduction.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstring>

namespace {

QVector<QRgb> greyPalette() {
  QVector<QRgb> p(256);
  for (int i = 0; i < 256; ++i)
    p[i] = qRgb(i, i, i);
  return p;
}

// The halftone palette: the twenty fixed system colours, the 6 × 6 × 6
// colour cube and grey shades filling the rest.
QVector<QRgb> halftonePalette() {
  // The twenty fixed colours and the 216 of the cube make 236, so the last loop adds twenty greys,
  // from 12 to 242. Black and white also occur in the cube; the search for the nearest colour
  // takes the first of equal entries.
  QVector<QRgb> p = {qRgb(0, 0, 0),       qRgb(128, 0, 0),     qRgb(0, 128, 0),     qRgb(128, 128, 0),
                     qRgb(0, 0, 128),     qRgb(128, 0, 128),   qRgb(0, 128, 128),   qRgb(192, 192, 192),
                     qRgb(192, 220, 192), qRgb(166, 202, 240), qRgb(255, 251, 240), qRgb(160, 160, 164),
                     qRgb(128, 128, 128), qRgb(255, 0, 0),     qRgb(0, 255, 0),     qRgb(255, 255, 0),
                     qRgb(0, 0, 255),     qRgb(255, 0, 255),   qRgb(0, 255, 255),   qRgb(255, 255, 255)};
  for (int r = 0; r < 6; ++r)
    for (int g = 0; g < 6; ++g)
      for (int b = 0; b < 6; ++b)
        p << qRgb(r * 51, g * 51, b * 51);
  for (int i = 1; p.size() < 256; ++i)
    p << qRgb(i * 255 / 21, i * 255 / 21, i * 255 / 21);
  return p;
}

// Median cut over the picture's colours taken to 5 bits a channel: the box
// of colours with the widest channel range is split at that channel's
// median until there are `count` boxes; each box gives its mean colour.
QVector<QRgb> optimalPalette(const TDIBitmap& bitmap, int count) {
  // One counter for each 15-bit colour, with red in the top five bits, then green, then blue. For
  // example (255, 128, 0) falls in 31 * 1024 + 16 * 32 = 32256.
  std::vector<quint32> histogram(32768, 0);
  for (int y = 0; y < bitmap.Height(); ++y)
    for (int x = 0; x < bitmap.Width(); ++x) {
      const QRgb c = bitmap.Pixel(x, y);
      ++histogram[((qRed(c) >> 3) << 10) | ((qGreen(c) >> 3) << 5) | (qBlue(c) >> 3)];
    }
  std::vector<int> colours;
  for (int i = 0; i < 32768; ++i)
    if (histogram[i])
      colours.push_back(i);
  auto channel = [](int c, int ch) { return (c >> (10 - 5 * ch)) & 31; };
  struct Box {
    int begin, end;
  };
  // A box is a range of indexes into colours. All boxes share that one array and never overlap, so
  // splitting one only reorders its own part.
  std::vector<Box> boxes{{0, int(colours.size())}};
  auto range = [&](const Box& b, int& widest) {
    // Starting below 0 makes sure widest is set even when all ranges are 0; on a tie the earlier
    // channel stays.
    int best = -1;
    for (int ch = 0; ch < 3; ++ch) {
      int lo = 31, hi = 0;
      for (int i = b.begin; i < b.end; ++i) {
        lo = std::min(lo, channel(colours[i], ch));
        hi = std::max(hi, channel(colours[i], ch));
      }
      if (hi - lo > best) {
        best = hi - lo;
        widest = ch;
      }
    }
    return best;
  };
  // count is an upper limit: a picture with five distinct 15-bit colours ends with five boxes,
  // since a box of one colour cannot be split.
  while (int(boxes.size()) < count) {
    int pick = -1, pickChannel = 0, pickRange = 0;
    for (int i = 0; i < int(boxes.size()); ++i) {
      if (boxes[i].end - boxes[i].begin < 2)
        continue;
      int ch = 0;
      const int r = range(boxes[i], ch);
      if (r > pickRange)
        pick = i, pickChannel = ch, pickRange = r;
    }
    if (pick < 0)
      break;
    Box& b = boxes[pick];
    std::sort(colours.begin() + b.begin, colours.begin() + b.end,
              [&](int a, int c) { return channel(a, pickChannel) < channel(c, pickChannel); });
    // The median by pixel count, leaving at least one colour on each side.
    quint64 total = 0, seen = 0;
    for (int i = b.begin; i < b.end; ++i)
      total += histogram[colours[i]];
    int cut = b.begin + 1;
    // Stops one short of the end so the upper box is never empty. With pixel counts 1, 1 and 8 the
    // half of 10 is not reached in time, and the cut falls before the last colour, which gets a
    // box to itself.
    for (int i = b.begin; i < b.end - 1; ++i) {
      seen += histogram[colours[i]];
      cut = i + 1;
      if (seen * 2 >= total)
        break;
    }
    // The upper half is copied and b.end changed before push_back, which may move the vector's
    // storage and leave b dangling.
    const Box upper{cut, b.end};
    b.end = cut;
    boxes.push_back(upper);
  }
  QVector<QRgb> palette;
  for (const Box& b : boxes) {
    quint64 n = 0, r = 0, g = 0, bl = 0;
    for (int i = b.begin; i < b.end; ++i) {
      const quint64 w = histogram[colours[i]];
      n += w;
      // Each 5-bit value is put back at the middle of its eight levels: 31 becomes 252 and 0
      // becomes 4. Pure white therefore comes out as 252, not 255. Weighting by pixel count draws
      // the mean towards the common colours.
      r += w * ((channel(colours[i], 0) << 3) | 4);
      g += w * ((channel(colours[i], 1) << 3) | 4);
      bl += w * ((channel(colours[i], 2) << 3) | 4);
    }
    // Only a bitmap without pixels has an empty box; it gets an empty palette instead of a
    // division by zero.
    if (n)
      palette << qRgb(int(r / n), int(g / n), int(bl / n));
  }
  return palette;
}

// Nearest palette entry, remembered per colour taken to 6 bits a channel.
class NearestColour {
 public:
  // Holds a reference to the palette, so the palette must outlive this object and stay unchanged,
  // or remembered answers go stale. The cache has 64 * 64 * 64 entries, and -1 marks a colour not
  // yet looked up.
  explicit NearestColour(const QVector<QRgb>& palette) : palette_(palette), cache_(1 << 18, -1) {}
  int operator()(int r, int g, int b) {
    // Colours that share their top six bits share an answer: reds of 100 and 103 both give 25. The
    // first one looked up decides for the rest, so results can depend slightly on pixel order.
    const int key = ((r >> 2) << 12) | ((g >> 2) << 6) | (b >> 2);
    int& hit = cache_[key];
    if (hit >= 0)
      return hit;
    int best = 0, bestDistance = INT_MAX;
    for (int i = 0; i < palette_.size(); ++i) {
      const int dr = qRed(palette_[i]) - r, dg = qGreen(palette_[i]) - g, db = qBlue(palette_[i]) - b;
      // Green differences weigh most and blue least. The largest sum, 9 * 255 * 255 = 585225, fits
      // an int easily.
      const int d = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
      if (d < bestDistance)
        best = i, bestDistance = d;
    }
    return hit = best;
  }

 private:
  const QVector<QRgb>& palette_;
  std::vector<int> cache_;
};

// An error-diffusion filter: weights for the pixels after the current one
// in its row and in the rows below, and their divisor.
struct Filter {
  // Equals the sum of the weights in every filter that has any, so the whole error is passed on
  // except at the picture's edges.
  int divisor;
  std::vector<std::array<int, 3>> taps;  // dx, dy, weight
};

// The mode's number is the index, so the table must keep the order of TDitherMode. The first entry
// has no taps and gives plain nearest colours; its divisor of 1 keeps the division valid. No tap
// reaches further than three pixels sideways or three rows down, which the buffer in ReduceColors
// relies on.
const Filter& filterOf(TDitherMode mode) {
  static const Filter filters[] = {
      {1, {}},
      {16, {{1, 0, 7}, {-1, 1, 3}, {0, 1, 5}, {1, 1, 1}}},
      {42,
       {{1, 0, 8},
        {2, 0, 4},
        {-2, 1, 2},
        {-1, 1, 4},
        {0, 1, 8},
        {1, 1, 4},
        {2, 1, 2},
        {-2, 2, 1},
        {-1, 2, 2},
        {0, 2, 4},
        {1, 2, 2},
        {2, 2, 1}}},
      {32,
       {{1, 0, 5},
        {2, 0, 3},
        {-2, 1, 2},
        {-1, 1, 4},
        {0, 1, 5},
        {1, 1, 4},
        {2, 1, 2},
        {-1, 2, 2},
        {0, 2, 3},
        {1, 2, 2}}},
      {48,
       {{1, 0, 7},
        {2, 0, 5},
        {-2, 1, 3},
        {-1, 1, 5},
        {0, 1, 7},
        {1, 1, 5},
        {2, 1, 3},
        {-2, 2, 1},
        {-1, 2, 3},
        {0, 2, 5},
        {1, 2, 3},
        {2, 2, 1}}},
      {200,
       {{2, 0, 32},
        {-3, 1, 12},
        {-1, 1, 26},
        {1, 1, 30},
        {3, 1, 16},
        {-2, 2, 12},
        {0, 2, 26},
        {2, 2, 12},
        {-3, 3, 5},
        {-1, 3, 12},
        {1, 3, 12},
        {3, 3, 5}}},
      {32, {{1, 0, 8}, {2, 0, 4}, {-2, 1, 2}, {-1, 1, 4}, {0, 1, 8}, {1, 1, 4}, {2, 1, 2}}},
  };
  return filters[std::clamp(int(mode), 0, 6)];
}

}  // namespace

QVector<QRgb> ReductionPalette(const TDIBitmap& bitmap, TColorReduction reduction) {
  switch (reduction) {
    case rmBlackWhite: return {qRgb(0, 0, 0), qRgb(255, 255, 255)};
    case rmGrayScale: return greyPalette();
    case rmWindows256: return halftonePalette();
    case rmOptimal16: return optimalPalette(bitmap, 16);
    case rmOptimal256: return optimalPalette(bitmap, 256);
    default: return {};
  }
}

TDIBitmap ReduceColors(const TDIBitmap& bitmap, TColorReduction reduction, TDitherMode dither) {
  // These cases return the bitmap as it is, in its own pixel format and not as 8 bits.
  if (reduction == rmNone || bitmap.Empty())
    return bitmap;
  const QVector<QRgb> palette = ReductionPalette(bitmap, reduction);
  TDIBitmap out(bitmap.Width(), bitmap.Height(), pf8bit, palette);
  NearestColour nearest(palette);
  const Filter& filter = filterOf(dither);
  const int w = bitmap.Width(), margin = 3;
  // Errors carried to the current row and the three below, per channel.
  std::vector<int> errors(size_t(4) * (w + 2 * margin) * 3, 0);
  // Four rows used in rotation: row 5 takes the place of row 1. The margin keeps offsets of up to
  // three pixels on either side inside the buffer.
  auto at = [&](int row, int x) { return &errors[((size_t(row & 3) * (w + 2 * margin)) + x + margin) * 3]; };
  for (int y = 0; y < bitmap.Height(); ++y) {
    uchar* d = out.ScanLine(y);
    for (int x = 0; x < w; ++x) {
      const QRgb c = bitmap.Pixel(x, y);
      int* e = at(y, x);
      // The stored sums are not yet divided, so small shares add up before rounding: an error of
      // 10 with weight 7 of 16 is kept as 70 and gives 4 here.
      const int r = std::clamp(qRed(c) + e[0] / filter.divisor, 0, 255);
      const int g = std::clamp(qGreen(c) + e[1] / filter.divisor, 0, 255);
      const int b = std::clamp(qBlue(c) + e[2] / filter.divisor, 0, 255);
      // Must be cleared once read, because this slot next collects the errors for the row four
      // further down.
      e[0] = e[1] = e[2] = 0;
      const int i = nearest(r, g, b);
      d[x] = uchar(i);
      // Measured from the corrected and clamped colour, so whatever the clamp cut off is not
      // carried further.
      const int er = r - qRed(palette[i]), eg = g - qGreen(palette[i]), eb = b - qBlue(palette[i]);
      for (const auto& [dx, dy, weight] : filter.taps) {
        // Shares that would fall outside the picture are dropped, not given to other neighbours.
        if (x + dx < 0 || x + dx >= w || y + dy >= bitmap.Height())
          continue;
        int* t = at(y + dy, x + dx);
        t[0] += er * weight;
        t[1] += eg * weight;
        t[2] += eb * weight;
      }
    }
  }
  return out;
}
