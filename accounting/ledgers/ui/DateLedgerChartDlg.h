// The chart of a date ledger's period rows: the user picks what to draw
// (each row's own remainder or the remainder up to its end, absolute, debit
// positive or credit positive, or the turnover as a debit and a credit
// series), the dialog proposes the power of ten that keeps the bars below a
// thousand, and OK opens the chart window with one bar per row.
//
//   TDateLedgerChartDlg::ShowChart(rows, floating, rangeText, kindCaption, masterName, caption, parentFrame);
//
// Scale: the factor box shows F; every amount is divided by what the box
// reads back as money (F), so a bar of 1 stands for F as the grids show
// amounts (as stored), and the axis caption names that same divisor.
#pragma once

#include "platform/rtl/Currency.h"
#include "ui/framework/ChartDlgs.h"

#include <array>

class TChildFrame;
class TGroupBox;
class TRadioButton;

// The contents, by the Tag of their buttons.
enum TDateLedgerChartContent : int {
  dccNone = -1,
  dccAbsRem = 0,
  dccDebRem = 1,
  dccCreRem = 2,
  dccAbsRemSum = 3,
  dccDebRemSum = 4,
  dccCreRemSum = 5,
  dccDebCre = 6,
};
inline constexpr int DateLedgerChartContentCount = 7;

class TDateLedgerChartDlg : public TVivURBaseChartDlg {
  VIVUR_CLASS(TDateLedgerChartDlg)
 public:
  using TVivURBaseChartDlg::TVivURBaseChartDlg;
  void AfterConstruction() override;

  TGroupBox* gb_ChartKind = nullptr;
  TRadioButton* rb_AbsRem = nullptr;
  TRadioButton* rb_DebRem = nullptr;
  TRadioButton* rb_CreRem = nullptr;
  TRadioButton* rb_AbsRemSum = nullptr;
  TRadioButton* rb_DebRemSum = nullptr;
  TRadioButton* rb_CreRemSum = nullptr;
  TRadioButton* rb_DebCre = nullptr;

  QString KindCaption;
  QString RangeText;
  QString MasterName;

  // Creates, sets up and shows the dialog modally; true after OK.
  static bool ShowChart(TDataSet* rows, bool floating, const QString& rangeText, const QString& kindCaption,
                        const QString& masterName, const QString& frameCaption, TChildFrame* parentFrame);

  void Setup(TDataSet* rows, bool floating, const QString& rangeText, const QString& kindCaption,
             const QString& masterName, const QString& frameCaption);
  // The buttons a dataset's fields allow.
  void EnableContents();
  int Content() const { return content_; }
  // A new content proposes the factor again.
  void SelectContent(int content);
  // The largest absolute value of a content over the rows (for the
  // turnover, of either series).
  Currency MaxValue(int content);
  // The power of ten that brings that value below MaxChartValue units.
  Currency ProposeFactor(int content);
  // A row's value of a content (the debit for the turnover).
  Currency RowValue(int content) const;
  // What every amount is divided by: the factor box read as money.
  Currency Divisor() const;

  void GetFactorText(QString& text) override;
  void ApplyToChart(TChartData& chart) override;
  void FillChart(TChartData& chart) override;

  void rb_AmntClick(TObject* Sender);

 private:
  std::array<TRadioButton*, DateLedgerChartContentCount> buttons() const;
  Currency netDebit() const;
  Currency runningNetDebit() const;
  int content_ = dccNone;
  TField *fDeb_ = nullptr, *fCre_ = nullptr, *fAmountNeg_ = nullptr, *fAmount_ = nullptr, *fRemDeb_ = nullptr,
         *fRemCre_ = nullptr, *fRemDebPos_ = nullptr, *fRemCrePos_ = nullptr, *fDesc_ = nullptr;
};
