// The caption page of the print designer's component editor: the label
// bound to a text component, its text, its place around the component (or
// a free place), size, alignment, font and colour. A caption that still
// shows the old content's name follows a change of the content.
#pragma once

#include "designer/forms/ui/CompEdit.h"

#include <memory>

class TButton;
class TCheckBox;
class TComboBox;
class TEdit;
class TFontDialog;
class TLabel;
class TOrvaColorBox;
class TPanel;
class TZfdNumEdit;
class TZpdBoundLabel;

inline constexpr char SPceNoBoundLabel[] = "Component has no bound label.";
inline constexpr char SPceNotPrintable[] = "Component is not TBRPrintable.";

class TpceBoundLabelFrame : public TceFrame, public ICeCaptionPage {
  VIVUR_CLASS(TpceBoundLabelFrame)
 public:
  TpceBoundLabelFrame(TComponent* owner, TCompEditDlg* editor);
  ~TpceBoundLabelFrame() override;

  std::unique_ptr<TFont> FParentFont, FChosenFont;
  TColor FParentColor = clWhite, FChosenColor = clWhite;

  TCheckBox *cb_Exists = nullptr, *cb_FollowBoundedSize = nullptr, *cb_AutoSize = nullptr, *cb_HideIfEmpty = nullptr,
            *cb_Transparent = nullptr, *cb_ParentFont = nullptr, *cb_WordWrap = nullptr;
  TEdit* edt_Caption = nullptr;
  TComboBox *cb_LabelPos = nullptr, *cb_Alignment = nullptr;
  TZfdNumEdit *edt_Spacing = nullptr, *edt_Top = nullptr, *edt_Left = nullptr, *edt_Width = nullptr,
              *edt_Height = nullptr;
  TOrvaColorBox* clb_Color = nullptr;
  TButton* btn_Font = nullptr;
  TPanel* pnl_Sample = nullptr;
  TFontDialog* dlg_Font = nullptr;

  // The bound label of a component: raises for one that has none.
  static TZpdBoundLabel* BoundLabelOf(TPersistent* component);

  void LoadFromComponent(TDOMDocument* document, TPersistent* component) override;
  void SaveToComponent(TDOMDocument* document, TPersistent* component) override;

  // The content changed from `oldText` to `newText`.
  void UpdateCaption(const QString& oldText, const QString& newText);
  void CaptionDefault(const QString& oldCaption, const QString& newCaption) override {
    UpdateCaption(oldCaption, newCaption);
  }

  void cb_ExistsClick(TObject* sender);
  void cb_LabelPosChange(TObject* sender);
  void cb_AutoSizeClick(TObject* sender);
  void cb_ParentFontClick(TObject* sender);
  void cb_TransparentClick(TObject* sender);
  void btn_FontClick(TObject* sender);
  void clb_ColorSelect(TObject* sender);

 private:
  void updateControls();
};
