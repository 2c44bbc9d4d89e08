// Statement XML files: the lines of the statement-lines screen or of the
// voucher lines under reconciliation written as one `_XTrans` element a
// line under the root `_VQXML` (the common file header, then `Desc` and
// `Note`), read back into a new statement and scanned for their date
// range. Numbers, dates (day numbers) and amounts (four decimals) are
// written and read with "." whatever the user's format settings, so that a
// file reads back on any installation; a file whose amounts were written
// in the format settings of the writer still reads.
//
//   ExportLines<TExtTransXMLExporter>(*lines, params);   // asks for the file
//   ImportXMLStatement(*lines, batchKey, from, to, file, reverse, batchNum);
#pragma once

#include "platform/rtl/Currency.h"
#include "platform/rtl/DateTime.h"
#include "treasury/reconciliation/ui/ExtTransToEARDlg.h"

#include <QString>
#include <functional>
#include <memory>

class TDataSet;
class TDOMDocument;
class TDOMNode;
class TExtTransesCDSFrame;
class TField;
class TMasterCDSFrame;
class TReconParams;
class TReconTransesCDSFrame;

extern const char* const SReconXMLNoLines;
extern const char* const SReconXMLCancelQuestion;
extern const char* const SReconXMLSaveError;
extern const char* const SReconXMLBadFile;
extern const char* const SReconXMLNoTranses;
extern const char* const SReconXMLLineError;

// The attribute texts of the files, in the C locale.
QString ReconXMLDateText(TDateTime d);
QString ReconXMLMoneyText(Currency c);
// A missing or unreadable attribute reads as 0.
TDateTime ReconXMLDate(const TDOMNode& element, const QString& name);
Currency ReconXMLMoney(const TDOMNode& element, const QString& name);

// The attribute writers: a text when the field exists and is not empty,
// an integer when non-zero, a date when not empty, an amount when
// non-zero; true when written.
bool WriteReconXMLText(const TDOMNode& element, const QString& name, TField* field);
bool WriteReconXMLInt(const TDOMNode& element, const QString& name, TField* field);
bool WriteReconXMLDate(const TDOMNode& element, const QString& name, TField* field);
bool WriteReconXMLMoney(const TDOMNode& element, const QString& name, TField* field);

class TBaseReconXMLExporter {
 public:
  TBaseReconXMLExporter(TMasterCDSFrame& frame, const TReconParams& params);
  virtual ~TBaseReconXMLExporter();
  TBaseReconXMLExporter(const TBaseReconXMLExporter&) = delete;
  TBaseReconXMLExporter& operator=(const TBaseReconXMLExporter&) = delete;

  // The save flow: the document of the rows, then the file name asked
  // until the file is written or the user gives up; false when nothing
  // was saved.
  bool Save();
  // The document of the rows alone (the flow before the file name).
  void Build();
  TDOMDocument& Document() const { return *doc_; }

  // The file-name question (the XML save dialog with its preview); tests
  // put their own answer in its place (none: the dialog again).
  using TChooseFile = std::function<bool(QString& fileName)>;
  static void SetFileChooser(TChooseFile choose);

 protected:
  virtual void PrepareFields() {}
  virtual void WriteRootAttributes(const TDOMNode& root);
  virtual void WriteLine(const TDOMNode& root) = 0;
  virtual TDataSet* LinesDataSet();
  TField* optionalField(const char* name);

  TMasterCDSFrame& frame_;
  const TReconParams& params_;
  std::unique_ptr<TDOMDocument> doc_;
  int rowCount_ = 0;
  int rowNum_ = 0;  // the running row number, 1 for the first row written
};

// Statement XML from the voucher lines under reconciliation.
class TReconTransXMLExporter : public TBaseReconXMLExporter {
 public:
  TReconTransXMLExporter(TReconTransesCDSFrame& frame, const TReconParams& params);

 protected:
  void PrepareFields() override;
  void WriteRootAttributes(const TDOMNode& root) override;
  void WriteLine(const TDOMNode& root) override;

 private:
  int numKind_ = 0;
  TField *artDate_ = nullptr, *refDate_ = nullptr, *desc_ = nullptr, *otherDesc_ = nullptr;
};

// Statement XML from the statement lines.
class TExtTransXMLExporter : public TBaseReconXMLExporter {
 public:
  TExtTransXMLExporter(TExtTransesCDSFrame& frame, const TReconParams& params);

 protected:
  void PrepareFields() override;
  void WriteRootAttributes(const TDOMNode& root) override;
  void WriteLine(const TDOMNode& root) override;

 private:
  TField *desc_ = nullptr, *otherDesc_ = nullptr;
};

// An incoming-voucher file of the statement lines: one `_FTrans` line of
// the voucher a statement line that passes the appearance, on the
// reconciled account (and detail), in the reconciled currency.
class TExtTransEARExporter : public TBaseReconXMLExporter {
 public:
  TExtTransEARExporter(TExtTransesCDSFrame& frame, const TReconParams& params, const TExtTransToEAROptions& options);

 protected:
  void PrepareFields() override;
  void WriteRootAttributes(const TDOMNode& root) override;
  void WriteLine(const TDOMNode& root) override;

 private:
  TExtTransToEAROptions options_;
  TField *desc_ = nullptr, *otherDesc_ = nullptr;
};

// The incoming-voucher file of the statement lines after its dialog;
// false when cancelled or nothing was saved.
bool ExportEAR(TExtTransesCDSFrame& frame, const TReconParams& params);
// The dialog's question in tests (none: the dialog).
using TEAROptionsQuestion = std::function<bool(bool hasDetail, bool otherCurr, TExtTransToEAROptions& o)>;
void SetEAROptionsQuestion(TEAROptionsQuestion ask);

// Creates the exporter on the frame and runs its save flow.
template <class Exporter, class Frame>
bool ExportLines(Frame& frame, const TReconParams& params) {
  Exporter e(frame, params);
  return e.Save();
}

// Reads the file's lines dated from start to end (inclusive) into the
// statement as new rows of the screen, each stored at once; a line that
// fails asks whether to go on. The number of rows stored.
int ImportXMLStatement(TExtTransesCDSFrame& frame, int batchKey, TDateTime start, TDateTime end,
                       const QString& fileName, bool reverse, int batchNum);
// The first and last line dates of the file (0 without dated lines).
void ScanXMLDateRange(TDateTime& first, TDateTime& last, const QString& fileName);
