/*
 * Records an inspection result or a goods return on the current line of a dataset, splitting the
 * line when only part of its amount is covered. Execute drives both editors: it binds the fields,
 * shows a dialog, asks before a split, and only then lets Apply write. The dialogs validate their
 * input on closing, and the editors rely on that when they divide the amount. When a split is
 * needed, the line's typed values are remembered before anything is overwritten, and each further
 * part is inserted after the previous one and filled from them.
 */
#include "inventory/tempreceipts/ui/InvQrtTransBaseEditor.h"

#include "client/ui/AccCltApp.h"
#include "client/ui/AccCltAppQuery_p.h"
#include "client/ui/MessageDlg.h"
#include "controls/OrvaFormatter.h"
#include "controls/ZfdBaseEdit.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "inventory/documents/ui/InvDocumentsUi_p.h"
#include "inventory/tempreceipts/ui/InvQrtLineOps_p.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Finally.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/StdCtrls.h"
#include "ui/framework/DialogBuild.h"
#include "ui/framework/ReportDlg.h"

namespace {

QString iqeText(const char* s) { return QString::fromUtf8(s); }

bool iqeIs(const QString& a, const char* b) { return a.compare(QLatin1String(b), Qt::CaseInsensitive) == 0; }

// Only an explicit Yes counts as consent; No or any other way out of the box gives false.
bool iqeAsk(const QString& question) {
  return ShowMessageDlg(question, mtConfirmation, MsgBtn(mbYes) | MsgBtn(mbNo)) == mrYes;
}

// A plain column of the line itself that the user could type: the parts
// of a split line carry these (keys, order, amount and the line's users
// are the new line's own).
bool iqeCarried(const TDDField* fd) {
  TField* to = fd->BoundField();
  // Values that are computed, joined, read-only, generated or nested datasets are left out, since
  // they do not belong to the line as typed data.
  if (!to || fd->Kind() != dfkData || !fd->SQLExpr.isEmpty() || fd->ReadOnly || !fd->JoinTableName().isEmpty() ||
      fd->IsAggregate || !fd->MasterFieldName.isEmpty() || fd->AutoGenerateValue() == TAutoRefreshFlag::arAutoInc ||
      to->DataType() == TFieldType::ftDataSet)
    return false;
  for (const char* kept :
       {"iqtr_Key", "iqtr_InvQrtArtKey", "iqtr_Order", "iqtr_Inserter", "iqtr_Modifier", "iqtr_Amount"})
    if (iqeIs(fd->FieldName, kept))
      return false;
  return true;
}

}  // namespace

// Any value other than confirmed or rejected is named as pending.
QString InvQrtStateName(int state) {
  switch (state) {
    case QrtStateConfirmed: return iqeText("تاييد شده");
    case QrtStateRejected: return iqeText("رد شده");
    default: return iqeText("در انتظار");
  }
}

// Removes every character 31 from the formatter's output, so it does not reach captions and
// questions.
QString InvQrtAmountText(int decimals, Currency amount) {
  QString text;
  FormatAmountValue(decimals, dsNeutral, text, amount);
  return text.remove(QChar(31));
}

// ---- the base ----

TInvQrtTransBaseEditor::TInvQrtTransBaseEditor(TClientDataSet* lines, TDataSetDef* linesDef)
    : Lines(lines), LinesDef(linesDef) {
  // Read once, so the dataset must already stand on the line to edit when the editor is
  // constructed.
  MatUnit = SheetFieldInt(lines, "iqtr_MatUnit");
}

TInvQrtTransBaseEditor::~TInvQrtTransBaseEditor() = default;

// State and amount are required fields; the minor pair may be missing, which is why ClearZeroMinor
// tests those pointers. Overrides call this first and then bind their own fields.
void TInvQrtTransBaseEditor::BindFields() {
  iqtr_State = QrtRequiredField(Lines, "iqtr_State");
  iqtr_Amount = QrtRequiredField(Lines, "iqtr_Amount");
  iqtr_MinorUnit = Lines->FindField(QStringLiteral("iqtr_MinorUnit"));
  iqtr_MinorAmount = Lines->FindField(QStringLiteral("iqtr_MinorAmount"));
}

// Binding comes first because AskDetails and ConfirmSplit read the amount through the bound field.
// The dataset is not changed before both have agreed, so stopping at either leaves the line as it
// was.
bool TInvQrtTransBaseEditor::Execute() {
  BindFields();
  if (!AskDetails() || !ConfirmSplit())
    return false;
  Lines->DisableControls();
  // Runs on every way out of the scope, so the controls come back even when Apply throws.
  Finally enable{[this] { Lines->EnableControls(); }};
  Apply();
  return true;
}

// A null amount counts as zero. Needs BindFields to have run, as it uses iqtr_Amount directly.
Currency TInvQrtTransBaseEditor::LineAmount() const {
  return iqtr_Amount->IsNull() ? Currency() : iqtr_Amount->AsCurrency();
}

// Looks up the amount field by name instead of using the bound pointer, so it also works before
// BindFields.
QString TInvQrtTransBaseEditor::LineText() const {
  TAccCltApp* app = AccCltApp();
  // Four decimals are the fallback when the line has no unit or there is no application object to
  // ask.
  int frac = 4;
  QString abbrev, unitName;
  if (MatUnit > 0 && app) {
    app->GetUnitInf(MatUnit, frac, abbrev);
    unitName = app->GetUnitName(MatUnit);
  }
  QString matName;
  if (const int mat = SheetFieldInt(Lines, "iqtr_MatKey"); mat > 0 && app) {
    TReqQuery q(*app, QStringLiteral("mat_Name from _Mats where mat_Key = ?"), {qpInt(mat)});
    if (q.HasRow())
      matName = q.Text(0);
  }
  TField* amount = Lines->FindField(QStringLiteral("iqtr_Amount"));
  const Currency v = amount && !amount->IsNull() ? amount->AsCurrency() : Currency();
  return FormatV(iqeText(SQrtTransText), InvQrtAmountText(frac, v), unitName, matName);
}

// Must run while the dataset still stands on the original line and before a result is written to
// it. The flag makes later calls do nothing, so InsertPart cannot pick up values from a part that
// was just written. Without a dataset definition nothing is remembered and new parts carry no
// copied values.
void TInvQrtTransBaseEditor::TakeSplitLine() {
  if (splitTaken_)
    return;
  splitTaken_ = true;
  if (!LinesDef)
    return;
  TDDFields* fields = LinesDef->Fields();
  for (int i = 0; i < fields->Count(); ++i) {
    const TDDField* fd = fields->GetItem(i);
    if (!iqeCarried(fd))
      continue;
    TField* from = Lines->FindField(fd->FieldName);
    // Null values are not remembered, so InsertPart leaves those fields of a new line alone.
    if (from && !from->IsNull())
      splitValues_.emplace_back(fd->FieldName, from->Value());
  }
}

// Leaves the dataset in insert state on the new line; the caller fills in the part's own values
// and posts.
void TInvQrtTransBaseEditor::InsertPart() {
  TakeSplitLine();
  // Insert places a line before the current one, so stepping forward first puts the part directly
  // after the split line. With lines A and B and A being split, Next reaches B and the part lands
  // between them. If B is the line being split, Next hits the end and the part is appended
  // instead.
  Lines->Next();
  if (Lines->Eof()) {
    Lines->Last();
    Lines->Append();
  } else {
    Lines->Insert();
  }
  for (const auto& [name, value] : splitValues_)
    if (TField* to = Lines->FindField(name))
      SheetWriteField(to, value);
}

// Acts only when a minor unit is set. A unit with a null or zero minor amount has both fields set
// to null; a unit with an amount above zero is left alone.
void TInvQrtTransBaseEditor::ClearZeroMinor() {
  if (!iqtr_MinorUnit || iqtr_MinorUnit->IsNull() || iqtr_MinorUnit->AsInteger() == 0 || !iqtr_MinorAmount)
    return;
  if (iqtr_MinorAmount->IsNull() || iqtr_MinorAmount->AsCurrency() == Currency()) {
    SheetWriteField(iqtr_MinorUnit, QVariant());
    SheetWriteField(iqtr_MinorAmount, QVariant());
  }
}

// ---- inspection ----

void TInvQrtTransInspector::BindFields() {
  TInvQrtTransBaseEditor::BindFields();
  iqtr_InspectNum = QrtRequiredField(Lines, "iqtr_InspectNum");
  iqtr_InspectDate = QrtRequiredField(Lines, "iqtr_InspectDate");
  iqtr_InspectDesc = Lines->FindField(QStringLiteral("iqtr_InspectDesc"));
}

// The text and amount are read from the line before the dialog opens; the dialog gets copies and
// never touches the dataset.
bool TInvQrtTransInspector::AskDetails() {
  const QString text = LineText();
  const Currency amount = LineAmount();
  return RunDialog<TInvQrtInspectInfDlg>([&](TInvQrtInspectInfDlg* d) { d->Start(text, amount); },
                                         [&](TInvQrtInspectInfDlg* d) { Results = d->Results(); });
}

// A single result changes the line in place and needs no question. No result at all gives false
// and ends Execute, which is what lets Apply use Results.front().
bool TInvQrtTransInspector::ConfirmSplit() {
  if (Results.size() <= 1)
    return !Results.empty();
  int frac = 4;
  if (TAccCltApp* app = AccCltApp(); app && MatUnit > 0) {
    QString abbrev;
    app->GetUnitInf(MatUnit, frac, abbrev);
  }
  QString parts;
  for (const TInvQrtInspectInf& r : Results)
    parts += FormatV(iqeText(SQrtInspectSplitLine), InvQrtStateName(r.State), InvQrtAmountText(frac, r.Amount)) +
             QStringLiteral("\r\r");
  return iqeAsk(FormatV(iqeText(SQrtInspectSplit), int(Results.size()), parts));
}

// Expects the line to be in edit or insert state already, and posts it at the end.
void TInvQrtTransInspector::applyResult(const TInvQrtInspectInf& r) {
  SheetWriteField(iqtr_State, r.State);
  iqtr_Amount->SetAsCurrency(r.Amount);
  ClearZeroMinor();
  QrtSetDate(iqtr_InspectDate, r.InspectDate);
  QrtSetText(iqtr_InspectDesc, r.Desc);
  // A number of 0 means none was given, and the field keeps what it holds. The pending remainder
  // comes with 0.
  if (r.InspectNum > 0)
    iqtr_InspectNum->SetAsInteger(r.InspectNum);
  Lines->Post();
}

// The first result goes to the original line, the others to new lines after it in the same order.
// With an amount of 10, confirmed 6 and rejected 3, the original line becomes pending with 1,
// followed by a confirmed line of 6 and a rejected one of 3.
void TInvQrtTransInspector::Apply() {
  Lines->Edit();
  // Taken before the first result overwrites the line, so all parts start from the original
  // values.
  TakeSplitLine();
  applyResult(Results.front());
  for (size_t i = 1; i < Results.size(); ++i) {
    InsertPart();
    applyResult(Results[i]);
  }
}

// ---- return ----

void TInvQrtTransReturner::BindFields() {
  TInvQrtTransBaseEditor::BindFields();
  iqtr_Returned = QrtRequiredField(Lines, "iqtr_Returned");
  iqtr_ReturnDate = QrtRequiredField(Lines, "iqtr_ReturnDate");
  iqtr_ReturnDesc = Lines->FindField(QStringLiteral("iqtr_ReturnDesc"));
  iqtr_ReturnNum = Lines->FindField(QStringLiteral("iqtr_ReturnNum"));
}

bool TInvQrtTransReturner::AskDetails() {
  const QString text = LineText();
  const Currency amount = LineAmount();
  return RunDialog<TInvQrtReturnDlg>([&](TInvQrtReturnDlg* d) { d->Start(text, amount); },
                                     [&](TInvQrtReturnDlg* d) {
                                       ReturnDate = d->edt_ReturnDate->GetDate();
                                       ReturnNum = d->edt_ReturnNum->GetAsInteger();
                                       ReturnDesc = d->edt_ReturnDesc->GetText();
                                       ReturnedAmount = d->edt_ReturnedAmount->GetAsCurrency();
                                     });
}

// Returning the whole amount splits nothing and needs no question. Returning 4 of 10 asks about
// two lines: 4 returned and 6 kept.
bool TInvQrtTransReturner::ConfirmSplit() {
  const Currency amount = LineAmount();
  if (ReturnedAmount >= amount)
    return true;
  int frac = 4;
  if (TAccCltApp* app = AccCltApp(); app && MatUnit > 0) {
    QString abbrev;
    app->GetUnitInf(MatUnit, frac, abbrev);
  }
  const QString parts = FormatV(iqeText(SQrtReturnSplitReturned), InvQrtAmountText(frac, ReturnedAmount)) +
                        FormatV(iqeText(SQrtReturnSplitKept), InvQrtAmountText(frac, amount - ReturnedAmount));
  return iqeAsk(FormatV(iqeText(SQrtReturnSplit), parts));
}

void TInvQrtTransReturner::Apply() {
  // Kept in a local because iqtr_Amount is overwritten below, while the remainder still has to be
  // computed from the original amount.
  const Currency amount = LineAmount();
  Lines->Edit();
  TakeSplitLine();
  SheetWriteField(iqtr_Returned, true);
  iqtr_Amount->SetAsCurrency(ReturnedAmount);
  ClearZeroMinor();
  QrtSetDate(iqtr_ReturnDate, ReturnDate);
  QrtSetText(iqtr_ReturnDesc, ReturnDesc);
  // The number field is optional, and a number of 0 leaves it untouched.
  if (ReturnNum > 0 && iqtr_ReturnNum)
    iqtr_ReturnNum->SetAsInteger(ReturnNum);
  Lines->Post();
  // The dialog refuses more than the line's amount, so what gets past this test is a partial
  // return with a remainder above zero.
  if (ReturnedAmount == amount)
    return;
  InsertPart();
  // The kept part gets its flag written explicitly, whatever the carried values hold.
  SheetWriteField(iqtr_Returned, false);
  iqtr_Amount->SetAsCurrency(amount - ReturnedAmount);
  ClearZeroMinor();
  Lines->Post();
}

// ---- the dialogs ----

namespace {

// Negative input is ruled out here, and the closing checks depend on it: they test only for zero
// and for exceeding the line's amount.
TZfdNumEdit* iqeAmountEdit(TForm* f, const char* name, int left, int top) {
  auto* e = PlaceControl<TZfdNumEdit>(f, f, name, left, top, 160, 24);
  e->SetFracCount(4);
  e->SetAllowNegative(false);
  return e;
}

TZfdNumEdit* iqeNumberEdit(TForm* f, const char* name, int left, int top) {
  auto* e = PlaceControl<TZfdNumEdit>(f, f, name, left, top, 160, 24);
  e->SetFracCount(0);
  e->SetAllowNegative(false);
  return e;
}

}  // namespace

VIVUR_DEFINE_CLASS(TInvQrtInspectInfDlg, TForm, CreatableFactory<TInvQrtInspectInfDlg>(),
                   [](TClassBuilder<TInvQrtInspectInfDlg>& b) {
                     b.Method("FormCloseQuery", &TInvQrtInspectInfDlg::FormCloseQuery);
                   })

void TInvQrtInspectInfDlg::AfterConstruction() {
  TForm::AfterConstruction();
  constexpr int width = 460, height = 280;
  SetDialogFrame(this, width, height);
  SetCaption(iqeText("اعلام نتيجه بازرسي"));
  auto label = [this](const char* name, const char* caption, int top) {
    // The label sits 4 lower than its row so that its text lines up with the 24-high edit beside
    // it.
    return PlaceCaptioned<TLabel>(this, this, name, caption, 320, top + 4, 130);
  };
  lbl_TransInf = PlaceCaptioned<TLabel>(this, this, "lbl_TransInf", "", 10, 10, 440);
  lbl_InspectDate = label("lbl_InspectDate", "تاريخ بازرسي: ", 40);
  edt_InspectDate = PlaceControl<TZfdDateEdit>(this, this, "edt_InspectDate", 150, 40, 160, 24);
  lbl_InspectNum = label("lbl_InspectNum", "شماره بازرسي: ", 70);
  edt_InspectNum = iqeNumberEdit(this, "edt_InspectNum", 150, 70);
  lbl_Confirmed = label("lbl_Confirmed", "مقدار تاييد شده: ", 100);
  edt_ConfirmedAmount = iqeAmountEdit(this, "edt_ConfirmedAmount", 150, 100);
  lbl_ConfirmDesc = label("lbl_ConfirmDesc", "شرح تاييد: ", 130);
  edt_ConfirmDesc = PlaceControl<TEdit>(this, this, "edt_ConfirmDesc", 10, 130, 300, 24);
  lbl_Rejected = label("lbl_Rejected", "مقدار رد شده: ", 160);
  edt_RejectedAmount = iqeAmountEdit(this, "edt_RejectedAmount", 150, 160);
  lbl_RejectDesc = label("lbl_RejectDesc", "شرح رد: ", 190);
  edt_RejectDesc = PlaceControl<TEdit>(this, this, "edt_RejectDesc", 10, 190, 300, 24);
  AddOkCancel(this, width, height, btn_OK, btn_Cancel);
  OnCloseQuery = [this](TObject* s, bool& can) { FormCloseQuery(s, can); };
}

// Proposes today's date and the whole amount as confirmed, so accepting the dialog unchanged gives
// one result and no split. The amount is kept as the ceiling for the closing check and the base of
// the pending remainder.
void TInvQrtInspectInfDlg::Start(const QString& lineText, Currency lineAmount) {
  lineAmount_ = lineAmount;
  lbl_TransInf->SetCaption(lineText);
  edt_InspectDate->SetDate(Date());
  edt_ConfirmedAmount->SetAsCurrency(lineAmount);
  edt_RejectedAmount->SetAsCurrency(Currency());
}

// Checks only when the dialog closes with OK; cancelling leaves CanClose as it came in. Each
// exception carries the message for one broken rule, and the check's outcome decides whether the
// dialog may close.
void TInvQrtInspectInfDlg::FormCloseQuery(TObject*, bool& CanClose) {
  if (ModalResult() != mrOk)
    return;
  CanClose = RunDialogCheck([this] {
    const Currency confirmed = edt_ConfirmedAmount->GetAsCurrency(), rejected = edt_RejectedAmount->GetAsCurrency();
    if (confirmed == Currency() && rejected == Currency())
      throw Exception(iqeText(SQrtInspectNoAmounts));
    if (edt_InspectDate->GetDate() == 0)
      throw Exception(iqeText(SQrtInspectNoDate));
    // A sum below the line's amount is allowed; Results turns the difference into a pending part.
    if (confirmed + rejected > lineAmount_)
      throw Exception(iqeText(SQrtInspectAboveAmount));
  });
}

// Relies on the closing check having kept the sum within the line's amount. For 10 with 6
// confirmed and 3 rejected it gives pending 1, confirmed 6, rejected 3; for 10 fully confirmed the
// rest is 0 and only the confirmed result remains. The pending part goes first, so the original
// line is the one that stays open. It carries no number, date or description, while the other two
// share number and date.
std::vector<TInvQrtInspectInf> TInvQrtInspectInfDlg::Results() const {
  std::vector<TInvQrtInspectInf> out;
  const Currency confirmed = edt_ConfirmedAmount->GetAsCurrency(), rejected = edt_RejectedAmount->GetAsCurrency();
  const TDateTime date = edt_InspectDate->GetDate();
  const int num = edt_InspectNum->GetAsInteger();
  if (const Currency rest = lineAmount_ - confirmed - rejected; rest > Currency())
    out.push_back({QrtStatePending, 0, 0, rest, QString()});
  if (confirmed != Currency())
    out.push_back({QrtStateConfirmed, num, date, confirmed, edt_ConfirmDesc->GetText()});
  if (rejected != Currency())
    out.push_back({QrtStateRejected, num, date, rejected, edt_RejectDesc->GetText()});
  return out;
}

VIVUR_DEFINE_CLASS(TInvQrtReturnDlg, TForm, CreatableFactory<TInvQrtReturnDlg>(),
                   [](TClassBuilder<TInvQrtReturnDlg>& b) {
                     b.Method("FormCloseQuery", &TInvQrtReturnDlg::FormCloseQuery);
                   })

void TInvQrtReturnDlg::AfterConstruction() {
  TForm::AfterConstruction();
  constexpr int width = 460, height = 220;
  SetDialogFrame(this, width, height);
  SetCaption(iqeText("اعلام برگشت"));
  auto label = [this](const char* name, const char* caption, int top) {
    return PlaceCaptioned<TLabel>(this, this, name, caption, 320, top + 4, 130);
  };
  lbl_TransInf = PlaceCaptioned<TLabel>(this, this, "lbl_TransInf", "", 10, 10, 440);
  lbl_ReturnDate = label("lbl_ReturnDate", "تاريخ برگشت: ", 40);
  edt_ReturnDate = PlaceControl<TZfdDateEdit>(this, this, "edt_ReturnDate", 150, 40, 160, 24);
  lbl_ReturnNum = label("lbl_ReturnNum", "شماره برگشت: ", 70);
  edt_ReturnNum = iqeNumberEdit(this, "edt_ReturnNum", 150, 70);
  lbl_Returned = label("lbl_Returned", "مقدار برگشت: ", 100);
  edt_ReturnedAmount = iqeAmountEdit(this, "edt_ReturnedAmount", 150, 100);
  lbl_ReturnDesc = label("lbl_ReturnDesc", "شرح برگشت: ", 130);
  edt_ReturnDesc = PlaceControl<TEdit>(this, this, "edt_ReturnDesc", 10, 130, 300, 24);
  AddOkCancel(this, width, height, btn_OK, btn_Cancel);
  OnCloseQuery = [this](TObject* s, bool& can) { FormCloseQuery(s, can); };
}

// Proposes today and the full amount, so accepting it unchanged returns the whole line without a
// split.
void TInvQrtReturnDlg::Start(const QString& lineText, Currency lineAmount) {
  lineAmount_ = lineAmount;
  lbl_TransInf->SetCaption(lineText);
  edt_ReturnDate->SetDate(Date());
  edt_ReturnedAmount->SetAsCurrency(lineAmount);
}

// Applies on OK only. The returned amount must be above zero and at most the line's amount, which
// is what Apply needs to compute the kept part.
void TInvQrtReturnDlg::FormCloseQuery(TObject*, bool& CanClose) {
  if (ModalResult() != mrOk)
    return;
  CanClose = RunDialogCheck([this] {
    if (edt_ReturnDate->GetDate() == 0)
      throw Exception(iqeText(SQrtReturnNoDate));
    const Currency returned = edt_ReturnedAmount->GetAsCurrency();
    if (returned == Currency())
      throw Exception(iqeText(SQrtReturnNoAmount));
    if (returned > lineAmount_)
      throw Exception(iqeText(SQrtReturnAboveAmount));
  });
}
