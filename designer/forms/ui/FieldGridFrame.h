// The field-grid pages of the component editor: the grid's fields page with
// its list of rows (each edited in a nested component editor) and the
// grid-wide settings, the question asked when the rows' data set changes,
// and the caption page of one row (screen and print field grids).
#pragma once

#include "designer/forms/ui/CompEdit.h"
#include "designer/forms/ui/DataSetChangeDlg.h"
#include "ui/framework/LocalCDSFrame.h"

#include <memory>

class TButton;
class TCheckBox;
class TComboBox;
class TDataSetDef;
class TEdit;
class TFontDialog;
class TGroupBox;
class TLabel;
class TOrvaColorBox;
class TPanel;
class TZFGFields;
class TZfdNumEdit;

inline constexpr char SZFGNoDataSetDef[] = "DataDef with no DataSetDef!";
inline constexpr char SZFGChangeQuestion[] =
    "براي اين فهرست، \"فیلد\" تعريف شده است. تغيير محتواي فهرست فیلدها منجر به عدم تطابق محتويات فیلدها با "
    "وضعيت جديد خواهد شد. مايل به انجام كداميك از عمليات زير مي باشيد؟";

// Asks what becomes of the rows when their data set changes.
class TZFGDSDChangeDlg : public TDataSetChangeDlg {
  VIVUR_CLASS(TZFGDSDChangeDlg)
 public:
  explicit TZFGDSDChangeDlg(TComponent* owner);
};

class TZFGFieldsCDSFrame : public TLocalCDSFrame {
  VIVUR_CLASS(TZFGFieldsCDSFrame)
 public:
  explicit TZFGFieldsCDSFrame(TComponent* owner);
  void AfterConstruction() override;
  TCompEditDlg* Editor = nullptr;       // the editor holding the fields page
  TDataSetDef* DataSetDef = nullptr;  // the rows' data set as chosen on the page

  void ItemToRecord(TCollectionItem* item) override;
  int EditItem(TCollectionItem* item, int nextState, int prevState) override;
  void SetFields(TZFGFields* fields, TCompEditDlg* editor);
};

class TceZFGFieldsFrame : public TceFrame {
  VIVUR_CLASS(TceZFGFieldsFrame)
 public:
  TceZFGFieldsFrame(TComponent* owner, TCompEditDlg* editor);
  ~TceZFGFieldsFrame() override;

  TComboBox* cb_DataSetDef = nullptr;
  TLabel* lbl_DataSetDef = nullptr;
  TZFGFieldsCDSFrame* FieldsCDSFrame = nullptr;
  TZfdNumEdit *edt_ColWidth = nullptr, *edt_DefRowHeight = nullptr;
  TEdit *edt_CaptionTitle = nullptr, *edt_DataTitle = nullptr;
  std::unique_ptr<TZFGFields> Fields;  // the working copy of the rows
  int DataSetDefIndex = -1;

  void LoadFromComponent(TDOMDocument* document, TPersistent* component) override;
  void SaveToComponent(TDOMDocument* document, TPersistent* component) override;
  void cb_DataSetDefChange(TObject* sender);

 private:
  TDataSetDef* selectedDef() const;
};

class TceZFGFieldCaptionFrame : public TceFrame, public ICeCaptionPage {
  VIVUR_CLASS(TceZFGFieldCaptionFrame)
 public:
  TceZFGFieldCaptionFrame(TComponent* owner, TCompEditDlg* editor);
  ~TceZFGFieldCaptionFrame() override;

  TEdit* edt_Caption = nullptr;
  TComboBox* cb_Alignment = nullptr;
  TCheckBox *cb_HideIfEmpty = nullptr, *cb_WordWrap = nullptr, *cb_ParentFont = nullptr,
            *cb_ParentColor = nullptr;
  TGroupBox* gb_FontColor = nullptr;
  TButton* btn_Font = nullptr;
  TPanel* pnl_Sample = nullptr;
  TOrvaColorBox* clb_Color = nullptr;
  TFontDialog* dlg_Font = nullptr;
  std::unique_ptr<TFont> GridFont, ChosenFont;
  TColor GridColor = 0, ChosenColor = 0;

  void LoadFromComponent(TDOMDocument* document, TPersistent* component) override;
  void SaveToComponent(TDOMDocument* document, TPersistent* component) override;
  void SetFieldCaptionDefault(const QString& oldCaption, const QString& newCaption);
  void CaptionDefault(const QString& oldCaption, const QString& newCaption) override {
    SetFieldCaptionDefault(oldCaption, newCaption);
  }

  void btn_FontClick(TObject* sender);
  void cb_ParentFontClick(TObject* sender);
  void cb_ParentColorClick(TObject* sender);
  void clb_ColorSelect(TObject* sender);
};
