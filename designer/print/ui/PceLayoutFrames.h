// The print designer's layout pages: a control's place and size (measured
// from the right edge in a right-to-left design), automatic placement,
// inner margins, stretching and direction; a band's height, breaks and
// child band; the report's paper, margins, columns and direction.
// Measures show in millimetres with one decimal.
#pragma once

#include "designer/forms/ui/CompEdit.h"

#include <memory>

class TBRCustomBand;
class TBRPrintable;
class TButton;
class TCheckBox;
class TComboBox;
class TGroupBox;
class TLabel;
class TPanel;
class TRadioGroup;
class TUpDown;
class TZfdDrawBox;
class TZfdNumEdit;

inline constexpr char SPceLeftFromRight[] = "نقطه شروع از راست";
inline constexpr char SPceLeftFromLeft[] = "نقطه شروع از چپ";
inline constexpr char SPceChildInherited[] =
    "قطعه افقي متصل (فرزند) در اين گزارش تعريف نشده است (به ارث رسيده است) وقابل حذف نيست.";
inline constexpr char SPceChildDrop[] = "حذف قطعه افقي متصل (فرزند) را تاييد ميكنيد؟";
inline constexpr char SPceChildDescPrefix[] = "فرزند - ";
inline constexpr char SPceColumnsRange[] = "تعداد قطعات عمودي بايد بين %1 و %2 باشد.";

class TpceLayoutFrame : public TceFrame {
  VIVUR_CLASS(TpceLayoutFrame)
 public:
  TpceLayoutFrame(TComponent* owner, TCompEditDlg* editor);
  ~TpceLayoutFrame() override;

  TGroupBox *gb_Place = nullptr, *gb_Margins = nullptr;
  TComboBox *cb_Align = nullptr, *cb_Alignment = nullptr, *cb_BiDiMode = nullptr;
  TLabel *lbl_Left = nullptr, *lbl_Alignment = nullptr, *lbl_BiDiMode = nullptr, *lbl_CaptionColWidth = nullptr;
  TZfdNumEdit *edt_Width = nullptr, *edt_Height = nullptr, *edt_Top = nullptr, *edt_Left = nullptr,
              *edt_LeftMargin = nullptr, *edt_RightMargin = nullptr, *edt_TopMargin = nullptr,
              *edt_BottomMargin = nullptr, *edt_CaptionColWidth = nullptr;
  TCheckBox* cb_AutoStretch = nullptr;
  TButton* btn_Draw = nullptr;
  // The page's copy of a draw box's drawing.
  TZfdDrawBox* DrawBox = nullptr;

  void LoadFromComponent(TDOMDocument* document, TPersistent* component) override;
  void SaveToComponent(TDOMDocument* document, TPersistent* component) override;

  // The width the left edge is measured against when it is measured from
  // the right; none (< 0) otherwise.
  static double RightMeasureWidth(const TBRPrintable* control);

  void btn_DrawClick(TObject* sender);
  void cb_AlignChange(TObject* sender);
  // The table-drawing editor's run on the page's copy (tests set their own).
  std::function<bool(TZfdDrawBox* box)> RunDrawEditor;

 private:
  double parentWidth_ = -1;
};

class TpceBandLayoutFrame : public TceFrame {
  VIVUR_CLASS(TpceBandLayoutFrame)
 public:
  TpceBandLayoutFrame(TComponent* owner, TCompEditDlg* editor);

  TZfdNumEdit* edt_Height = nullptr;
  TRadioGroup *rg_ForceNew = nullptr, *rg_Break = nullptr;
  TCheckBox *cb_ResetPageNum = nullptr, *cb_HasChild = nullptr, *cb_NotIfEmpty = nullptr;

  void LoadFromComponent(TDOMDocument* document, TPersistent* component) override;
  void SaveToComponent(TDOMDocument* document, TPersistent* component) override;
  void rb_BreakClick(TObject* sender) {}
};

class TpceReportLayoutFrame : public TceFrame {
  VIVUR_CLASS(TpceReportLayoutFrame)
 public:
  TpceReportLayoutFrame(TComponent* owner, TCompEditDlg* editor);

  TComboBox *cb_PaperSize = nullptr, *cb_BiDiMode = nullptr;
  TCheckBox* cb_Landscape = nullptr;
  TZfdNumEdit *edt_PaperWidth = nullptr, *edt_PaperLength = nullptr, *edt_TopMargin = nullptr,
              *edt_BottomMargin = nullptr, *edt_LeftMargin = nullptr, *edt_RightMargin = nullptr,
              *edt_Columns = nullptr, *edt_ColumnSpace = nullptr;
  TUpDown* ud_Columns = nullptr;

  void LoadFromComponent(TDOMDocument* document, TPersistent* component) override;
  void SaveToComponent(TDOMDocument* document, TPersistent* component) override;
  void cb_PaperSizeChange(TObject* sender);
  // The 28 paper items: the printer's default, the engine's sizes, a
  // size of the user's own.
  virtual void FillPaperSizes();
};
