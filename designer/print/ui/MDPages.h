// The column-set editor's pages for a column, a row and the vertical
// separator lines. Each copies the part into its controls and writes it
// back only when the editor is accepted.
#pragma once

#include "designer/forms/ui/CompEdit.h"

#include <memory>

class TCheckBox;
class TComboBox;
class TFontDialog;
class TGroupBox;
class TLabel;
class TOrvaColorBox;
class TPanel;
class TRadioButton;
class TRadioGroup;
class TSpeedButton;
class TZfdNumEdit;
class TZpdRow;

// Serves both as the label of the group-field combo and, read back from that label, as the field
// name in the error for a missing choice.
inline constexpr char SMDGroupField[] = "گروهبندي بر اساس";

// Seven pen styles drawn as samples, the index stored as the style.
void FillPenStyleCombo(TComboBox* combo);

// Page for a TZpdCol: sizes in millimetres and three layout flags. It keeps no state besides its
// controls.
class TmdceColLayoutFrame : public TceFrame {
  VIVUR_CLASS(TmdceColLayoutFrame)
 public:
  TmdceColLayoutFrame(TComponent* owner, TCompEditDlg* editor);
  TZfdNumEdit *edt_Width = nullptr, *edt_RightMargin = nullptr, *edt_LeftMargin = nullptr;
  TCheckBox *cb_Expandable = nullptr, *cb_LineBreak = nullptr, *cb_GroupIndent = nullptr;
  void LoadFromComponent(TDOMDocument* document, TPersistent* component) override;
  void SaveToComponent(TDOMDocument* document, TPersistent* component) override;
};

// Page for a TZpdRow's layout. Which panels show depends on the band type, and the break and
// new-page controls are disabled for a header that is the model's first row.
class TmdceRowLayoutFrame : public TceFrame {
  VIVUR_CLASS(TmdceRowLayoutFrame)
 public:
  TmdceRowLayoutFrame(TComponent* owner, TCompEditDlg* editor);
  // Each optional group of controls has a panel of its own, so that it can be hidden as a unit by
  // band type.
  TPanel *pnl_Group = nullptr, *pnl_Size = nullptr, *pnl_Reprint = nullptr, *pnl_ColNoWrap = nullptr,
         *pnl_ResetOrderNum = nullptr, *pnl_ForceNew = nullptr, *pnl_Break = nullptr, *pnl_PrintIfEmpty = nullptr;
  TLabel* lbl_FieldName = nullptr;
  TComboBox* cb_FieldName = nullptr;
  TCheckBox *cb_Descending = nullptr, *cb_ReprintOnNewPage = nullptr, *cb_ColNoWrap = nullptr,
            *cb_ResetOrderNum = nullptr, *cb_ResetPageNum = nullptr, *cb_NotPrintIfEmpty = nullptr;
  TZfdNumEdit *edt_GrpIndentVal = nullptr, *edt_Height = nullptr, *edt_TopMargin = nullptr, *edt_BottomMargin = nullptr;
  TRadioGroup* rg_ForceNew = nullptr;
  TGroupBox* gb_Break = nullptr;
  TRadioButton *rb_NoBreak = nullptr, *rb_PageBreak = nullptr, *rb_ColumnBreak = nullptr;
  void LoadFromComponent(TDOMDocument* document, TPersistent* component) override;
  void SaveToComponent(TDOMDocument* document, TPersistent* component) override;

 private:
  // The row last loaded, not owned. SaveToComponent compares its argument with it and does nothing
  // on a mismatch.
  TZpdRow* row_ = nullptr;
};

// Page for a TZpdRow's look: whether it prints, colour, font and frame. Edits gather in the
// controls and in FFont, and the sample panel shows them before they are saved.
class TmdceRowVisualFrame : public TceFrame {
  VIVUR_CLASS(TmdceRowVisualFrame)
 public:
  TmdceRowVisualFrame(TComponent* owner, TCompEditDlg* editor);
  ~TmdceRowVisualFrame() override;
  TCheckBox *cb_NotEnabled = nullptr, *cb_ParentFont = nullptr;
  TPanel* pnl_Sample = nullptr;
  TOrvaColorBox *clb_Color = nullptr, *clb_FrameColor = nullptr;
  TButton* btn_Font = nullptr;
  // One toggle per side of the frame; together they form the edge bit set written on save.
  TSpeedButton *btn_FrameTop = nullptr, *btn_FrameBottom = nullptr, *btn_FrameLeft = nullptr, *btn_FrameRight = nullptr;
  TZfdNumEdit* edt_FrameWidth = nullptr;
  TComboBox* cb_FramePenStyle = nullptr;
  TFontDialog* dlg_Font = nullptr;
  // The model's default font and the font being edited.
  std::unique_ptr<TFont> FDefaultFont, FFont;
  void LoadFromComponent(TDOMDocument* document, TPersistent* component) override;
  void SaveToComponent(TDOMDocument* document, TPersistent* component) override;
  void btn_FontClick(TObject* sender);
  // Must be called after each change to the colour, the parent-font box or FFont, as the sample
  // does not follow them by itself.
  void ShowSample();
};

// Page for the TZpdMDVLine part, the vertical lines between cells. The line's width is edited
// through the tenths helpers, like the row frame's width.
class TmdceVLineFrame : public TceFrame {
  VIVUR_CLASS(TmdceVLineFrame)
 public:
  TmdceVLineFrame(TComponent* owner, TCompEditDlg* editor);
  TCheckBox* cb_VLineExists = nullptr;
  TZfdNumEdit* edt_VLineWidth = nullptr;
  // Filled by FillPenStyleCombo; the selected index is the pen style itself.
  TComboBox* cb_VLineStyle = nullptr;
  TOrvaColorBox* clb_VLineColor = nullptr;
  void LoadFromComponent(TDOMDocument* document, TPersistent* component) override;
  void SaveToComponent(TDOMDocument* document, TPersistent* component) override;
};

// Registers the column-set editor's pages (once).
void RegisterMDCeFrames();
