// The grid page of the component editor: whether a data grid is read-only,
// the default font and colour of its column titles, and its footer area
// (whether it exists, its height, its default font and colour). Fonts that
// follow the grid's own take a new one from the visual page at once.
#pragma once

#include "designer/forms/ui/CompEdit.h"

#include <memory>

class TButton;
class TCheckBox;
class TFontDialog;
class TGroupBox;
class TLabel;
class TOrvaColorBox;
class TPanel;
class TZfdNumEdit;

class TceGridFrame : public TceFrame {
  VIVUR_CLASS(TceGridFrame)
 public:
  TceGridFrame(TComponent* owner, TCompEditDlg* editor);
  ~TceGridFrame() override;

  std::unique_ptr<TFont> FTitleFont, FFooterFont, FGridFont;
  TColor FTitleColor = 0, FFooterColor = 0;

  TCheckBox *cb_ReadOnly = nullptr, *cb_TitleUseGridFont = nullptr, *cb_FooterExists = nullptr,
            *cb_FooterUseGridFont = nullptr;
  TGroupBox *gb_TitleFontColor = nullptr, *gb_FooterTitleColor = nullptr;
  TButton *btn_TitleFont = nullptr, *btn_FooterFont = nullptr;
  TPanel *pnl_TitleSample = nullptr, *pnl_FooterSample = nullptr;
  TOrvaColorBox *clb_TitleColor = nullptr, *clb_FooterColor = nullptr;
  TLabel* lbl_FooterHeight = nullptr;
  TZfdNumEdit* edt_FooterHeight = nullptr;
  TFontDialog* dlg_Font = nullptr;

  void LoadFromComponent(TDOMDocument* document, TPersistent* component) override;
  void SaveToComponent(TDOMDocument* document, TPersistent* component) override;
  void FontChanged(const TFont* font) override;

  void cb_TitleUseGridFontClick(TObject* sender);
  void cb_FooterUseGridFontClick(TObject* sender);
  void cb_FooterExistsClick(TObject* sender);
  void btn_TitleFontClick(TObject* sender);
  void btn_FooterFontClick(TObject* sender);
  void clb_TitleColorSelect(TObject* sender);
  void clb_FooterColorSelect(TObject* sender);
};
