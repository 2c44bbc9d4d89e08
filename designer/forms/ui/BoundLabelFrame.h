// The bound-label page of the component editor: whether a data control's
// own caption exists, its text, its place around the control (or a free
// place), spacing, size, alignment, font and colour. It follows a change of
// the control's field so that a caption still showing the old field's
// description takes the new one.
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
class TZfdBoundLabel;
class TZfdNumEdit;

inline constexpr char SBoundLabelNone[] = "Component has no bound label.";
inline constexpr char SBoundLabelNotControl[] = "Component is not TControl.";

class TceBoundLabelFrame : public TceFrame, public ICeCaptionPage {
  VIVUR_CLASS(TceBoundLabelFrame)
 public:
  TceBoundLabelFrame(TComponent* owner, TCompEditDlg* editor);
  ~TceBoundLabelFrame() override;

  std::unique_ptr<TFont> DefaultFont, ChosenFont;
  TColor DefaultColor = 0, ChosenColor = 0;

  TCheckBox* cb_Exists = nullptr;
  TLabel *lbl_Caption = nullptr, *lbl_LabelPos = nullptr, *lbl_Width = nullptr, *lbl_Height = nullptr,
         *lbl_Layout = nullptr, *lbl_Alignment = nullptr, *lbl_Spacing = nullptr, *lbl_Top = nullptr,
         *lbl_Left = nullptr;
  TEdit* edt_Caption = nullptr;
  TComboBox *cb_LabelPos = nullptr, *cb_Layout = nullptr, *cb_Alignment = nullptr;
  TZfdNumEdit *edt_Width = nullptr, *edt_Height = nullptr, *edt_Spacing = nullptr, *edt_Top = nullptr,
              *edt_Left = nullptr;
  TCheckBox *cb_HideIfEmpty = nullptr, *cb_FollowBoundedSize = nullptr, *cb_AutoSize = nullptr,
            *cb_WordWrap = nullptr, *cb_Transparent = nullptr, *cb_ParentFont = nullptr, *cb_ParentColor = nullptr;
  TPanel* pnl_Sample = nullptr;
  TButton* btn_Font = nullptr;
  TFontDialog* dlg_Font = nullptr;
  TOrvaColorBox* clb_Color = nullptr;

  // The caption of the classes that have one; none for others.
  static TZfdBoundLabel* GetBoundLabel(TPersistent* control);

  void LoadFromComponent(TDOMDocument* document, TPersistent* component) override;
  void SaveToComponent(TDOMDocument* document, TPersistent* component) override;

  // The content page bound the control to another field.
  void FieldDescChanged(const QString& oldDesc, const QString& newDesc);
  bool LabelExists() const;
  void SetLabelExists(bool value);
  void CaptionDefault(const QString& oldCaption, const QString& newCaption) override {
    FieldDescChanged(oldCaption, newCaption);
  }
  bool HasTitle() const override { return LabelExists(); }
  void DropTitle() override { SetLabelExists(false); }

  void cb_ExistsClick(TObject* sender);
  void cb_LabelPosChange(TObject* sender);
  void cb_AutoSizeClick(TObject* sender);
  void cb_ParentFontClick(TObject* sender);
  void cb_ParentColorClick(TObject* sender);
  void btn_FontClick(TObject* sender);
  void clb_ColorSelect(TObject* sender);

 private:
  bool exists() const;
  bool free() const;
  bool settingExists_ = false;
};
