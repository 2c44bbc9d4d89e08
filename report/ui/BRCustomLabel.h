// Text that a report prints line by line: the layout of a text in lines
// (wrapping at spaces, hyphens and paragraph breaks), the print of those
// lines inside the control's frame and cell margins, growth of the band
// while lines do not fit (AutoStretch) and continuation from the first line
// not yet printed on the next part of the band. TBRLabel prints its
// Caption; the data, expression and memo controls only change the source.
//
// Layout works in screen pixels at the control's zoom, measured by the
// report (TextWidth), so design and print break lines at the same places;
// the print itself is in native units (tenths of a millimetre).
#pragma once

#include "platform/ui/Event.h"
#include "report/ui/BRPrintable.h"

#include <QStringList>
#include <functional>

// Lays one text out for a width: each paragraph (CR, LF or CR LF) starts a
// line; words end after a space, a hyphen or CR and never start a line
// unless they have to. With wordWrap a word wider than the line goes on
// across the following lines, broken between grapheme clusters, so nothing
// is lost; without it a paragraph ends at the first word that does not fit
// (a word wider than the line is cut to what fits). With autoSize every
// paragraph is one line as it stands.
QStringList BRFormatText(const QString& text, int availableWidth, const std::function<int(const QString&)>& measure,
                         bool wordWrap, bool autoSize);

// The print line height (native units) of a font size in points, or the
// user's spacing when wrapping with a spacing of its own.
double BRPrintLineHeight(int fontSize, bool wordWrap, bool userLineSpacing, int lineSpacing);

class TBRCustomLabel;
using TBRLabelOnPrintEvent = Event<void(TObject* sender, QString& Value)>;

class TBRCustomLabel : public TBRPrintable {
  VIVUR_CLASS(TBRCustomLabel)
 public:
  explicit TBRCustomLabel(TComponent* owner);

  bool AutoStretch() const { return autoStretch_; }
  void SetAutoStretch(bool v);
  bool WordWrap() const { return wordWrap_; }
  void SetWordWrap(bool v);
  bool LabelAutoSize() const { return autoSize_; }
  virtual void SetLabelAutoSize(bool v) { autoSize_ = v; }
  bool ZpdUserLineSpacing() const { return userLineSpacing_; }
  void SetZpdUserLineSpacing(bool v) { userLineSpacing_ = v; }
  int ZpdLineSpacing() const { return lineSpacing_; }
  void SetZpdLineSpacing(int v) { lineSpacing_ = v; }
  TBRLabelOnPrintEvent OnPrint;

  // The text laid out and printed (the Caption for a label).
  QString PrintText() const { return printText_; }
  void SetPrintText(const QString& v) { printText_ = v; }
  // The source of controls that print lines rather than a caption.
  QStringList Lines;
  const QStringList& FormattedLines() const { return formatted_; }
  // The point size read from a stored template (0 when none was read).
  int StoredFontSize() const { return storedFontSize_; }

  virtual bool UsesCaptionText() const { return true; }
  virtual void FormatLines();
  // Receives the effective alignment after the right-to-left flip.
  virtual void AdjustAlignment(TAlignment& alignment) const {}
  TAlignment EffectiveAlignment() const;
  double PrintLineHeight() const;
  // Screen pixels left for text: width less cell margins and framed sides.
  int AvailableWidth() const;
  int MeasureText(const QString& text) const;

  void Prepare() override;
  void Print(int offsetX, int offsetY) override;
  void PrintToHeight(double extra) override;
  void DefineProperties(TFiler& filer) override;
  void Loaded() override;
  void SetParent(TWinControl* parent) override;

 protected:
  void TextChanged() override;
  void SetNameImpl(const QString& name) override;
  void paintEvent(QPaintEvent* e) override;
  // Lays out and prints in the area (native units); the label print.
  void PrintLines(double x, double y, double width, double height, double lineHeight, bool autoStretch);
  // The text given to the system's exporter for this control.
  virtual QString ExportedText() const;

 private:
  void fillStrip(double x, double top, double width, double bottom);
  void drawFrame(double extra);
  bool autoStretch_ = false;
  bool wordWrap_ = true;
  bool autoSize_ = false;
  bool userLineSpacing_ = false;
  int lineSpacing_ = 0;
  bool updatingBounds_ = false;
  QString printText_;
  QStringList formatted_;
  int nextLine_ = 0;
  int storedFontSize_ = 0;
  // The print rectangles of the last print: as given, and inside the frame.
  double outer_[4] = {0, 0, 0, 0};
  double inner_[4] = {0, 0, 0, 0};
  double grown_ = 0;
};

class TBRLabel : public TBRCustomLabel {
  VIVUR_CLASS(TBRLabel)
 public:
  explicit TBRLabel(TComponent* owner) : TBRCustomLabel(owner) {}
};
