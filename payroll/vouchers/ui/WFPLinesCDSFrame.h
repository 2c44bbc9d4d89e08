// The lines of one voucher pattern under its code and name, in their
// order, each change applied at once; the pick lists of the program's
// variables read with every read; the checks before a line is saved and
// the texts of the content columns. TWFPLinesCDSFrame for the salary
// patterns, TWTRFPLinesCDSFrame for the event patterns, each with the
// dialog of one line.
//
//   TWFPLinesCDSFrame::ShowLines(fpKey, fpKind, false);   // facility 1043
//   TWTRFPLinesCDSFrame::ShowLines(trfpKey, false);        // facility 1000
#pragma once

#include "payroll/vouchers/ui/WFinPatsCDSFrame.h"

class TField;

class TWFinPatLinesFrame : public TReportCDSFrame {
  VIVUR_CLASS(TWFinPatLinesFrame)
 public:
  TWFinPatLinesFrame(const TWFinPatFamily& family, int finPatKey);
  QStringList DfmResources() const override;
  void AfterConstruction() override;

  const TWFinPatFamily& Family;
  const int FinPatKey;
  TPanel* pnl_Header = nullptr;
  TZfdDBGrid* dbg_Lines = nullptr;
  TToolButton *btn_DetMoveUp = nullptr, *btn_DetMoveDown = nullptr;
  TWFinPatLineDlgBase* DlgFrame = nullptr;

  TOrvaCDS* LinesCDS() { return GetDetCDS(); }
  int FinPatCode();
  // The current line one place up or down: the two lines exchange their
  // order numbers, each saved at once; nothing at the ends, while a line is
  // edited or on a read-only screen.
  void MoveLine(bool up);
  // The program's variables read again into the three pick lists.
  void ReadVariables();
  // The check before a line is saved (raises with the message).
  virtual void ValidateLine(TDataSet* lines) = 0;

  // ---- overrides ----
  void ApplyParams() override;
  TReportDlg* CreateReportDlg() override { return nullptr; }
  bool PrepareReport(bool askParams) override;
  void RefreshData(bool closeOnFail) override;
  void DoCreate() override;
  void UpdateOnIdle() override;
  void FrameKeyDown(quint16& key, TShiftState shift) override;
  TPrnTemplate* CreatePrnTemplate() override;
  TZpdPrintDlg* CreatePrnDlg() override;

  // ---- handlers ----
  void btn_DetMoveUpClick(TObject*) { MoveLine(true); }
  void btn_DetMoveDownClick(TObject*) { MoveLine(false); }
  void btn_DetEditByDlgClick(TObject* Sender);
  void LinesAfterInsert(TDataSet* DataSet);

 protected:
  // Once the lines are open (the salary patterns of kind 0 show 3 and 5
  // as 4).
  virtual void LinesOpened() {}
  // The changes a line's columns bring while it is edited.
  virtual void LineFieldChanged(TField* field) = 0;
  // The columns a new line sets beyond those both families have.
  virtual void InitNewLine(TDataSet* lines) = 0;
  // The caption of a content kind for the content description column.
  virtual QString ContentText(TDataSet* lines, const char* purpose) = 0;
  // While lines change without their checks (a move, the kind-0 reading).
  int movingLines_ = 0;

 private:
  void bindLineEvents();
};

class TWFPLinesCDSFrame : public TWFinPatLinesFrame {
  VIVUR_CLASS(TWFPLinesCDSFrame)
 public:
  TWFPLinesCDSFrame(int finPatKey, int finPatKind);
  const int FinPatKind;

  // The lines (facility 1043) captioned with the pattern's code; an open
  // screen of the same pattern comes forward unless floating is asked.
  static TWFPLinesCDSFrame* ShowLines(int finPatKey, int finPatKind, bool floating);

  void ValidateLine(TDataSet* lines) override;

 protected:
  bool PrepareReport(bool askParams) override;
  void LinesOpened() override;
  void LineFieldChanged(TField* field) override;
  void InitNewLine(TDataSet* lines) override;
  QString ContentText(TDataSet* lines, const char* purpose) override;
};

class TWTRFPLinesCDSFrame : public TWFinPatLinesFrame {
  VIVUR_CLASS(TWTRFPLinesCDSFrame)
 public:
  explicit TWTRFPLinesCDSFrame(int finPatKey);

  static TWTRFPLinesCDSFrame* ShowLines(int finPatKey, bool floating);

  void ValidateLine(TDataSet* lines) override;

 protected:
  void LineFieldChanged(TField* field) override;
  void InitNewLine(TDataSet* lines) override;
  QString ContentText(TDataSet* lines, const char* purpose) override;
};

// The dialog of one line (form setting 852 or 854).
class TWFinPatLineDlgBase : public TDetDlgFrame {
  VIVUR_CLASS(TWFinPatLineDlgBase)
 public:
  // ownsLines: the dialog frees the lines with itself (the designer's).
  TWFinPatLineDlgBase(TWFinPatLinesFrame* lines, bool ownsLines);
  ~TWFinPatLineDlgBase() override;
  QStringList DfmResources() const override;
  void DoCreate() override;
  const TWFinPatFamily& Family;

 private:
  TWFinPatLinesFrame* ownedLines_ = nullptr;
};

class TWFPLineDlgFrame : public TWFinPatLineDlgBase {
  VIVUR_CLASS(TWFPLineDlgFrame)
 public:
  explicit TWFPLineDlgFrame(TWFinPatLinesFrame* lines, bool ownsLines = false)
      : TWFinPatLineDlgBase(lines, ownsLines) {}
  static TWFPLineDlgFrame* CreateForDefinitions();
};

class TWTRFPLineDlgFrame : public TWFinPatLineDlgBase {
  VIVUR_CLASS(TWTRFPLineDlgFrame)
 public:
  explicit TWTRFPLineDlgFrame(TWFinPatLinesFrame* lines, bool ownsLines = false)
      : TWFinPatLineDlgBase(lines, ownsLines) {}
  static TWTRFPLineDlgFrame* CreateForDefinitions();
};

// A line's caption of a payroll field of the group the column names
// ("(number) name"), empty for none or a deleted field.
QString WFinPatFieldCaption(TDataSet* lines, const QString& keyColumn);
