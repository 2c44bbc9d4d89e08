// The single-line editors of a temporary receipt's lines: the result of an
// inspection and the return of goods recorded on the current line of the
// sheet being edited. A line may be split: part confirmed, part rejected,
// the rest pending; or part returned and the rest kept. Each further part
// becomes a new line after the split one, carrying its fields. Everything
// stays in the editor's line dataset until the sheet is saved, where the
// editor's line rules and the server's decide.
//
//   TInvQrtTransInspector(lines, editor->DetDSD).Execute();
#pragma once

#include "platform/rtl/Currency.h"
#include "platform/rtl/DateTime.h"
#include "platform/ui/Forms.h"

#include <QString>
#include <QVariant>
#include <vector>

class TBitBtn;
class TClientDataSet;
class TDataSetDef;
class TEdit;
class TField;
class TLabel;
class TZfdDateEdit;
class TZfdNumEdit;

inline constexpr char SQrtTransText[] = "مقدار رسيد موقت: %s %s کالاي %s";
inline constexpr char SQrtInspectNoAmounts[] = "هيچيک از مقادير تاييد يا رد شده تعيين نشده است.";
inline constexpr char SQrtInspectNoDate[] = "تاريخ بازرسي تعيين نشده است.";
inline constexpr char SQrtInspectAboveAmount[] =
    "جمع مقادير تاييد و رد شده بايد کوچکتر يا مساوي مقدار اوليه (مقدار رخداد) باشد.";
inline constexpr char SQrtInspectSplit[] =
    "اعلام بازرسي رخداد منجر به افراز رخداد اوليه به %d رخداد خواهد شد: \r\r%s ايجاد خواهد شد. آيا تاييد ميکنيد؟";
inline constexpr char SQrtInspectSplitLine[] = "يک سطر با وضعيت بازرسي %s و مقدار %s";
inline constexpr char SQrtReturnNoDate[] = "تاريخ برگشت تعيين نشده است.";
inline constexpr char SQrtReturnNoAmount[] = "مقدار برگشت تعيين نشده است.";
inline constexpr char SQrtReturnAboveAmount[] = "مقدار برگشت بايد کوچکتر يا مساوي مقدار اوليه (مقدار رخداد) باشد.";
inline constexpr char SQrtReturnSplit[] =
    "اعلام برگشت رخداد منجر به افراز رخداد اوليه به دو رخداد خواهد شد: \r\r%s ايجاد خواهد شد. آيا تاييد ميکنيد؟";
inline constexpr char SQrtReturnSplitReturned[] = "يک سطر برگشت شده با مقدار %s\r\r";
inline constexpr char SQrtReturnSplitKept[] = "يک سطر برگشت نشده با مقدار %s\r\r";

// The inspection states of a line: iqtr_State.
enum : int { QrtStatePending = 0, QrtStateConfirmed = 1, QrtStateRejected = 2 };
// "در انتظار", "تاييد شده", "رد شده".
QString InvQrtStateName(int state);
// An amount with the decimals given, as the dialogs and questions show it.
QString InvQrtAmountText(int decimals, Currency amount);

// One result of an inspection.
struct TInvQrtInspectInf {
  int State = QrtStatePending;
  int InspectNum = 0;
  TDateTime InspectDate = 0;
  Currency Amount;
  QString Desc;
};

class TInvQrtTransBaseEditor {
 public:
  TInvQrtTransBaseEditor(TClientDataSet* lines, TDataSetDef* linesDef);
  virtual ~TInvQrtTransBaseEditor();

  // Binds, asks, confirms, then applies with the lines' controls held;
  // false when the user stopped.
  bool Execute();

  virtual bool AskDetails() { return true; }
  virtual bool ConfirmSplit() { return true; }
  virtual void BindFields();
  virtual void Apply() = 0;

  // "مقدار رسيد موقت: ..." of the current line.
  QString LineText() const;

 protected:
  // The fields of the split line a new part carries, taken once.
  void TakeSplitLine();
  // A new line after the current one (appended after the last), holding
  // the split line's copied fields.
  void InsertPart();
  // A zero minor amount leaves no minor unit on the line.
  void ClearZeroMinor();
  Currency LineAmount() const;

  TClientDataSet* Lines;  // not owned
  TDataSetDef* LinesDef;  // not owned
  int MatUnit = 0;
  TField *iqtr_State = nullptr, *iqtr_Amount = nullptr, *iqtr_MinorUnit = nullptr, *iqtr_MinorAmount = nullptr;

 private:
  std::vector<std::pair<QString, QVariant>> splitValues_;
  bool splitTaken_ = false;
};

class TInvQrtTransInspector : public TInvQrtTransBaseEditor {
 public:
  using TInvQrtTransBaseEditor::TInvQrtTransBaseEditor;
  bool AskDetails() override;
  bool ConfirmSplit() override;
  void BindFields() override;
  void Apply() override;

  // The dialog's results, in the order they are applied.
  std::vector<TInvQrtInspectInf> Results;

 private:
  void applyResult(const TInvQrtInspectInf& r);
  TField *iqtr_InspectNum = nullptr, *iqtr_InspectDate = nullptr, *iqtr_InspectDesc = nullptr;
};

class TInvQrtTransReturner : public TInvQrtTransBaseEditor {
 public:
  using TInvQrtTransBaseEditor::TInvQrtTransBaseEditor;
  bool AskDetails() override;
  bool ConfirmSplit() override;
  void BindFields() override;
  void Apply() override;

  TDateTime ReturnDate = 0;
  int ReturnNum = 0;
  QString ReturnDesc;
  Currency ReturnedAmount;

 private:
  TField *iqtr_Returned = nullptr, *iqtr_ReturnDate = nullptr, *iqtr_ReturnDesc = nullptr, *iqtr_ReturnNum = nullptr;
};

class TInvQrtInspectInfDlg : public TForm {
  VIVUR_CLASS(TInvQrtInspectInfDlg)
 public:
  explicit TInvQrtInspectInfDlg(TComponent* owner) : TForm(owner) {}
  void AfterConstruction() override;

  TLabel *lbl_TransInf = nullptr, *lbl_InspectDate = nullptr, *lbl_InspectNum = nullptr, *lbl_Confirmed = nullptr,
         *lbl_ConfirmDesc = nullptr, *lbl_Rejected = nullptr, *lbl_RejectDesc = nullptr;
  TZfdDateEdit* edt_InspectDate = nullptr;
  TZfdNumEdit *edt_InspectNum = nullptr, *edt_ConfirmedAmount = nullptr, *edt_RejectedAmount = nullptr;
  TEdit *edt_ConfirmDesc = nullptr, *edt_RejectDesc = nullptr;
  TBitBtn *btn_OK = nullptr, *btn_Cancel = nullptr;

  void Start(const QString& lineText, Currency lineAmount);
  void FormCloseQuery(TObject* Sender, bool& CanClose);
  // The results in the order they apply: the pending remainder, the
  // confirmed part, the rejected part (each only when above 0).
  std::vector<TInvQrtInspectInf> Results() const;

 private:
  Currency lineAmount_;
};

class TInvQrtReturnDlg : public TForm {
  VIVUR_CLASS(TInvQrtReturnDlg)
 public:
  explicit TInvQrtReturnDlg(TComponent* owner) : TForm(owner) {}
  void AfterConstruction() override;

  TLabel *lbl_TransInf = nullptr, *lbl_ReturnDate = nullptr, *lbl_ReturnNum = nullptr, *lbl_Returned = nullptr,
         *lbl_ReturnDesc = nullptr;
  TZfdDateEdit* edt_ReturnDate = nullptr;
  TZfdNumEdit *edt_ReturnNum = nullptr, *edt_ReturnedAmount = nullptr;
  TEdit* edt_ReturnDesc = nullptr;
  TBitBtn *btn_OK = nullptr, *btn_Cancel = nullptr;

  void Start(const QString& lineText, Currency lineAmount);
  void FormCloseQuery(TObject* Sender, bool& CanClose);

 private:
  Currency lineAmount_;
};
