// The pie chart of one amount column of a balance or breakdown report: one
// slice per row, sized by the column's absolute value and labelled by a
// name column, small slices optionally combined into one. The dialog
// remembers its choices (marks, legend, grouping and the grouped slice's
// caption) for the rest of the run, taken over only on OK.
//
//   TPieChartDlg::ShowChart(rows, floating, caption, title, "acc_Name", "acc_RemCrePositive", period, frame);
//
// Scale: the factor box shows F as an amount (amounts are shown as
// stored), the unit text under the chart names F, a slice is its amount
// over F, and the value limit of the grouping is typed as an amount too;
// the proportions do not depend on F.
#pragma once

#include "platform/rtl/Currency.h"
#include "ui/framework/ChartDlgs.h"

class TComboBox;
class TEdit;
class TChildFrame;
struct TChartSeries;

class TPieChartDlg : public TVivURBaseChartDlg {
  VIVUR_CLASS(TPieChartDlg)
 public:
  using TVivURBaseChartDlg::TVivURBaseChartDlg;
  void AfterConstruction() override;

  TLabel* msg_Marks = nullptr;
  TComboBox* cb_Marks = nullptr;
  TCheckBox* cb_Legend = nullptr;
  TLabel* msg_GroupSlice = nullptr;
  TComboBox* cb_GroupSlice = nullptr;
  TLabel* msg_LessThanValue = nullptr;
  TZfdNumEdit* edt_LessThanValue = nullptr;
  TLabel* msg_LessThanPercent = nullptr;
  TZfdNumEdit* edt_LessThanPercent = nullptr;
  TLabel* msg_Percent = nullptr;
  TLabel* msg_OtherCaption = nullptr;
  TEdit* edt_OtherCaption = nullptr;

  TField* LabelField = nullptr;
  TField* ValueField = nullptr;
  QString PeriodText;

  // Items of cb_Marks and cb_GroupSlice.
  enum : int { mkNamePercent, mkNameValue, mkName, mkPercent, mkValue, mkNone };
  enum : int { gsNone, gsBelowValue, gsBelowPercent };

  // Opens the dialog over the rows; on OK the chart window and the kept
  // choices. False when the user cancelled.
  static bool ShowChart(TDataSet* rows, bool floating, const QString& subTitle, const QString& title,
                        const QString& labelField, const QString& valueField, const QString& periodText,
                        TChildFrame* parentFrame);

  void Setup(TDataSet* rows, bool floating, const QString& subTitle, const QString& title, const QString& labelField,
             const QString& valueField, const QString& periodText);
  // The power of ten f that brings the largest absolute value below 1000
  // (an amount to four decimals, rounded at each tenth); the factor box
  // then shows it.
  Currency CalcDefaultFactor();
  // The slices' mark style of a cb_Marks item.
  static int MarksStyle(int marksItem);

  void ApplyToChart(TChartData& chart) override;
  void FillChart(TChartData& chart) override;

  void cb_GroupSliceChange(TObject* Sender);

 private:
  // The factor as an amount (the box's percent reading).
  Currency factor() const;
};

// The choices kept for the run.
struct TPieChartChoices {
  int Marks = 0;
  bool Legend = false;
  int GroupSlice = 0;
  QString OtherCaption;
};
TPieChartChoices& LastPieChartChoices();
