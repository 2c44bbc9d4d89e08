// The component editor's pages of a designed form: its look (name,
// caption, font and colour) and its window layout (place, size, minimum
// size, direction, border) with the preview of the designed screen that
// brings back the place and size the user gave its window.
#pragma once

#include "designer/forms/ui/CompEdit.h"

#include <memory>

class TButton;
class TCheckBox;
class TComboBox;
class TCustomForm;
class TEdit;
class TFont;
class TFontDialog;
class TLabel;
class TOrvaColorBox;
class TPanel;
class TZfdNumEdit;
struct TShowForDesignResult;

inline constexpr char SFormNoName[] = "نام فرم تعيين نشده است.";

class TceFormVisualFrame : public TceFrame {
  VIVUR_CLASS(TceFormVisualFrame)
 public:
  TceFormVisualFrame(TComponent* owner, TCompEditDlg* editor);
  TEdit *edt_Name = nullptr, *edt_Caption = nullptr;
  TPanel* pnl_Sample = nullptr;  // holds the font, its flag and the colour while editing
  TButton* btn_Font = nullptr;
  TFontDialog* dlg_Font = nullptr;
  TCheckBox* cb_ParentFont = nullptr;
  TOrvaColorBox* clb_Color = nullptr;
  void LoadFromComponent(TDOMDocument* document, TPersistent* component) override;
  void SaveToComponent(TDOMDocument* document, TPersistent* component) override;
  void cb_ParentFontClick(TObject* sender);
  void btn_FontClick(TObject* sender);
  void clb_ColorSelect(TObject* sender);
};

class TceFormLayoutFrame : public TceFrame {
  VIVUR_CLASS(TceFormLayoutFrame)
 public:
  TceFormLayoutFrame(TComponent* owner, TCompEditDlg* editor);
  TComboBox *cb_Position = nullptr, *cb_BiDiMode = nullptr;
  TLabel *lbl_Width = nullptr, *lbl_Height = nullptr, *lbl_Top = nullptr, *lbl_Left = nullptr;
  TZfdNumEdit *edt_Width = nullptr, *edt_Height = nullptr, *edt_Top = nullptr, *edt_Left = nullptr,
              *edt_MinWidth = nullptr, *edt_MinHeight = nullptr, *edt_BorderWidth = nullptr;
  TButton* btn_Preview = nullptr;
  void LoadFromComponent(TDOMDocument* document, TPersistent* component) override;
  void SaveToComponent(TDOMDocument* document, TPersistent* component) override;
  // Writes every page of the editor into the preview window and gives a
  // floating screen window its frame's look.
  virtual void ApplyToPreview(TCustomForm* previewWindow, TDOMDocument* document);
  // The enabling rule of the place and size fields.
  void cb_PositionChange(TObject* sender);
  void btn_PreviewClick(TObject* sender);
  // What the preview's window came back with, taken into the fields.
  void TakePreviewResult(const TShowForDesignResult& result);
};
