// The title page of a grid column: its caption, alignment, the font it uses
// (the grid's title font, the column's font or its own) and its colour. A
// caption that still shows the old field follows the content page's new one.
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

class TceColTitleFrame : public TceFrame, public ICeCaptionPage {
  VIVUR_CLASS(TceColTitleFrame)
 public:
  TceColTitleFrame(TComponent* owner, TCompEditDlg* editor);
  ~TceColTitleFrame() override;

  std::unique_ptr<TFont> FGridTitleFont, FColumnFont, FTitleFont;
  TColor FGridTitleColor = 0, FTitleColor = 0;

  TLabel *lbl_Caption = nullptr, *lbl_Alignment = nullptr;
  TEdit* edt_Caption = nullptr;
  TComboBox *cb_Alignment = nullptr, *cb_FontToUse = nullptr;
  TGroupBox* gb_FontColor = nullptr;
  TButton* btn_Font = nullptr;
  TPanel* pnl_Sample = nullptr;
  TCheckBox* cb_UseGridColor = nullptr;
  TOrvaColorBox* clb_Color = nullptr;
  TFontDialog* dlg_Font = nullptr;

  void LoadFromComponent(TDOMDocument* document, TPersistent* component) override;
  void SaveToComponent(TDOMDocument* document, TPersistent* component) override;

  // The content page bound the column to another field.
  void ContentCaptionChanged(const QString& oldName, const QString& newName);
  void CaptionDefault(const QString& oldCaption, const QString& newCaption) override {
    ContentCaptionChanged(oldCaption, newCaption);
  }

  void cb_FontToUseChange(TObject* sender);
  void cb_UseGridColorClick(TObject* sender);
  void btn_FontClick(TObject* sender);
  void clb_ColorSelect(TObject* sender);
};
