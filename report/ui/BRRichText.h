// Formatted text a report prints: rich text (RTF) laid out by a text
// document in the control's box. A text longer than its box grows the band
// in 5 mm steps (AutoStretch) and goes on, on the next part of the band,
// from the first line not yet printed.
#pragma once

#include "report/ui/BRPrintable.h"

#include <QByteArray>
#include <memory>

class QTextDocument;
class TDataSet;
class TField;
class TRichEdit;

// The growth step of a stretching rich text, native units.
constexpr double kRichTextGrowStep = 50;

class TBRCustomRichText : public TBRPrintable {
  VIVUR_CLASS(TBRCustomRichText)
 public:
  explicit TBRCustomRichText(TComponent* owner);
  ~TBRCustomRichText() override;
  bool AutoStretch() const { return autoStretch_; }
  void SetAutoStretch(bool v) { autoStretch_ = v; }
  QTextDocument* Document() const { return doc_.get(); }
  // The document as RTF and from RTF; text that does not read leaves the
  // document empty (it prints only the frame).
  QByteArray Rtf() const;
  void SetRtf(const QByteArray& rtf);
  void SetPlainText(const QString& text);
  void Print(int offsetX, int offsetY) override;

 protected:
  // The document printed: a parent edit's or the control's own.
  virtual QTextDocument* SourceDocument() const { return doc_.get(); }
  void paintEvent(QPaintEvent* e) override;

 private:
  std::unique_ptr<QTextDocument> doc_;
  bool autoStretch_ = false;
  // The document height already printed (device pixels of the last print).
  double printedTo_ = 0;
};

class TBRRichText : public TBRCustomRichText {
  VIVUR_CLASS(TBRRichText)
 public:
  explicit TBRRichText(TComponent* owner) : TBRCustomRichText(owner) {}
  TRichEdit* ParentRichEdit() const { return parentEdit_; }
  void SetParentRichEdit(TRichEdit* v);
  void DefineProperties(TFiler& filer) override;
  void Notification(TComponent* c, TOperation op) override;

 protected:
  QTextDocument* SourceDocument() const override;

 private:
  TRichEdit* parentEdit_ = nullptr;
};

class TBRDBRichText : public TBRCustomRichText {
  VIVUR_CLASS(TBRDBRichText)
 public:
  explicit TBRDBRichText(TComponent* owner) : TBRCustomRichText(owner) {}
  TDataSet* DataSet() const { return dataSet_; }
  void SetDataSet(TDataSet* v) { dataSet_ = v; }
  QString DataField;
  void Prepare() override;
  void Print(int offsetX, int offsetY) override;
  void Unprepare() override;

 private:
  TDataSet* dataSet_ = nullptr;
  TField* field_ = nullptr;
};
