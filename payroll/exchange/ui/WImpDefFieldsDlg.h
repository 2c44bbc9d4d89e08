// The fields dialog of a payroll import definition: where the person's
// number (and, by kind, the names or the event's date, series and number)
// stands in the file, the list of the field mappings with the dialog of one
// mapping, and the preview of a sample file (a grid of a dBase file's or a
// separated text's first records, the lines of a fixed-column text in a
// memo) to read the columns from.
//
//   if (TWImpDefFieldsDlg::ExecuteFor(def)) store(def);   // the kind's dialog
#pragma once

#include "platform/ui/Forms.h"
#include "ui/framework/LocalCDSFrame.h"

#include <memory>

class TBitBtn;
class TButton;
class TCheckBox;
class TClientDataSet;
class TComboBox;
class TDBGrid;
class TDataSource;
class TEdit;
class TLabel;
class TMemo;
class TMenuItem;
class TPopupMenu;
class TPageControl;
class TSpinEdit;
class TTabSheet;
class TWBaseImpDef;
class TWImpDefField;

inline constexpr char SWImpNoSampleFile[] = "فايل مورد نظر خود را جهت ارائه پيش نمايش انتخاب نمائيد.";
inline constexpr char SWImpSampleMissing[] = "فايل \"%s\" يافت نشد.";
inline constexpr char SWImpBothNumbers[] = "تعريف همزمان فيلدهاي شماره پرسنلي و شماره کارت حضور و غياب مجاز نيست.";
inline constexpr char SWImpNoNumber[] =
    "تعريف يکي از فيلدهاي شماره پرسنلي يا شماره کارت حضور و غياب (براي انطباق پرسنل) الزامي است.";
inline constexpr char SWImpNotSet[] = "تعيين نشده";
inline constexpr char SWImpTargetMustBeRef[] = "فيلد مقصد بايد \"ارجاعي\" باشد. لطفا مجددا فيلد را انتخاب کنيد.";
inline constexpr char SWImpTargetOtherKind[] =
    "فيلد مقصد مربوط به نوع رخداد نادرستي است. لطفا مجددا فيلد را انتخاب کنيد.";

// One fixed item: whether the file holds it and where.
class TWImpFixFieldFrame : public TFrame {
  VIVUR_CLASS(TWImpFixFieldFrame)
 public:
  explicit TWImpFixFieldFrame(TComponent* owner) : TFrame(owner) {}
  void AfterConstruction() override;

  TCheckBox* cb_Exists = nullptr;
  TLabel *lbl_SrcIndex = nullptr, *lbl_SrcStart = nullptr, *lbl_SrcLen = nullptr;
  TSpinEdit *se_SrcIndex = nullptr, *se_SrcStart = nullptr, *se_SrcLen = nullptr;

  // shown: the frame's caption; caption: the item's name in the messages.
  void Setup(const QString& shown, const QString& caption, bool fixedColumns, bool exists, int index, int start,
             int len);
  void UpdateEnabling();
  bool Exists() const;
  // D1 or D2 when ticked without its column or its start and length.
  void Check() const;

 protected:
  bool fixed_ = false;
  QString caption_;
};

// The event date's item with its date settings.
class TWImpTRDateFrame : public TWImpFixFieldFrame {
  VIVUR_CLASS(TWImpTRDateFrame)
 public:
  explicit TWImpTRDateFrame(TComponent* owner) : TWImpFixFieldFrame(owner) {}
  void AfterConstruction() override;

  TComboBox* cb_DateOrder = nullptr;
  TCheckBox *cb_FourDigitYear = nullptr, *cb_DateHasSep = nullptr, *cb_LatinDate = nullptr;
};

// The mapping list: order, source, target and description of each.
class TWImpDefFieldsFrame : public TLocalCDSFrame {
  VIVUR_CLASS(TWImpDefFieldsFrame)
 public:
  explicit TWImpDefFieldsFrame(TComponent* owner) : TLocalCDSFrame(owner) {}
  void AfterConstruction() override;
  void ItemToRecord(TCollectionItem* item) override;
  int EditItem(TCollectionItem* item, int nextState, int prevState) override;

  TWBaseImpDef* Def = nullptr;
};

// The texts of a mapping's row: its source, its target (or the fault of
// its target) and its description.
QString WImpFieldSourceText(const TWImpDefField& f, int sourceKind);
QString WImpFieldTargetText(TWBaseImpDef& def, const TWImpDefField& f);
QString WImpFieldDescText(TWBaseImpDef& def, const TWImpDefField& f);

class TWImpDefFieldDlg : public TForm {
  VIVUR_CLASS(TWImpDefFieldDlg)
 public:
  explicit TWImpDefFieldDlg(TComponent* owner) : TForm(owner) {}
  void AfterConstruction() override;

  TLabel* lbl_DstField = nullptr;
  TEdit* edt_DstField = nullptr;
  TButton* btn_DstField = nullptr;
  TLabel *lbl_SrcIndex = nullptr, *lbl_SrcStart = nullptr, *lbl_SrcLen = nullptr, *lbl_DateOrder = nullptr;
  TSpinEdit *se_SrcIndex = nullptr, *se_SrcStart = nullptr, *se_SrcLen = nullptr;
  TComboBox* cb_DateOrder = nullptr;
  TCheckBox *cb_FourDigitYear = nullptr, *cb_DateHasSep = nullptr, *cb_LatinDate = nullptr,
            *cb_ParanthesisNeg = nullptr;
  TBitBtn *btn_OK = nullptr, *btn_Cancel = nullptr;

  void LoadField(TWBaseImpDef& def, const TWImpDefField& f);
  void SaveField(TWImpDefField& f) const;
  // A chosen target: kept when it meets the kind's rule, else cleared with
  // the kind's message.
  void SetTarget(int fieldNum);
  int Target() const { return target_; }
  void UpdateEnabling();
  void ChooseTarget();
  void CheckInput() const;

  static bool Execute(TWBaseImpDef& def, TWImpDefField& f);

 private:
  TWBaseImpDef* def_ = nullptr;
  int target_ = 0;
};

class TWImpDefFieldsDlg : public TForm {
  VIVUR_CLASS(TWImpDefFieldsDlg)
 public:
  explicit TWImpDefFieldsDlg(TComponent* owner);
  ~TWImpDefFieldsDlg() override;
  void AfterConstruction() override;

  TPageControl* pc_Fields = nullptr;
  TTabSheet *ts_FixFields = nullptr, *ts_DefFields = nullptr;
  TLabel* lbl_Msg = nullptr;
  TWImpFixFieldFrame *SNFrame = nullptr, *CNFrame = nullptr;
  TWImpDefFieldsFrame* FieldsFrame = nullptr;
  TLabel* lbl_FilePath = nullptr;
  TEdit* edt_FilePath = nullptr;
  TButton *btn_Browse = nullptr, *btn_FilePreview = nullptr;
  TDBGrid* dbg_Preview = nullptr;
  TMemo* mem_Preview = nullptr;
  TDataSource* PreviewDSrc = nullptr;
  TPopupMenu* DropMenu = nullptr;
  TMenuItem *mi_DropAppend = nullptr, *mi_DropModify = nullptr, *mi_CancelDrop = nullptr;
  TBitBtn *btn_OK = nullptr, *btn_Cancel = nullptr;

  // A source dropped from the preview: a column (from 1; dBase and
  // separated text) or a stretch of a line (start from 0 and length).
  struct TDropSource {
    int Column = 0, Start = 0, Len = 0;
  };
  // On a fixed item: it is ticked and takes the column or the place.
  void DropOnFixFrame(TWImpFixFieldFrame* frame, const TDropSource& src);
  // On the mappings: an empty list defines a new mapping at once; else
  // DropMenu offers a new mapping (the default), the change of the one
  // under the cursor or nothing.
  void DropOnMappings(const TDropSource& src);
  // A new mapping from the source through the mapping dialog; Cancel there
  // drops it.
  void AppendDropped(const TDropSource& src);
  void ModifyDropped(const TDropSource& src);

  // ---- introduced operations, in this order ----
  // The definition's items into the frames, and back.
  virtual void LoadDef(TWBaseImpDef& def);
  virtual void ReadDef(TWBaseImpDef& def) const;
  // Raises the refusal of the items and mappings.
  virtual void CheckInput(TWBaseImpDef& def) const;

  void btn_FilePreviewClick(TObject* Sender);
  TClientDataSet* PreviewCDS() const { return previewCDS_.get(); }

  // The kind's dialog on a copy of `def` that replaces it on OK.
  static bool ExecuteFor(TWBaseImpDef& def);

 protected:
  // The next free place of a fixed frame on the first page.
  TWImpFixFieldFrame* addFixFrame(const QString& name, TWImpFixFieldFrame* frame);
  void ClearPreview();
  void wireDragAndDrop();
  void setSource(TWImpDefField& f, const TDropSource& src) const;
  // The source a drag from the preview carries; false from anything else.
  bool droppedSource(TObject* source, TDropSource& src) const;
  TDropSource pendingDrop_;
  int dragColumn_ = 0;
  void previewDBF(const QString& path);
  void previewText(const QString& path);
  TWBaseImpDef* def_ = nullptr;
  bool fixed_ = false;
  int nextTop_ = 60;

 private:
  std::unique_ptr<TClientDataSet> previewCDS_;
};

class TWFixImpDefFieldsDlg : public TWImpDefFieldsDlg {
  VIVUR_CLASS(TWFixImpDefFieldsDlg)
 public:
  using TWImpDefFieldsDlg::TWImpDefFieldsDlg;
  void AfterConstruction() override;
  void LoadDef(TWBaseImpDef& def) override;
  void ReadDef(TWBaseImpDef& def) const override;
  void CheckInput(TWBaseImpDef& def) const override;

  TWImpFixFieldFrame *NameFrame = nullptr, *SurnameFrame = nullptr;
};

class TWTRImpDefFieldsDlg : public TWImpDefFieldsDlg {
  VIVUR_CLASS(TWTRImpDefFieldsDlg)
 public:
  using TWImpDefFieldsDlg::TWImpDefFieldsDlg;
  void AfterConstruction() override;
  void LoadDef(TWBaseImpDef& def) override;
  void ReadDef(TWBaseImpDef& def) const override;
  void CheckInput(TWBaseImpDef& def) const override;

  TWImpTRDateFrame* TRDateFrame = nullptr;
  TWImpFixFieldFrame *TRSeriesFrame = nullptr, *TRNumFrame = nullptr;
};
