/*
 * Finds a form kind's caption by binary search in a compiled-in table, which must stay sorted by
 * number.
 */
#include "client/FormKindCaptions.h"

#include <algorithm>
#include <iterator>

namespace {

struct KindCaption {
  int Number;
  const char16_t* Screen;
  const char16_t* Print;  // empty: the screen's
};

// In number order.
constexpr KindCaption kCaptions[] = {
#include "client/FormKindCaptions.inc"
};

}  // namespace

QString GetFormKindCaption(int number, bool isPrint) {
  const auto* end = std::end(kCaptions);
  const auto* it =
      std::lower_bound(std::begin(kCaptions), end, number, [](const KindCaption& c, int n) { return c.Number < n; });
  if (it == end || it->Number != number)
    return QString();
  // Print is read through its pointer, so a row without a print caption needs an empty string
  // there, not null.
  const char16_t* text = isPrint && *it->Print ? it->Print : it->Screen;
  return QString::fromUtf16(text);
}
