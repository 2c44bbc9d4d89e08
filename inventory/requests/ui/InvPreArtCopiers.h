// The copiers that fill a goods-request sheet's lines from another source:
// another request sheet, or a goods set. One statement read, one appended
// request line per accepted source row, a wait form with a stop button,
// and the question whether to go on when a line is refused. They post into
// the editor's lines only; nothing is stored until the user saves.
//
//   TInvPreArtCopier(editor).Execute();        // mi_CopyArt
//   TInvPreArtMatSetCopier(editor).Execute();  // mi_ImportMatSet
#pragma once

#include <QString>
#include <memory>

#include "inventory/requests/ui/InvPreArtSelectDlg.h"
#include "platform/rtl/Currency.h"
#include "platform/ui/Forms.h"

class TBitBtn;
class TCheckBox;
class TComboBox;
class TDataSetDef;
class TEdit;
class TField;
class TInvPreArtCDSFrame;
class TLabel;
class TOrvaCDS;
class TSpeedButton;
class TWaitForm;
class TZfdCodeEdit;
class TZfdNumEdit;

inline constexpr char SInvPreArtSelfCopy[] = "امكان فراخواني برگه در خودش وجود ندارد.";
inline constexpr char SInvPreArtNoDescField[] = "كپي شرح عمومي برگه ميسر نيست (شرح عمومي در فرم برگه تعريف نشده است)";
inline constexpr char SInvPreArtNoODescField[] = "كپي شرح لاتين برگه ميسر نيست (شرح مزبور در فرم برگه تعريف نشده است)";
inline constexpr char SInvPreArtNoDelivAddrField[] =
    "كپي نشاني محل تحويل ميسر نيست (نشاني مزبور در فرم برگه تعريف نشده است)";
inline constexpr char SIPAMatSetUnrelated[] =
    "در %d سطر مجموعه، كالا فاقد ارتباط با انبار موردنظر ميباشد. سطرهاي حاوي اين كالاها فراخواني نشدند.";
inline constexpr char SIPAMatSetNotSellable[] =
    "كالاهاي موجود در %d سطر مجموعه (به تنهايي يا با توجه به انبار مربوط) قابل فروش نميباشند. با توجه به نوع رخداد "
    "انتخاب شده، اين سطرها فراخواني نشدند.";

// The common loop of the request-sheet copiers. A subclass gives the
// statement (the text after "select", on the free-command provider), its
// parameters, the row filter and the filling of one appended line.
class TInvPreArtBaseCopier {
 public:
  explicit TInvPreArtBaseCopier(TInvPreArtCDSFrame* editor);
  virtual ~TInvPreArtBaseCopier();

  TInvPreArtCDSFrame* Editor;  // not owned
  int NextOrder = 0;
  int SourceKey = 0;
  TWaitForm* WaitForm = nullptr;  // only while Run works
  std::unique_ptr<TOrvaCDS> SourceDS;
  TField *iptr_MatKey = nullptr, *iptr_MatUnit = nullptr, *iptr_StockKey = nullptr, *iptr_InvCenterKey = nullptr,
         *iptr_Amount = nullptr, *iptr_Desc = nullptr, *iptr_Order = nullptr, *iptr_TransKind = nullptr;

  virtual void BindLineFields();
  virtual QString GetSelectList() = 0;
  virtual QString GetFromClause() = 0;
  virtual QString GetWhereClause() = 0;
  virtual QString GetOrderByClause() = 0;
  virtual void SetSourceParams();
  virtual void CopyLine() = 0;
  virtual bool AcceptRow() { return true; }
  virtual void AfterCopy() {}
  virtual QString GetCaption() = 0;
  virtual void Execute() = 0;

  // Appends the accepted rows of the source; a stop or a No to the error
  // question aborts (EAbort), keeping the lines already appended.
  void Run();
  // The source request sheet's descriptions and delivery address into the
  // header, each only when asked; a field the designed form left out is
  // reported and skipped.
  void CopyHeaderTexts(bool copyDescs, bool copyDelivAddr);

 protected:
  int SourceInt(const char* name) const;
  Currency SourceAmount(const char* name) const;
  bool SourceBool(const char* name) const;
  bool SourceNull(const char* name) const;
  QString SourceText(const char* name) const;
};

// Another request sheet of the kind into the sheet: its lines in their
// order with their kind, goods, amount, state, confirmation and
// reservation; proforma references and what was delivered stay behind.
class TInvPreArtCopier : public TInvPreArtBaseCopier {
 public:
  explicit TInvPreArtCopier(TInvPreArtCDSFrame* editor) : TInvPreArtBaseCopier(editor) {}

  TField *iptr_InvBatchKey = nullptr, *iptr_State = nullptr, *iptr_Reserved = nullptr, *iptr_Confirmed = nullptr,
         *iptr_RefNum = nullptr, *iptr_OtherNum = nullptr, *iptr_RefDate = nullptr, *iptr_OtherDate = nullptr,
         *iptr_ODesc = nullptr, *iptr_MatSpec = nullptr;

  // The request picker and the confirmation; the editor's menu item starts
  // them, a test may answer in their place. True on OK.
  static bool (*SelectSheet)(TInvPreArtSelectParams& params);
  static bool (*ConfirmDialog)(const TInvPreArtSelectParams& picked, bool& copyDescs, int lineCount,
                               bool& copyDelivAddr);

  void BindLineFields() override;
  QString GetSelectList() override;
  QString GetFromClause() override;
  QString GetWhereClause() override;
  QString GetOrderByClause() override;
  void CopyLine() override;
  QString GetCaption() override;
  void Execute() override;

  // The number of lines of the source sheet.
  int CountSourceLines() const;
};

// A goods set into the request sheet: every leaf goods line of the set
// (services and groups left out) related to the warehouse, its amount
// times the number of sets.
class TInvPreArtMatSetCopier : public TInvPreArtBaseCopier {
 public:
  explicit TInvPreArtMatSetCopier(TInvPreArtCDSFrame* editor) : TInvPreArtBaseCopier(editor) {}

  Currency SetAmount = Currency(1);
  int StockKey = 0;
  int InvCenterKey = 0;
  int TransKind = -1;
  QString DescTemplate;
  QString SetName;
  QString TransKindCaption;
  int UnrelatedCount = 0, NotSellableCount = 0;

  // The choice and the confirmation dialogs; a test may answer in their
  // place. True on OK.
  static bool (*SelectDialog)(TInvPreArtMatSetCopier* copier, TDataSetDef* lines);
  static bool (*ConfirmDialog)(TInvPreArtMatSetCopier* copier, int count);

  QString GetSelectList() override;
  QString GetFromClause() override;
  QString GetWhereClause() override;
  QString GetOrderByClause() override;
  void SetSourceParams() override;
  void CopyLine() override;
  bool AcceptRow() override;
  void AfterCopy() override;
  QString GetCaption() override;
  void Execute() override;

  // The chosen warehouse, else the header's.
  int EffectiveStock() const;
  // The count of the set's leaf goods lines.
  int CountSetGoods() const;
  // The report of the skipped rows; empty when none was skipped.
  QString SkipReport() const;
};

// The confirmation of a request sheet's copy.
class TConfirmInvPreArtCopyDlg : public TForm {
  VIVUR_CLASS(TConfirmInvPreArtCopyDlg)
 public:
  explicit TConfirmInvPreArtCopyDlg(TComponent* owner) : TForm(owner) {}
  void AfterConstruction() override;

  TLabel *lbl_Mes = nullptr, *lbl_InvPreArtNum = nullptr, *lbl_InvPreArtDate = nullptr, *lbl_InvPreArtDesc = nullptr,
         *lbl_TransCount = nullptr;
  TCheckBox *cb_CopyInvPreArtDesc = nullptr, *cb_CopyDelivAddr = nullptr;
  TBitBtn *btn_OK = nullptr, *btn_Cancel = nullptr;

  void Start(const TInvPreArtSelectParams& picked, bool copyDescs, int lineCount, bool copyDelivAddr);
  void Save(bool& copyDescs, bool& copyDelivAddr) const;
};

bool ExecConfirmInvPreArtCopyDlg(const TInvPreArtSelectParams& picked, bool& copyDescs, int lineCount,
                                 bool& copyDelivAddr);

// The goods-set choice of the request sheet editor.
class TInvPreArtMatSetSelectDlg : public TForm {
  VIVUR_CLASS(TInvPreArtMatSetSelectDlg)
 public:
  explicit TInvPreArtMatSetSelectDlg(TComponent* owner) : TForm(owner) {}
  void AfterConstruction() override;

  TLabel *lbl_Set = nullptr, *lbl_Stock = nullptr, *lbl_InvCenterTitle = nullptr, *lbl_SetAmountTitle = nullptr,
         *lbl_Decs = nullptr, *lbl_TransKind = nullptr, *lbl_TransInfMsg = nullptr, *lbl_DescMsg = nullptr;
  TComboBox *cb_Set = nullptr, *cmb_TransKind = nullptr;
  TSpeedButton* btn_Set = nullptr;
  TZfdNumEdit *edt_StockCode = nullptr, *edt_SetAmount = nullptr;
  TZfdCodeEdit* edt_InvCenterCode = nullptr;
  TEdit* edt_Desc = nullptr;
  TBitBtn *btn_OK = nullptr, *btn_Cancel = nullptr;

  void Start(TInvPreArtMatSetCopier* copier, TDataSetDef* lines);
  void Save(TInvPreArtMatSetCopier* copier);

  void btn_SetClick(TObject* Sender);
  void edt_StockCodeBtnClick(TObject* Sender);
  void edt_InvCenterCodeBtnClick(TObject* Sender);
  void FormCloseQuery(TObject* Sender, bool& CanClose);

  // The chosen kind, or -1.
  int ChosenKind() const;

 private:
  // The OK's checks; the codes become their keys.
  void checkChoices();
  int stockKey_ = 0, centerKey_ = 0;
};

bool ExecInvPreArtMatSetSelectDlg(TInvPreArtMatSetCopier* copier, TDataSetDef* lines);

// What a goods set's call-up into a request sheet is about to do.
class TConfirmIPAMatSetCopyDlg : public TForm {
  VIVUR_CLASS(TConfirmIPAMatSetCopyDlg)
 public:
  explicit TConfirmIPAMatSetCopyDlg(TComponent* owner) : TForm(owner) {}
  void AfterConstruction() override;

  TLabel *lbl_Mes = nullptr, *lbl_MatSetName = nullptr, *lbl_StockName = nullptr, *lbl_CenterName = nullptr,
         *lbl_MatSetAmount = nullptr, *lbl_TransCount = nullptr, *lbl_TransKind = nullptr, *lbl_Desc = nullptr;
  TBitBtn *btn_OK = nullptr, *btn_Cancel = nullptr;

  void Start(TInvPreArtMatSetCopier* copier, int count);
};

bool ExecConfirmIPAMatSetCopyDlg(TInvPreArtMatSetCopier* copier, int count);
