// What the print component editor pages share: millimetre and tenth
// edits, the type a band prints as, the registration of the pages.
#pragma once

#include "controls/ZfdBaseEdit.h"
#include "platform/rtl/Literal.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Graphics.h"
#include "report/ui/BRCustomBand.h"

#include <QString>
#include <cmath>

namespace pce {

using ::l1;
using ::u8;

template <class T>
bool Is(const TPersistent* c) {
  return c && c->InheritsFrom(T::StaticClassInfo());
}

// Millimetres with one decimal; an empty edit reads 0.
inline double MMOf(const TZfdNumEdit* e) { return e->GetText().trimmed().isEmpty() ? 0.0 : double(e->GetAsFloat()); }
inline void SetMM(TZfdNumEdit* e, double mm) { e->SetAsFloat(std::round(mm * 10.0) / 10.0); }
// A measure kept in whole tenths of a millimetre: shown ÷ 10, stored × 10.
inline int TenthsOf(const TZfdNumEdit* e) { return int(std::lround(MMOf(e) * 10.0)); }
inline void SetTenths(TZfdNumEdit* e, int tenths) { e->SetAsFloat(tenths / 10.0); }
// An edit of millimetres with one decimal.
inline void MakeMMEdit(TZfdNumEdit* e, bool negative = false) {
  e->SetFracCount(1);
  e->SetAllowNegative(negative);
}

// The type a band prints as: a child band counts as the band it belongs
// to, following the chain of parents.
inline TBRBandType EffectiveBandType(const TBRCustomBand* band) {
  for (int guard = 0; band && guard < 64; ++guard) {
    auto* child = dynamic_cast<const TBRChildBand*>(band);
    if (!child || !child->ParentBand())
      return band->BandType();
    band = child->ParentBand();
  }
  return band ? band->BandType() : rbTitle;
}

}  // namespace pce


namespace pce {

// The direction choice: 0 follows the parent, 1 right to left, 2 left to
// right.
inline int BiDiItem(const TControl* c) {
  if (c->ParentBiDiMode())
    return 0;
  return c->BiDiMode() == bdRightToLeft ? 1 : 2;
}
inline void SaveBiDi(TControl* c, int item) {
  if (item <= 0) {
    c->SetParentBiDiMode(true);
    return;
  }
  c->SetBiDiMode(item == 1 ? bdRightToLeft : bdLeftToRight);
}

// The font dialog on `font`; on OK the font takes the choice.
inline bool PickFont(TFontDialog* dialog, TFont* font, QWidget* parent) {
  dialog->Font()->Assign(font);
  if (!dialog->Execute(parent))
    return false;
  font->Assign(dialog->Font());
  return true;
}

}  // namespace pce
