// The display format of a print component's value (the same ten settings
// the designable controls store) and the small texts the print pages share:
// the caption of a column-set aggregate and the drawing of the pen- and
// brush-style combo items.
//
// A format may know the text control that owns it; every changed setting
// asks that control to compose its text again. A format held by a cell, a
// memo variable or a field-grid row has no such control.
#pragma once

#include "controls/ZfdLabel.h"
#include "platform/ui/Graphics.h"

#include <functional>

struct TOrvaFormatSettings;
class QRect;
class QWidget;

class TZpdFormatDef : public TPersistent {
  VIVUR_CLASS(TZpdFormatDef)
 public:
  TZpdFormatDef() = default;
  explicit TZpdFormatDef(std::function<void()> onChange) : OnChange(std::move(onChange)) {}

  TZfdTextFormat& Format() { return format_; }
  const TZfdTextFormat& Format() const { return format_; }
  void Assign(const TPersistent* source) override;
  bool operator==(const TZpdFormatDef& o) const;

  // The formatter's settings. With `plain` (an exporter asking for plain
  // values) the text carries no direction mark, Latin digits, no currency
  // sign, no thousands separator and a minus sign in place of parentheses.
  TOrvaFormatSettings Settings(bool rightToLeft, const QString& xmlData, bool plain) const;

  // Called by the stored setters.
  void UpdateText() {
    if (OnChange) OnChange();
  }
  std::function<void()> OnChange;

 private:
  TZfdTextFormat format_;
};

// The caption that prefixes a field's caption for a column-set aggregate
// (TZpdMDAggOp as an integer); empty for anything else.
QString ZpdAggOpCaption(int aggOp);

// An item of a pen-style or brush-style combo box, in the combo's window
// and window-text colours; the canvas's pen and brush are left as they were.
void DrawPenStyleComboItem(QWidget* combo, TCanvas& canvas, TPenStyle style, const QRect& rect);
void DrawBrushStyleComboItem(QWidget* combo, TCanvas& canvas, TBrushStyle style, const QRect& rect);
