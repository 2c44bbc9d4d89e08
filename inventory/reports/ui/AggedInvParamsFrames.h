// The conditions page of a designed amount column of the aggregated
// inventory transaction reports and of the inventory balance: which sheets
// (classes, kinds, dates, department, voucher states), which lines (goods
// and centre codes, transaction kinds, batches, warehouse) and which
// accounts and details feed the column. The page writes them as the
// attributes of an empty `_VQXML` root in the component's XML data, only
// those that restrict something; TIATColCond reads them back in the
// reports. An inactive page (a column of another field) empties the XML.
//
//   TDOMDocument doc;
//   page->LoadFromComponent(&doc, column);   // the column's stored XML
//   page->SaveToComponent(&doc, column);     // raises with a frame's message
//
// The stored text comes back from definitions anybody may have edited:
// the readers take kind keys as integers only, numbers as numbers and
// codes as texts; an unreadable document reads as no conditions.
#pragma once

#include "designer/forms/ui/CompEdit.h"
#include "platform/ui/Forms.h"

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

class TButton;
class TCheckBox;
class TCheckListBox;
class TComboBox;
class TDOMNode;
class TLabel;
class TPageControl;
class TRadioButton;
class TRadioGroup;
class TTabSheet;
class TZfdCodeEdit;
class TZfdDateEdit;

inline constexpr int AggedInvCondPage = 103;
inline constexpr int InvBalCondPage = 104;
inline constexpr char SInvCondsCaption[] = "شرايط";
inline constexpr char SAggNoArtClasses[] = "هيچ يک از کلاسهاي برگه انتخاب نشده است.";
inline constexpr char SAggNoArtKinds[] = "هيچيك از انواع برگه انتخاب نشدهاند.";
inline constexpr char SAggNoArtStates[] = "هيچيک از وضعيتهاي اسناد انتخاب نشدهاند.";
inline constexpr char SAggBadDates[] = "تاريخ شروع بايد کوچکتر از تاريخ خاتمه باشد.";
inline constexpr char SAggNoDept[] = "\"بخش\" تعيين نشده است.";
inline constexpr char SAggBadMatCodes[] = "کد كالاي شروع بايد کوچکتر يا مساوي کد كالاي خاتمه باشد.";
inline constexpr char SAggBadICCodes[] = "\"کد مرکز\" شروع بايد کوچکتر يا مساوي \"کد مرکز\" خاتمه باشد.";
inline constexpr char SAggNoTransKinds[] = "هيچيك از انواع رخداد انتخاب نشدهاند.";
inline constexpr char SAggNoneOfTwo[] = "هيچيك از رخدادهاي %s يا %s انتخاب نشدهاند.";
inline constexpr char SAggBadBatchCodes[] = "كد بچ شروع بايد كوچكتر يا مساوي كد بچ خاتمه باشد.";
inline constexpr char SAggNoStock[] = "انبار تعيين نشده است.";
inline constexpr char SAggBadAccCodes[] = "\"کد حساب\" شروع بايد کوچکتر از \"کد حساب\" خاتمه باشد.";
inline constexpr char SAggBadDetCodes[] = "كد شروع تفصيلي %d بايد كوچكتر يا مساوي كد خاتمه باشد.";

// Every transaction kind of an inventory line, 0 to 51.
inline constexpr uint64_t AllInvTransKinds = (uint64_t(1) << 52) - 1;
// Every sheet class, 0 to 7, and the voucher states the page offers.
inline constexpr int AllInvArtClasses = 0xFF;
inline constexpr int DefaultArtStates = 7;

// The kind keys of a stored list: integers only, anything else dropped.
QList<int> ParseKindKeys(const QString& text);

// The sheets: classes, kinds, dates, department, voucher states.
class TAggedInvArtsParamsFrame : public TFrame {
  VIVUR_CLASS(TAggedInvArtsParamsFrame)
 public:
  explicit TAggedInvArtsParamsFrame(TComponent* owner);

  TCheckListBox *clb_InvArtClasses = nullptr, *clb_ArtKinds = nullptr, *clb_ArtStateAcc = nullptr;
  TCheckBox *cb_AllArtKinds = nullptr, *cb_AllRcvArtKinds = nullptr, *cb_AllExtArtKinds = nullptr;
  TZfdDateEdit *edt_StDate = nullptr, *edt_EndDate = nullptr;
  TRadioButton *rb_AllDepts = nullptr, *rb_SingleDept = nullptr;
  TComboBox* cb_Depts = nullptr;

  // A null root (no document, an unreadable one) reads as no conditions.
  void LoadConds(const TDOMNode& root);
  void SaveConds(TDOMNode& root);
  void SetActive(bool active);
  bool Active() const { return active_; }
  void Validate() const;

  void cb_AllArtKindsClick(TObject* Sender);
  void cb_AllRcvArtKindsClick(TObject* Sender);
  void cb_AllExtArtKindsClick(TObject* Sender);
  void rb_DeptsClick(TObject* Sender);

 private:
  void checkKindsWithPrefix(const QString& prefix, bool checked);
  bool active_ = true;
};

// The lines: goods and centre codes, transaction kinds, batches, warehouse.
class TAggedInvTransParamsFrame : public TFrame {
  VIVUR_CLASS(TAggedInvTransParamsFrame)
 public:
  explicit TAggedInvTransParamsFrame(TComponent* owner);

  TZfdCodeEdit *edt_MatStCode = nullptr, *edt_MatEndCode = nullptr, *edt_MatCodePat = nullptr;
  TZfdCodeEdit *edt_ICStCode = nullptr, *edt_ICEndCode = nullptr, *edt_ICCodePat = nullptr;
  TButton* btn_TransKinds = nullptr;
  TCheckListBox* clb_BatchCtrl = nullptr;
  TZfdCodeEdit *edt_BatchStCode = nullptr, *edt_BatchEndCode = nullptr;
  TRadioButton *rb_AllStocks = nullptr, *rb_SingleStock = nullptr;
  TComboBox* cb_Stocks = nullptr;
  uint64_t TransKinds = AllInvTransKinds;

  void LoadConds(const TDOMNode& root);
  void SaveConds(TDOMNode& root);
  void SetActive(bool active);
  bool Active() const { return active_; }
  void Validate() const;

  void btn_TransKindsClick(TObject* Sender);
  void rb_StocksClick(TObject* Sender);

 private:
  std::vector<std::pair<const char*, TZfdCodeEdit*>> codes_;
  bool active_ = true;
};

// The voucher line's account and its five details: code ranges and patterns.
class TAggedInvAccDetsParamsFrame : public TFrame {
  VIVUR_CLASS(TAggedInvAccDetsParamsFrame)
 public:
  explicit TAggedInvAccDetsParamsFrame(TComponent* owner);

  // Row 0 the account, rows 1..5 the details (edt_AccStCode, edt_Det1StCode...).
  std::array<TZfdCodeEdit*, 6> StCodes{}, EndCodes{}, CodePats{};

  void LoadConds(const TDOMNode& root);
  void SaveConds(TDOMNode& root);
  void SetActive(bool active);
  bool Active() const { return active_; }
  void Validate() const;

 private:
  bool active_ = true;
};

// The page of the aggregated reports' amount columns.
class TceAggedInvParamsFrame : public TceFrame {
  VIVUR_CLASS(TceAggedInvParamsFrame)
 public:
  TceAggedInvParamsFrame(TComponent* owner, TCompEditDlg* editor);

  TPageControl* pc_Conds = nullptr;
  TTabSheet *ts_Arts = nullptr, *ts_Transes = nullptr, *ts_AccDets = nullptr;
  TAggedInvArtsParamsFrame* ArtsFrame = nullptr;
  TAggedInvTransParamsFrame* TransFrame = nullptr;
  TAggedInvAccDetsParamsFrame* AccDetsFrame = nullptr;

  // The component's field decides whether the page is active; then the
  // frames read the stored conditions.
  void LoadFromComponent(TDOMDocument* document, TPersistent* component) override;
  // Active: the frames check, then an empty root gets their attributes;
  // inactive: the document is emptied.
  void SaveToComponent(TDOMDocument* document, TPersistent* component) override;
  virtual void SetActive(bool active);
  bool Active() const { return active_; }
  // The fields whose columns carry conditions on this page.
  virtual bool TakesConditions(const QString& fieldName) const;

 protected:
  // The frames' attributes on a fresh root, checked first.
  void writeConds(TDOMDocument* document);
  bool active_ = true;
};

// The balance's page: the period category and whether the column is one of
// the parts by the conditions below.
class TceInvBalParamsFrame : public TceAggedInvParamsFrame {
  VIVUR_CLASS(TceInvBalParamsFrame)
 public:
  TceInvBalParamsFrame(TComponent* owner, TCompEditDlg* editor);

  TLabel* lbl_Category = nullptr;
  TRadioGroup* rg_Category = nullptr;
  TCheckBox* cb_CondsActive = nullptr;

  void LoadFromComponent(TDOMDocument* document, TPersistent* component) override;
  void SaveToComponent(TDOMDocument* document, TPersistent* component) override;
  void SetActive(bool active) override;
  bool TakesConditions(const QString& fieldName) const override;

  void cb_CondsActiveClick(TObject* Sender);
};

// A field whose column takes the aggregated reports' conditions (exact).
bool IsAggedInvCondField(const QString& fieldName);
// A field whose name ends in "Pat" (the balances' pattern fields).
bool IsPatCondField(const QString& fieldName);
// Empties a component's conditions document.
void ClearCondDocument(TDOMDocument* document);
// The declaration and the empty root the pages write on.
void ResetCondDocument(TDOMDocument* document);
