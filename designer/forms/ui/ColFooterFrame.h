// The footer page of a grid column: what its footer cell shows (an
// aggregate of the column, or a content of its own edited in a nested
// editor), an optional second content, a fixed caption, direction,
// alignment, border, font and colour. The two contents are edited on
// working copies that reach the cell only when the page is saved.
#pragma once

#include "designer/forms/ui/CompEdit.h"

#include <memory>

class TButton;
class TCheckBox;
class TComboBox;
class TEdit;
class TFontDialog;
class TGroupBox;
class TLabel;
class TOrvaColorBox;
class TPanel;
class TZfdAuxContent;

class TceColFooterFrame : public TceFrame {
  VIVUR_CLASS(TceColFooterFrame)
 public:
  TceColFooterFrame(TComponent* owner, TCompEditDlg* editor);
  ~TceColFooterFrame() override;

  // The item of cb_AggOp that stands for a content of the cell's own.
  static constexpr int FreeContentItem = 6;

  std::unique_ptr<TFont> FDefaultFont, FChosenFont;
  TColor FDefaultColor = 0, FChosenColor = 0;
  std::unique_ptr<TZfdAuxContent> FFreeContent, FAuxContent;

  TLabel *lbl_AggOp = nullptr, *lbl_FixCap = nullptr, *lbl_BiDiMode = nullptr, *lbl_Alignment = nullptr,
         *lbl_Layout = nullptr, *lbl_Style = nullptr;
  TComboBox *cb_AggOp = nullptr, *cb_BiDiMode = nullptr, *cb_Alignment = nullptr, *cb_Layout = nullptr,
            *cb_Style = nullptr;
  TButton *btn_FreeContent = nullptr, *btn_AuxContent = nullptr, *btn_Font = nullptr;
  TCheckBox *cb_HasAuxContent = nullptr, *cb_NonVisible = nullptr, *cb_WordWrap = nullptr, *cb_ParentFont = nullptr,
            *cb_ParentColor = nullptr;
  TEdit* edt_FixCap = nullptr;
  TGroupBox* gb_FontColor = nullptr;
  TPanel* pnl_Sample = nullptr;
  TOrvaColorBox* clb_Color = nullptr;
  TFontDialog* dlg_Font = nullptr;

  void LoadFromComponent(TDOMDocument* document, TPersistent* component) override;
  void SaveToComponent(TDOMDocument* document, TPersistent* component) override;

  // Edits a content in a nested editor holding the content page alone;
  // the editor's modal result (Cancel changes nothing).
  int EditAuxContent(TZfdAuxContent* content);

  void cb_AggOpChange(TObject* sender);
  void cb_HasAuxContentClick(TObject* sender);
  void cb_ParentFontClick(TObject* sender);
  void cb_ParentColorClick(TObject* sender);
  void btn_FontClick(TObject* sender);
  void clb_ColorSelect(TObject* sender);
  void btn_FreeContentClick(TObject* sender);
  void btn_AuxContentClick(TObject* sender);
};
