// The copiers that fill an inventory sheet's lines from another source:
// one statement read, one appended line per accepted source row, a wait
// form with a stop button, and the question whether to go on when a line
// is refused. They post into the editor's client datasets only; nothing is
// stored until the user saves the sheet.
//
//   TInvArtMatSetCopier copier(editor);   // a goods set into the sheet
//   copier.Execute();
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>

#include "platform/rtl/Currency.h"
#include "platform/ui/Forms.h"

class TBaseInvArtCDSFrame;
class TInvArtBaseCopier;
class TBitBtn;
class TCheckBox;
class TComboBox;
class TDataSet;
class TDataSetDef;
class TMenuItem;
class TEdit;
class TField;
class TLabel;
class TOrvaCDS;
class TSpeedButton;
class TWaitForm;
class TZfdCodeEdit;
class TZfdNumEdit;

inline constexpr char SInvCopyLineError[] = "خطا حين افزودن سطر به برگه\r\rپيغام خطا: %s\r\rعمليات ادامه يابد؟";
inline constexpr char SInvCopyReading[] = "خواندن اطلاعات از سرور";
inline constexpr char SInvCopyAppending[] = "افزودن سطرها به برگه (تعداد = %d)";

inline constexpr char SMatSetNotChosen[] = "مجموعه کالا انتخاب نشده است.";
inline constexpr char SMatSetAmountNotSet[] = "تعداد مجموعه کالا تعيين نشده است.";
inline constexpr char SMatSetKindNotSet[] = "نوع رخداد تعيين نشده است.";
inline constexpr char SMatSetStockNotSet[] = "انبار تعيين نشده است.";
inline constexpr char SMatSetOppKindNotSet[] = "نوع طرف حساب تعيين نشده است.";
inline constexpr char SMatSetNoKinds[] = "هيچيك از انواع رخداد اين برگه براي فراخواني از مجموعه مناسب نيستند.";
inline constexpr char SMatSetNoGoods[] = "مجموعه انتخاب شده فاقد كالاي عملياتي ميباشد.";
inline constexpr char SMatSetConfirm[] =
    "درخواست فراخواني يك مجموعه كالا با پارامترهاي زير: \r\r%s\r\rآيا تاييد ميكنيد؟";
inline constexpr char SMatSetNoFinPat[] =
    "براي %d مورد از كالاهاي موجود در مجموعه، الگوي عمليات مالي (انبار) تعيين نشده است. سطرهاي حاوي اين كالاها "
    "فراخواني نشدند.";
inline constexpr char SMatSetUnrelated[] =
    "در %d سطر مجموعه، كالا فاقد ارتباط با انبار موردنظر ميباشد. سطرهاي حاوي اين كالاها فراخواني نشدند.";
inline constexpr char SMatSetNotSellable[] =
    "كالاهاي موجود در %d سطر مجموعه (به تنهايي يا با توجه به انبار مربوط) قابل فروش نميباشند. با توجه به نوع رخداد "
    "انتخاب شده، اين سطرها فراخواني نشدند.";

// The loop every line copier runs: the wait form with the caption, the
// source opened by open(), then for each source row accepted by accept()
// one line appended to lines, filled by copy() and posted, orders 1024
// apart after the last line (skipped and failed rows advance the order
// too). A failing line asks whether to go on; a No or a stop aborts
// (EAbort), keeping the lines already appended. Returns normally only
// when every row was read.
void RunSheetCopy(TDataSet* lines, TField* order, TOrvaCDS* source, TWaitForm*& wait, int& nextOrder,
                  const QString& caption, const std::function<void()>& open, const std::function<bool()>& accept,
                  const std::function<void()>& copy);
// A source column's value, or 0 / false / empty when it is null; a
// missing column raises.
int CopySourceInt(TDataSet* source, const char* name);
Currency CopySourceAmount(TDataSet* source, const char* name);
bool CopySourceBool(TDataSet* source, const char* name);
bool CopySourceNull(TDataSet* source, const char* name);
QString CopySourceText(TDataSet* source, const char* name);
// The caption of a menu item without its accelerator mark.
QString CopyMenuCaption(TMenuItem* item);
// A pick list of a field of the lines' definition as (value, caption) in
// the combo, the current value selected (else the first); offered, when
// given, leaves values out.
void FillCopyPickCombo(TDataSetDef* lines, const char* field, TComboBox* combo, int current,
                       const std::function<bool(int)>& offered);
// The chosen value of such a combo, or -1.
int CopyPickValue(const TComboBox* combo);
// The kind a line of another document takes in a sheet allowing the kinds
// (bit n: kind n): its own, else for a current-period return the previous
// period's (kind + 12); -1 when neither is allowed.
int CopyTargetKind(uint64_t allowedKinds, int kind);
// A field of the lines or the source by name; a missing one raises.
TField* CopyRequiredField(TDataSet* ds, const char* name);
// "(column in (k1,k2,...))" over the keys a list produced, in parts of a
// bounded size joined by "or", so that no one list grows past what either
// backend takes; "(1 = 0)" without keys.
QString CopyKeyCondition(const char* column, const QList<int>& keys);
// The report lines of the non-zero counters, texts[i] taking counts[i].
QStringList CopyCounterTexts(const char* const* texts, std::initializer_list<int> counts);

// The controls an import dialog shares, placed from `top` down: the
// counterparty kind, the description template with its caption and the
// two price boxes. Loads them from the copier (the price boxes only for a
// receipt of a system keeping amounts) and returns whether prices are
// offered; saves them back.
struct TCopyOptionControls {
  TLabel *lbl_OppKind = nullptr, *lbl_Desc = nullptr;
  TComboBox* cb_OppKind = nullptr;
  TEdit* edt_Desc = nullptr;
  TCheckBox *cb_EstimatedPrice = nullptr, *cb_UseNormalPrice = nullptr;
  bool Prices = false;
  void Place(TForm* form, int top, const char* descCaption);
  void Load(const TInvArtBaseCopier& copier);
  // Raises when no counterparty kind is chosen.
  void Check() const;
  void Save(TInvArtBaseCopier& copier) const;
};
// The read-only text of a chosen source with its picker button (also
// Ctrl+Enter in the text).
void PlaceSourcePicker(TForm* form, const char* editName, const char* buttonName, const char* hint, TEdit*& edit,
                       TSpeedButton*& button, const std::function<void()>& pick);

// A number of sets or an amount as the confirmations show it (four
// decimals, without the direction marks' control character).
QString CopyAmountText(Currency v);

// The imports of the receipt and issue editors from the documents other
// modules keep: goods requests (mode 0 one request sheet, 1 chosen request
// lines), temporary receipts (mode 0 one sheet, 1 chosen lines) and the
// request lines of a proforma or contract. The module gives its import;
// nothing runs without one, nor on a sheet that is not being edited.
enum class TInvArtImportSource { Requests, TempReceipts, Proformas };
void SetInvArtImport(TInvArtImportSource source, std::function<void(TBaseInvArtCDSFrame* editor, int mode)> run);
void RunInvArtImport(TBaseInvArtCDSFrame* editor, TInvArtImportSource source, int mode);
bool HasInvArtImport(TInvArtImportSource source);

// The common loop of the inventory-sheet copiers. A subclass gives the
// statement (the text after "select", on the free-command provider), its
// parameters, the row filter and the filling of one appended line.
class TInvArtBaseCopier {
 public:
  explicit TInvArtBaseCopier(TBaseInvArtCDSFrame* editor);
  virtual ~TInvArtBaseCopier();

  TBaseInvArtCDSFrame* Editor;  // not owned
  int NextOrder = 0;
  int SourceKey = 0;
  TWaitForm* WaitForm = nullptr;  // only while Run works
  // What every copied line shares: the counterparty kind, the description
  // template ("$" the source line's description) and the price choices.
  int OppKind = 0;
  QString OppKindCaption, DescTemplate;
  bool WithEstimatedPrice = false, WithNormalPrice = false;
  std::unique_ptr<TOrvaCDS> SourceDS;
  TField *itr_MatKey = nullptr, *itr_MatUnit = nullptr, *itr_InvCenterKey = nullptr, *itr_Amount = nullptr,
         *itr_Order = nullptr, *itr_TransKind = nullptr, *itr_StockKey = nullptr, *itr_Price = nullptr,
         *itr_OppKind = nullptr, *itr_EstimatedPrice = nullptr, *tr_Desc = nullptr;

  virtual void BindLineFields();
  virtual QString GetSelectList() = 0;
  virtual QString GetFromClause() = 0;
  virtual QString GetWhereClause() = 0;
  virtual QString GetOrderByClause() = 0;
  virtual void SetSourceParams();
  virtual void CopyLine() = 0;
  virtual void AfterCopy() {}
  virtual bool AcceptRow() { return true; }
  virtual QString GetCaption() = 0;
  virtual void Execute() = 0;

  // Appends the accepted rows of the source; a stop or a No to the error
  // question aborts (EAbort), keeping the lines already appended.
  void Run();

  // The normal price of an amount: times the goods' unit price, to the
  // main currency's decimals and two more.
  static Currency NormalPrice(Currency amount, Currency unitPrice);

 protected:
  // The parts of a confirmation the shared values give, each when set:
  // the counterparty kind, the template, the two price choices.
  QStringList OptionTexts() const;

  // The source column's value, or 0 / false / empty when it is null.
  int SourceInt(const char* name) const;
  Currency SourceAmount(const char* name) const;
  bool SourceBool(const char* name) const;
  bool SourceNull(const char* name) const;
  QString SourceText(const char* name) const;
};

// A goods set into the sheet: every leaf goods line of the set (services
// and groups left out), its amount times the number of sets.
class TInvArtMatSetCopier : public TInvArtBaseCopier {
 public:
  explicit TInvArtMatSetCopier(TBaseInvArtCDSFrame* editor) : TInvArtBaseCopier(editor) {}

  Currency SetAmount;
  int InvCenterKey = 0;
  int TransKind = 0;
  QString SetName;
  QString TransKindCaption;
  int StockKey = 0;
  int NoFinPatCount = 0, UnrelatedCount = 0, NotSellableCount = 0;

  // Shows the choice dialog; the editor's menu item starts it, a test may
  // answer in its place. True on OK.
  static bool (*SelectDialog)(TInvArtMatSetCopier* copier, TDataSetDef* lines);

  QString GetSelectList() override;
  QString GetFromClause() override;
  QString GetWhereClause() override;
  QString GetOrderByClause() override;
  void SetSourceParams() override;
  void CopyLine() override;
  void AfterCopy() override;
  bool AcceptRow() override;
  QString GetCaption() override;
  void Execute() override;

  // The warehouse the set's goods are related to.
  int EffectiveStock() const;
  // The count of the set's leaf goods lines.
  int CountSetGoods() const;
  // The parameter text of the confirmation.
  QString ConfirmText(int count) const;
};

// The goods-set choice of the inventory sheet editor.
class TInvArtMatSetSelectDlg : public TForm {
  VIVUR_CLASS(TInvArtMatSetSelectDlg)
 public:
  explicit TInvArtMatSetSelectDlg(TComponent* owner) : TForm(owner) {}
  void AfterConstruction() override;

  TLabel *lbl_Set = nullptr, *lbl_Center = nullptr, *lbl_Amount = nullptr, *lbl_Decs = nullptr,
         *lbl_TransKind = nullptr, *lbl_Stock = nullptr, *lbl_OppKind = nullptr, *lbl_TransInfMsg = nullptr,
         *lbl_DescMsg = nullptr;
  TComboBox *cb_Set = nullptr, *cb_TransKind = nullptr, *cb_Stock = nullptr, *cb_OppKind = nullptr;
  TZfdCodeEdit* edt_Center = nullptr;
  TEdit* edt_Desc = nullptr;
  TZfdNumEdit* edt_Amount = nullptr;
  TCheckBox *cb_EstimatedPrice = nullptr, *cb_UseNormalPrice = nullptr;
  TSpeedButton* btn_Set = nullptr;
  TBitBtn *btn_OK = nullptr, *btn_Cancel = nullptr;

  // Loads the copier's state and the kinds of the lines' definition.
  void Start(TInvArtMatSetCopier* copier, TDataSetDef* lines);
  // Writes the choices back into the copier (after OK).
  void Save(TInvArtMatSetCopier* copier);

  void cb_TransKindChange(TObject* Sender);
  void btn_SetClick(TObject* Sender);
  void edt_CenterBtnClick(TObject* Sender);
  void FormCloseQuery(TObject* Sender, bool& CanClose);

  // The chosen kind, or -1.
  int ChosenKind() const;

 private:
  // The OK's checks; the centre code becomes its key.
  void checkChoices();
  bool quantityOnly_ = false;
  int centerKey_ = 0;
};

bool ExecInvArtMatSetSelectDlg(TInvArtMatSetCopier* copier, TDataSetDef* lines);
