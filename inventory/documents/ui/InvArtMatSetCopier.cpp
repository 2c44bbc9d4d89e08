/*
 * Appends lines to the inventory sheet open in an editor, one for each accepted row of a source
 * query, and holds the goods-set form of that copy with its dialog. Execute seeds the copier from
 * the sheet, lets the dialog overwrite the choices, counts and confirms, and then calls Run, which
 * binds the line fields and drives the shared loop. The copier object is the state they share: the
 * dialog writes it, the query parameters and the line writer read it, and the row test leaves in
 * it the counts reported at the end. Binding must come before the loop, and the dialog before the
 * count, since it supplies the set's key.
 */
#include "inventory/documents/ui/InvArtMatSetCopier.h"

#include <QApplication>

#include "client/AmountArith.h"
#include "client/ui/AccCltApp.h"
#include "client/ui/AccCltAppQuery_p.h"
#include "client/ui/MessageDlg.h"
#include "client/ui/OrvaCltApp.h"
#include "controls/OrvaFormatter.h"
#include "controls/ZfdBaseEdit.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "core/ui/DynamicCDS.h"
#include "core/ui/OrvaCDS.h"
#include "inventory/base/ui/InvCentersDD_DM.h"
#include "inventory/base/ui/MatSetLinesCDSFrame.h"
#include "inventory/base/ui/SelectInvCenterByTreeDlg.h"
#include "inventory/base/ui/StocksDD_DM.h"
#include "inventory/documents/ui/BaseInvArtCDSFrame.h"
#include "inventory/documents/ui/BaseInvArtParams.h"
#include "inventory/documents/ui/InvDocumentsUi_p.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Finally.h"
#include "platform/rtl/Literal.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"
#include "ui/framework/DialogBuild.h"
#include "ui/framework/ReportDlg.h"
#include "ui/framework/WaitForm.h"

namespace {

QString imsText(const char* s) { return QString::fromUtf8(s); }

TField* imsField(TDataSet* ds, const char* name) { return ds->FindField(QString::fromLatin1(name)); }

// Throws on a missing field, so a query or definition that lost a column fails with its name and
// not through a null pointer later.
TField* imsRequired(TDataSet* ds, const char* name) {
  TField* f = imsField(ds, name);
  if (!f)
    throw Exception(QStringLiteral("Sys Error: the sheet's lines have no field %1").arg(QString::fromLatin1(name)));
  return f;
}

// Kinds 37-39 carry no amount, warehouse or counterparty of their own.
bool imsCarriesNothing(int kind) { return kind >= 37 && kind <= 39; }
// Kinds 44 and 45 lose only the centre here; unlike 37-39 they still need an amount and a
// warehouse.
bool imsWithoutCenter(int kind) { return imsCarriesNothing(kind) || kind == 44 || kind == 45; }
bool imsIsReceipt(int kind) { return kind >= 0 && kind <= 5; }

}  // namespace

// ---- what every line copier shares ----

namespace {
// One slot per source, handed out by reference so that setting, testing and running work on the
// same function. The array has three places, so a new enumerator beyond the value 2 needs a larger
// one. Being a local static, it exists from the first call, however early a registration comes.
std::function<void(TBaseInvArtCDSFrame*, int)>& imsImport(TInvArtImportSource source) {
  static std::function<void(TBaseInvArtCDSFrame*, int)> runs[3];
  return runs[static_cast<int>(source)];
}
}  // namespace

void SetInvArtImport(TInvArtImportSource source, std::function<void(TBaseInvArtCDSFrame*, int)> run) {
  imsImport(source) = std::move(run);
}

bool HasInvArtImport(TInvArtImportSource source) { return bool(imsImport(source)); }

// Does nothing, without a message, when no import is registered for the source, the editor is null
// or the sheet is read-only.
void RunInvArtImport(TBaseInvArtCDSFrame* editor, TInvArtImportSource source, int mode) {
  if (imsImport(source) && editor && !editor->IsReadOnly())
    imsImport(source)(editor, mode);
}

// The ampersand marks a menu's shortcut letter and would show up as a character in a window's
// text.
QString CopyMenuCaption(TMenuItem* item) {
  QString c = item ? item->Caption() : QString();
  return c.remove(QLatin1Char('&'));
}

QString CopyAmountText(Currency v) {
  QString text;
  FormatAmountValue(4, dsNeutral, text, v);
  return text.remove(QChar(31));
}

// Values and captions are paired by position, up to the shorter list. Entries that are not whole
// numbers, or that the offered test refuses, are left out; an empty test offers everything. A null
// definition or an unknown field leaves the combo empty with nothing selected, and a current value
// that is not offered gives way to the first entry.
void FillCopyPickCombo(TDataSetDef* lines, const char* field, TComboBox* combo, int current,
                       const std::function<bool(int)>& offered) {
  combo->Items()->Clear();
  int index = -1;
  TDDField* fd = lines ? lines->FindField(QString::fromLatin1(field)) : nullptr;
  if (fd) {
    TStrings* values = fd->ValueList();
    TStrings* captions = fd->PickList();
    for (int i = 0; i < values->Count() && i < captions->Count(); ++i) {
      bool ok = false;
      const int v = values->Strings(i).toInt(&ok);
      if (!ok || (offered && !offered(v)))
        continue;
      // The count before adding is the place the entry will get in the combo, which differs from i
      // once something was skipped: with values 0, 5, 12, 30, where 12 is refused and 30 is
      // current, i is 3 but the index is 2.
      if (v == current && index < 0)
        index = combo->Items()->Count();
      combo->Items()->AddObject(captions->Strings(i), LookupKeyObject(v));
    }
  }
  combo->SetItemIndex(index >= 0 ? index : (combo->Items()->Count() > 0 ? 0 : -1));
}

// Returns -1 when nothing is selected. Checks that must tell this from a stored value look at
// ItemIndex instead.
int CopyPickValue(const TComboBox* combo) {
  const int i = combo->ItemIndex();
  return i >= 0 && i < combo->Items()->Count() ? LookupKeyOf(combo->Items(), i) : -1;
}

// A null reads as 0 while a missing column throws; where null has a meaning of its own,
// CopySourceNull has to be asked.
int CopySourceInt(TDataSet* source, const char* name) {
  TField* f = imsRequired(source, name);
  return f->IsNull() ? 0 : f->AsInteger();
}

Currency CopySourceAmount(TDataSet* source, const char* name) {
  TField* f = imsRequired(source, name);
  return f->IsNull() ? Currency() : f->AsCurrency();
}

bool CopySourceBool(TDataSet* source, const char* name) {
  TField* f = imsRequired(source, name);
  return !f->IsNull() && f->Value().toBool();
}

bool CopySourceNull(TDataSet* source, const char* name) { return imsRequired(source, name)->IsNull(); }

QString CopySourceText(TDataSet* source, const char* name) {
  TField* f = imsRequired(source, name);
  return f->IsNull() ? QString() : f->AsString();
}

// Opens the source through the callback, then appends one line for each row that accept lets
// through, with copy filling it between Append and Post. Lines already posted stay when the run is
// stopped, as nothing here takes them back. A stop leaves by EAbort, so the caller's code after
// this call does not run then.
void RunSheetCopy(TDataSet* lines, TField* order, TOrvaCDS* source, TWaitForm*& wait, int& nextOrder,
                  const QString& caption, const std::function<void()>& open, const std::function<bool()>& accept,
                  const std::function<void()>& copy) {
  lines->Last();
  // Numbering goes on from the last line, which must therefore hold the highest order. An empty
  // sheet starts at 1024; after a last order of 3072 the new lines get 4096, 5120 and so on, and
  // the steps leave numbers free between neighbours.
  nextOrder = (lines->IsEmpty() || order->IsNull() ? 0 : order->AsInteger()) + 1024;
  wait = ShowStoppableProgressForm(nullptr);
  // Runs on every way out, including an abort or a failed open. The wait pointer belongs to the
  // caller and is cleared so that it does not go on pointing at the freed form.
  Finally freeWait{[&wait, lines, source] {
    lines->EnableControls();
    source->Close();
    if (wait)
      wait->Free();
    wait = nullptr;
  }};
  wait->lbl_Mes1->SetCaption(caption);
  wait->lbl_Mes2->SetCaption(imsText(SInvCopyReading));
  QApplication::processEvents();
  source->Close();
  open();
  const int total = source->RecordCount();
  wait->lbl_Mes2->SetCaption(FormatV(imsText(SInvCopyAppending), total));
  lines->DisableControls();
  int done = 0;
  for (source->First(); !source->Eof();) {
    if (accept()) {
      try {
        lines->Append();
        copy();
        lines->Post();
      } catch (const EAbort&) {
        // The abort has its own handler ahead of the general one, so that it drops the half-filled
        // line and ends the run without asking anything.
        lines->Cancel();
        throw;
      } catch (const Exception& e) {
        lines->Cancel();
        // The progress form is hidden so that it does not stand in the way of the question. Yes
        // skips the failed row and goes on, though its order number is used up; No ends the copy.
        wait->Hide();
        const bool goOn = ShowMessageDlg(FormatV(imsText(SInvCopyLineError), e.message()), mtWarning,
                                         MsgBtn(mbYes) | MsgBtn(mbNo)) == mrYes;
        wait->Show();
        nextOrder += 1024;
        if (!goOn)
          Abort();
        source->Next();
        ++done;
        continue;
      }
      nextOrder += 1024;
    }
    source->Next();
    ++done;
    if (wait->Cancelled())
      Abort();
    // Progress is drawn after rows 1, 6, 11 and so on. Handling the waiting events here is also
    // what lets a click on the stop button through; the check above sees it on the next row.
    if (done % 5 == 1) {
      wait->SetProgress(total, done);
      QApplication::processEvents();
    }
  }
}

// Picks the kind a copied line may have under the bit mask, where bit k stands for kind k. A kind
// from 12 to 23 that is not allowed is tried again 12 higher: 18 becomes 30 if bit 30 is set. The
// result is -1 when neither fits, so the caller must test for it.
int CopyTargetKind(uint64_t allowedKinds, int kind) {
  // The range test comes first because shifting by a negative number, or by 64 and more, is
  // undefined.
  const auto allowed = [allowedKinds](int k) { return k >= 0 && k <= 50 && (allowedKinds & (uint64_t(1) << k)) != 0; };
  if (allowed(kind))
    return kind;
  if (kind >= 12 && kind <= 23 && allowed(kind + 12))
    return kind + 12;
  return -1;
}

TField* CopyRequiredField(TDataSet* ds, const char* name) { return imsRequired(ds, name); }

// Splits the keys into lists of at most 500 joined by "or": 1200 keys give lists of 500, 500 and
// 200. The outer parentheses keep the alternatives together when the caller adds further
// conditions with "and".
QString CopyKeyCondition(const char* column, const QList<int>& keys) {
  constexpr int batch = 500;
  QStringList parts;
  for (int i = 0; i < keys.size(); i += batch) {
    QStringList part;
    for (int j = i; j < std::min<int>(keys.size(), i + batch); ++j)
      part << QString::number(keys[j]);
    parts << QStringLiteral("(%1 in (%2))").arg(QString::fromLatin1(column), part.join(QLatin1Char(',')));
  }
  // Without keys the condition must match no row, and an empty "in ()" would not be valid SQL.
  return parts.isEmpty() ? QStringLiteral("(1 = 0)") : QLatin1Char('(') + parts.join(QStringLiteral(" or ")) + ')';
}

// The texts run parallel to the counts, so there must be at least as many of them. The index moves
// on for a zero count too; otherwise the later counts would take the wrong texts.
QStringList CopyCounterTexts(const char* const* texts, std::initializer_list<int> counts) {
  QStringList parts;
  int i = 0;
  for (int count : counts) {
    if (count)
      parts << FormatV(imsText(texts[i]), count);
    ++i;
  }
  return parts;
}

// The rows start at top, top + 28, top + 60 and top + 84, so a form's own controls must begin
// below the last of them.
void TCopyOptionControls::Place(TForm* form, int top, const char* descCaption) {
  lbl_OppKind = PlaceCaptioned<TLabel>(form, form, "lbl_OppKind", "نوع طرف حساب", 300, top + 4, 190);
  cb_OppKind = PlaceControl<TComboBox>(form, form, "cb_OppKind", 10, top, 280, 24);
  lbl_Desc = PlaceCaptioned<TLabel>(form, form, "lbl_Desc", descCaption, 300, top + 32, 190);
  edt_Desc = PlaceControl<TEdit>(form, form, "edt_Desc", 10, top + 28, 280, 24);
  cb_EstimatedPrice = PlaceCaptioned<TCheckBox>(form, form, "cb_EstimatedPrice", "با بهاي برآوردي", 10, top + 60, 480);
  cb_UseNormalPrice =
      PlaceCaptioned<TCheckBox>(form, form, "cb_UseNormalPrice", "استفاده از بهاي نرمال كالاها", 10, top + 84, 480);
}

void TCopyOptionControls::Load(const TInvArtBaseCopier& copier) {
  TBaseInvArtCDSFrame* editor = copier.Editor;
  FillCopyPickCombo(editor->DetDSD, "itr_OppKind", cb_OppKind, copier.OppKind, nullptr);
  edt_Desc->SetText(copier.DescTemplate);
  // Kept from here for Save, so Load must have run first. The price boxes apply only to sheets of
  // class 0, and not when the application keeps sheets without financial values.
  Prices = editor->InvArtParams().Class == 0 && !AccCltApp()->IsNonFinInvArts();
  cb_EstimatedPrice->SetEnabled(Prices);
  cb_UseNormalPrice->SetEnabled(Prices);
  cb_EstimatedPrice->SetChecked(Prices && copier.WithEstimatedPrice);
  cb_UseNormalPrice->SetChecked(Prices && copier.WithNormalPrice);
}

void TCopyOptionControls::Check() const {
  if (cb_OppKind->ItemIndex() < 0)
    throw Exception(imsText(SMatSetOppKindNotSet));
}

void TCopyOptionControls::Save(TInvArtBaseCopier& copier) const {
  copier.OppKind = CopyPickValue(cb_OppKind);
  copier.OppKindCaption = cb_OppKind->GetText();
  copier.DescTemplate = edt_Desc->GetText();
  copier.WithEstimatedPrice = Prices && cb_EstimatedPrice->Checked();
  copier.WithNormalPrice = Prices && cb_UseNormalPrice->Checked();
}

// The edit only displays the choice; it changes through the button or Ctrl+Enter. Both handlers
// hold their own copy of pick, as they outlive this call, so whatever pick refers to must live as
// long as the form.
void PlaceSourcePicker(TForm* form, const char* editName, const char* buttonName, const char* hint, TEdit*& edit,
                       TSpeedButton*& button, const std::function<void()>& pick) {
  edit = PlaceControl<TEdit>(form, form, editName, 40, 10, 250, 24);
  edit->SetReadOnly(true);
  button = PlaceControl<TSpeedButton>(form, form, buttonName, 10, 10, 26, 24);
  button->SetCaption(QStringLiteral("..."));
  button->SetHint(imsText(hint));
  button->OnClick = [pick](TObject*) { pick(); };
  edit->OnKeyDown = [pick](TObject*, quint16& key, TShiftState shift) {
    if (key == 13 && SheetShiftIs(shift, {ssCtrl})) {
      pick();
      // Cleared so that the form does not treat the same Enter as a command of its own.
      key = 0;
    }
  };
}

QStringList TInvArtBaseCopier::OptionTexts() const {
  QStringList parts;
  if (!OppKindCaption.isEmpty())
    parts << FormatV(QStringLiteral("نوع طرف حساب: %s"), OppKindCaption);
  if (!DescTemplate.isEmpty())
    parts << FormatV(QStringLiteral("شرح: %s"), DescTemplate);
  if (WithEstimatedPrice)
    parts << QStringLiteral("با بهاي برآوردي");
  if (WithNormalPrice)
    parts << QStringLiteral("با استفاده از بهاي نرمال كالاها");
  return parts;
}

Currency TInvArtBaseCopier::NormalPrice(Currency amount, Currency unitPrice) {
  // Two decimals more than the main currency has, but at most the four that Currency can hold: a
  // currency without decimals gives 2, one with two gives 4, one with three still 4.
  const int priceFrac = std::min(4, OrvaCltApp()->GetMainCurrFracCount() + 2);
  return VQMulDiv(priceFrac, amount, Currency(1), unitPrice);
}

// ---- the common loop ----

TInvArtBaseCopier::TInvArtBaseCopier(TBaseInvArtCDSFrame* editor) : Editor(editor), SourceDS(SheetRequestDataSet()) {}

TInvArtBaseCopier::~TInvArtBaseCopier() = default;

// Looks the fields up anew on each run, so they belong to the lines now in the editor. Only the
// description may be missing, and whoever writes it must test the pointer.
void TInvArtBaseCopier::BindLineFields() {
  TDataSet* lines = Editor->InHandTransesCDS();
  itr_MatKey = imsRequired(lines, "itr_MatKey");
  itr_MatUnit = imsRequired(lines, "itr_MatUnit");
  itr_InvCenterKey = imsRequired(lines, "itr_InvCenterKey");
  itr_Amount = imsRequired(lines, "itr_Amount");
  itr_Order = imsRequired(lines, "itr_Order");
  itr_TransKind = imsRequired(lines, "itr_TransKind");
  itr_StockKey = imsRequired(lines, "itr_StockKey");
  itr_Price = imsRequired(lines, "itr_Price");
  itr_OppKind = imsRequired(lines, "itr_OppKind");
  itr_EstimatedPrice = imsRequired(lines, "itr_EstimatedPrice");
  tr_Desc = imsField(lines, "tr_Desc");
}

// The default suits a query with a single placeholder, the source's key. A copier whose text holds
// more must override this and create its parameters in the order of the question marks.
void TInvArtBaseCopier::SetSourceParams() {
  SourceDS->Params().Clear();
  SourceDS->Params().CreateParam(TFieldType::ftInteger, QStringLiteral("P1")).Value = SourceKey;
}

int TInvArtBaseCopier::SourceInt(const char* name) const { return CopySourceInt(SourceDS.get(), name); }

Currency TInvArtBaseCopier::SourceAmount(const char* name) const { return CopySourceAmount(SourceDS.get(), name); }

bool TInvArtBaseCopier::SourceBool(const char* name) const { return CopySourceBool(SourceDS.get(), name); }

bool TInvArtBaseCopier::SourceNull(const char* name) const { return CopySourceNull(SourceDS.get(), name); }

QString TInvArtBaseCopier::SourceText(const char* name) const { return CopySourceText(SourceDS.get(), name); }

void TInvArtBaseCopier::Run() {
  BindLineFields();
  RunSheetCopy(
      Editor->InHandTransesCDS(), itr_Order, SourceDS.get(), WaitForm, NextOrder, GetCaption(),
      [this] {
        // The four parts are joined without separators, so each has to end in a space. The word
        // "select" is not part of the text, here or in the other requests of this code.
        SourceDS->CommandText = GetSelectList() + GetFromClause() + GetWhereClause() + GetOrderByClause();
        SetSourceParams();
        SourceDS->Open();
      },
      [this] { return AcceptRow(); }, [this] { CopyLine(); });
  // Reached only when the loop came to its end; after a stop the refused rows are not reported.
  AfterCopy();
}

// ---- a goods set ----

bool (*TInvArtMatSetCopier::SelectDialog)(TInvArtMatSetCopier*, TDataSetDef*) = ExecInvArtMatSetSelectDlg;

// The warehouse against which goods are tested: the chosen one, else the sheet's own. Only a
// chosen one is written into the lines, so this value must not be taken for the line's warehouse.
int TInvArtMatSetCopier::EffectiveStock() const {
  return StockKey > 0 ? StockKey : SheetFieldInt(Editor->DynCDS.get(), "iart_StockKey");
}

// The warehouse relation of a goods item is its own or that of one of its
// groups: a related code is a prefix of the item's code, which the range
// of codes below the prefix finds (codes hold digits and "/" only, all
// below ":").
QString TInvArtMatSetCopier::GetSelectList() {
  // An item related both by itself and through a group, or through two groups, joins more than
  // once: 12/05/3 is found by 12 and by 12/05. Those rows agree in all the columns chosen here, so
  // "distinct" makes them one. Adding a column of the relation itself, such as its code, would
  // bring the duplicates back. The line's order is selected too, which keeps two lines of the set
  // for one item apart as long as their orders differ.
  return QStringLiteral(
      "distinct msl_MatKey, msl_Amount, mat_FinPatKey, mat_NormalUnitPrice, mst_Exists, mat_IsSellable, "
      "st_IsSellable, msl_Order, msl_Desc ");
}

QString TInvArtMatSetCopier::GetFromClause() {
  // The outer joins keep goods that have no relation to the warehouse, with mst_Exists null, so
  // that AcceptRow can count them; inner joins would drop them unnoticed. For the prefix 12/05 the
  // range runs from 12/05 up to 12/05:, which takes in 12/05/3 but not 12/06.
  return QStringLiteral(
      "from _MatSetLines inner join _Mats on msl_MatKey = mat_Key left outer join (select g.mat_Code as mst_MatCode, "
      "1 as mst_Exists, mst_StockKey from _MatStock inner join _Mats g on mst_MatKey = g.mat_Key where mst_StockKey = "
      "?) X on (mat_Code >= mst_MatCode) and (mat_Code < mst_MatCode || ':') left outer join _Stocks on mst_StockKey "
      "= st_Key ");
}

QString TInvArtMatSetCopier::GetWhereClause() {
  // CountSetGoods repeats these conditions. Change both together, or the number the user confirms
  // will not be that of the rows read.
  return QStringLiteral("where (msl_SetKey = ?) and (mat_CDC = 0) and (mat_IsService = 1) ");
}

QString TInvArtMatSetCopier::GetOrderByClause() { return QStringLiteral("order by msl_Order "); }

void TInvArtMatSetCopier::SetSourceParams() {
  SourceDS->AmountColumns = {QStringLiteral("msl_Amount"), QStringLiteral("mat_NormalUnitPrice")};
  SourceDS->Params().Clear();
  // The warehouse comes first because its placeholder stands in the from clause, ahead of the
  // set's key in the where clause.
  SourceDS->Params().CreateParam(TFieldType::ftInteger, QStringLiteral("P1")).Value = EffectiveStock();
  SourceDS->Params().CreateParam(TFieldType::ftInteger, QStringLiteral("P2")).Value = SourceKey;
}

// The tests do not stop at the first refusal, so one row may raise several counters and their sum
// can exceed the number of rows skipped.
bool TInvArtMatSetCopier::AcceptRow() {
  bool ok = true;
  if (SourceNull("mat_FinPatKey")) {
    ++NoFinPatCount;
    ok = false;
  }
  if (SourceNull("mst_Exists")) {
    ++UnrelatedCount;
    ok = false;
  }
  // For these kinds it is enough that either the item or the warehouse is marked sellable. Without
  // a relation the warehouse's mark is null and reads as false, so an unrelated item without a
  // mark of its own is counted under both reasons.
  if ((TransKind == 6 || TransKind == 18 || TransKind == 30) && !SourceBool("mat_IsSellable") &&
      !SourceBool("st_IsSellable")) {
    ++NotSellableCount;
    ok = false;
  }
  return ok;
}

void TInvArtMatSetCopier::CopyLine() {
  TOrvaCltApp* app = OrvaCltApp();
  itr_Order->SetAsInteger(NextOrder);
  // With no choice the line keeps the warehouse it got when it was appended; the centre below is
  // treated the same way.
  if (StockKey > 0)
    itr_StockKey->SetAsInteger(StockKey);
  itr_TransKind->SetAsInteger(TransKind);
  itr_MatKey->SetAsInteger(SourceInt("msl_MatKey"));
  // The unit is read after the goods key is set and is not assigned here, so this must stay below
  // that assignment. While the unit is null the amount is kept to four decimals.
  const int unitFrac = itr_MatUnit->IsNull() ? 4 : app->GetUnitFracCount(itr_MatUnit->AsInteger());
  const Currency amount = VQMulDiv(unitFrac, SourceAmount("msl_Amount"), Currency(1), SetAmount);
  itr_Amount->SetAsCurrency(amount);
  if (InvCenterKey > 0)
    itr_InvCenterKey->SetAsInteger(InvCenterKey);
  if (!DescTemplate.isEmpty() && tr_Desc)
    tr_Desc->SetAsString(QString(DescTemplate).replace(QLatin1Char('$'), SourceText("msl_Desc")));
  if (WithNormalPrice)
    itr_Price->SetAsCurrency(NormalPrice(amount, SourceAmount("mat_NormalUnitPrice")));
  if (TransKind != 44)
    itr_OppKind->SetAsInteger(OppKind);
  // The field is an integer in which true is written as -1.
  itr_EstimatedPrice->SetAsInteger(WithEstimatedPrice ? -1 : 0);
}

void TInvArtMatSetCopier::AfterCopy() {
  QStringList parts;
  if (NoFinPatCount)
    parts << FormatV(imsText(SMatSetNoFinPat), NoFinPatCount);
  if (UnrelatedCount)
    parts << FormatV(imsText(SMatSetUnrelated), UnrelatedCount);
  if (NotSellableCount)
    parts << FormatV(imsText(SMatSetNotSellable), NotSellableCount);
  if (!parts.isEmpty())
    ShowMessageDlg(parts.join(QStringLiteral("\r\r")), mtWarning, MsgBtn(mbOK));
}

QString TInvArtMatSetCopier::GetCaption() { return CopyMenuCaption(Editor->mi_ImportMatSet); }

// Counts before the tests of AcceptRow, so fewer lines may be copied than the user confirmed. A
// query without a result counts as 0, which Execute turns into the message that there are no
// goods.
int TInvArtMatSetCopier::CountSetGoods() const {
  int count = 0;
  auto q = SheetRequestQuery(QStringLiteral("count(msl_Key) from _MatSetLines inner join _Mats on msl_MatKey = "
                                            "mat_Key where (msl_SetKey = ?) and (mat_CDC = 0) and (mat_IsService = 1)"),
                             {qpInt(SourceKey)});
  if (q && !q->IsEmpty() && !q->Fields()[0]->IsNull())
    count = q->Fields()[0]->AsInteger();
  return count;
}

QString TInvArtMatSetCopier::ConfirmText(int count) const {
  QStringList parts;
  parts << FormatV(QStringLiteral("نام مجموعه: %s\rتعداد سطرهاي مجموعه (قابل فراخواني): %d"), SetName, count);
  // Zero stands for a kind that has no amount of its own, and the line is then left out of the
  // question.
  if (SetAmount > Currency())
    parts << FormatV(QStringLiteral("تعداد مجموعه: %s"), CopyAmountText(SetAmount));
  if (InvCenterKey > 0) {
    QString code, name;
    AccCltApp()->GetInvCenterCode(InvCenterKey, code);
    AccCltApp()->GetInvCenterName(InvCenterKey, name);
    parts << FormatV(QStringLiteral("مركز: %s"), QStringLiteral("(%1) %2").arg(code, name));
  }
  if (StockKey > 0)
    parts << FormatV(QStringLiteral("انبار: %s"), RequireStocksDD().GetStockCaption(StockKey));
  if (!TransKindCaption.isEmpty())
    parts << FormatV(QStringLiteral("نوع رخداد: %s"), TransKindCaption);
  parts << OptionTexts();
  return parts.join(QStringLiteral("\r\r"));
}

void TInvArtMatSetCopier::Execute() {
  TBaseInvArtParams& p = Editor->InvArtParams();
  // These are only the dialog's starting values. SourceKey is not reset, so the dialog opens on
  // whatever set the copier already holds.
  SetAmount = Currency(1);
  InvCenterKey = SheetFieldInt(Editor->DynCDS.get(), "iart_InvCenterKey");
  TransKind = p.DefaultTransKind;
  OppKind = p.DefaultOppKind();
  StockKey = SheetFieldInt(Editor->DynCDS.get(), "iart_StockKey");
  if (!SelectDialog(this, Editor->DetDSD))
    return;
  // Has to follow the dialog, which stores the key of the set being counted.
  const int count = CountSetGoods();
  if (count == 0)
    throw Exception(imsText(SMatSetNoGoods));
  if (ShowMessageDlg(FormatV(imsText(SMatSetConfirm), ConfirmText(count)), mtConfirmation,
                     MsgBtn(mbYes) | MsgBtn(mbNo)) != mrYes)
    return;
  Run();
}

// ---- the choice dialog ----

VIVUR_DEFINE_CLASS(TInvArtMatSetSelectDlg, TForm, CreatableFactory<TInvArtMatSetSelectDlg>(),
                   [](TClassBuilder<TInvArtMatSetSelectDlg>& b) {
                     using D = TInvArtMatSetSelectDlg;
                     b.Method("cb_TransKindChange", &D::cb_TransKindChange);
                     b.Method("FormCloseQuery", &D::FormCloseQuery);
                     b.Method("btn_SetClick", &D::btn_SetClick);
                     b.Method("edt_CenterBtnClick", &D::edt_CenterBtnClick);
                   })

void TInvArtMatSetSelectDlg::AfterConstruction() {
  TForm::AfterConstruction();
  constexpr int width = 480, height = 360;
  SetDialogFrame(this, width, height);
  SetCaption(QStringLiteral("فراخواني يک مجموعه کالا"));
  auto label = [this](const char* name, const char* caption, int top) {
    return PlaceCaptioned<TLabel>(this, this, name, caption, 370, top + 4, 100);
  };
  lbl_Set = label("lbl_Set", "مجموعه کالا: ", 10);
  cb_Set = PlaceControl<TComboBox>(this, this, "cb_Set", 40, 10, 320, 24);
  btn_Set = PlaceControl<TSpeedButton>(this, this, "btn_Set", 10, 10, 26, 24);
  btn_Set->SetCaption(QStringLiteral("..."));
  btn_Set->SetHint(QStringLiteral("تعريف مجموعههاي كالا"));
  btn_Set->OnClick = [this](TObject* s) { btn_SetClick(s); };
  lbl_TransInfMsg =
      PlaceCaptioned<TLabel>(this, this, "lbl_TransInfMsg", "مشخصات مشترک در سطرهاي حاصله از فراخواني: ", 10, 42, 460);
  lbl_TransKind = label("lbl_TransKind", "نوع رخداد: ", 66);
  cb_TransKind = PlaceControl<TComboBox>(this, this, "cb_TransKind", 10, 66, 350, 24);
  lbl_Amount = label("lbl_Amount", "تعداد مجموعه: ", 94);
  edt_Amount = PlaceControl<TZfdNumEdit>(this, this, "edt_Amount", 210, 94, 150, 24);
  edt_Amount->SetFracCount(4);
  edt_Amount->SetAllowNegative(false);
  lbl_Stock = label("lbl_Stock", "انبار: ", 122);
  cb_Stock = PlaceControl<TComboBox>(this, this, "cb_Stock", 10, 122, 350, 24);
  lbl_Center = label("lbl_Center", "مرکز: ", 150);
  edt_Center = PlaceControl<TZfdCodeEdit>(this, this, "edt_Center", 210, 150, 150, 24);
  edt_Center->EllipsisBtn()->SetExists(true);
  edt_Center->EllipsisBtn()->OnClick = [this](TObject* s) { edt_CenterBtnClick(s); };
  lbl_OppKind = label("lbl_OppKind", "نوع طرف حساب: ", 178);
  cb_OppKind = PlaceControl<TComboBox>(this, this, "cb_OppKind", 10, 178, 350, 24);
  lbl_Decs = label("lbl_Decs", "شرح: ", 206);
  edt_Desc = PlaceControl<TEdit>(this, this, "edt_Desc", 10, 206, 350, 24);
  lbl_DescMsg = PlaceCaptioned<TLabel>(this, this, "lbl_DescMsg", "$ با شرح سطر مجموعه جايگزين ميشود", 10, 232, 350);
  cb_EstimatedPrice = PlaceCaptioned<TCheckBox>(this, this, "cb_EstimatedPrice", "با بهاي برآوردي", 10, 258, 350);
  cb_UseNormalPrice =
      PlaceCaptioned<TCheckBox>(this, this, "cb_UseNormalPrice", "استفاده از بهاي نرمال كالاها", 10, 284, 350);
  AddOkCancel(this, width, height, btn_OK, btn_Cancel);
  // Wired after the controls are made, since the handler touches nearly all of them.
  cb_TransKind->OnChange = [this](TObject* s) { cb_TransKindChange(s); };
  OnCloseQuery = [this](TObject* s, bool& can) { FormCloseQuery(s, can); };
}

// The goods sets' list at the chosen set; the sets read again, on the one
// chosen there (or the one chosen before).
void TInvArtMatSetSelectDlg::btn_SetClick(TObject*) {
  int key = CopyPickValue(cb_Set);
  // The list gets the key by reference, so the old one is put back in case the list was left
  // without a choice.
  const int before = key;
  if (!SelectMatSet(key))
    key = before;
  AccCltApp()->FillMatSetCombo(cb_Set, key);
  // The set chosen before may be gone from the list when it is read again; the first one then
  // takes its place.
  if (cb_Set->ItemIndex() < 0 && cb_Set->Items()->Count() > 0)
    cb_Set->SetItemIndex(0);
}

// The centres' tree, limited to those whose role suits the chosen kind.
void TInvArtMatSetSelectDlg::edt_CenterBtnClick(TObject*) {
  QString code = edt_Center->GetText().trimmed();
  int key = 0;
  // The key found by the tree is not kept. Only the code goes into the edit, and checkChoices
  // finds the key from it, so typed and picked codes take the same way.
  if (SelectInvCenterByTree(ICPickLeaf, code, key, TInvCentersDD_DM::GetTransKindSide(ChosenKind()), true, true))
    edt_Center->SetText(code);
}

int TInvArtMatSetSelectDlg::ChosenKind() const { return CopyPickValue(cb_TransKind); }

void TInvArtMatSetSelectDlg::Start(TInvArtMatSetCopier* copier, TDataSetDef* lines) {
  TAccCltApp* app = AccCltApp();
  // Set first because the price boxes below and cb_TransKindChange at the end depend on it.
  quantityOnly_ = app && app->IsNonFinInvArts();
  app->FillMatSetCombo(cb_Set, copier->SourceKey);
  if (cb_Set->ItemIndex() < 0 && cb_Set->Items()->Count() > 0)
    cb_Set->SetItemIndex(0);
  edt_Amount->SetAsCurrency(copier->SetAmount);
  // Returns of the current period and the effects a sheet makes itself
  // are never called up from a set.
  FillCopyPickCombo(lines, "itr_TransKind", cb_TransKind, copier->TransKind,
                    [](int k) { return !(k >= 12 && k <= 23) && k != 43 && k != 48 && k != 51; });
  // With every kind filtered out there would be nothing to choose, so the dialog refuses to start.
  if (cb_TransKind->Items()->Count() == 0)
    throw Exception(imsText(SMatSetNoKinds));
  RequireStocksDD().FillStockCombo(cb_Stock, copier->StockKey);
  QString code;
  if (copier->InvCenterKey > 0)
    app->GetInvCenterCode(copier->InvCenterKey, code);
  edt_Center->SetText(code);
  FillCopyPickCombo(lines, "itr_OppKind", cb_OppKind, copier->OppKind, nullptr);
  edt_Desc->SetText(copier->DescTemplate);
  cb_EstimatedPrice->SetChecked(copier->WithEstimatedPrice && !quantityOnly_);
  cb_UseNormalPrice->SetChecked(copier->WithNormalPrice && !quantityOnly_);
  // Called directly so that the controls suit the starting kind before the user changes anything.
  cb_TransKindChange(cb_TransKind);
}

void TInvArtMatSetSelectDlg::cb_TransKindChange(TObject*) {
  const int kind = ChosenKind();
  if (kind > 51)
    throw Exception(QStringLiteral("Unknown trans kind."));
  // Kind 3 leaves everything open, prices included unless only quantities are kept; kind 44 closes
  // the centre and the prices; kind 38 closes the amount, warehouse and counterparty as well. With
  // no kind chosen the value is -1, which closes only the prices.
  const bool carries = !imsCarriesNothing(kind);
  for (TControl* c :
       std::initializer_list<TControl*>{lbl_Amount, edt_Amount, lbl_Stock, cb_Stock, lbl_OppKind, cb_OppKind})
    c->SetEnabled(carries);
  const bool center = !imsWithoutCenter(kind);
  lbl_Center->SetEnabled(center);
  edt_Center->SetEnabled(center);
  const bool prices = imsIsReceipt(kind) && !quantityOnly_;
  cb_EstimatedPrice->SetEnabled(prices);
  cb_UseNormalPrice->SetEnabled(prices);
}

// Only OK is checked; cancelling must work even with incomplete choices.
void TInvArtMatSetSelectDlg::FormCloseQuery(TObject*, bool& CanClose) {
  if (ModalResult() == mrOk)
    CanClose = RunDialogCheck([this] { checkChoices(); });
}

void TInvArtMatSetSelectDlg::checkChoices() {
  if (cb_Set->ItemIndex() < 0)
    throw Exception(imsText(SMatSetNotChosen));
  const int kind = ChosenKind();
  // Tested before the range below, so that an empty choice, which reads as -1, gets the message
  // meant for the user.
  if (cb_TransKind->ItemIndex() < 0)
    throw Exception(imsText(SMatSetKindNotSet));
  if (kind < 0 || kind > 51)
    throw Exception(QStringLiteral("Unknown trans kind."));
  // For kinds 37-39 these controls are disabled, so their contents must not hold up the closing.
  if (!imsCarriesNothing(kind)) {
    if (edt_Amount->GetAsCurrency() == Currency())
      throw Exception(imsText(SMatSetAmountNotSet));
    if (CopyPickValue(cb_Stock) <= 0)
      throw Exception(imsText(SMatSetStockNotSet));
    if (cb_OppKind->ItemIndex() < 0)
      throw Exception(imsText(SMatSetOppKindNotSet));
  }
  // Cleared on each attempt, so that a centre found before a refused OK does not survive an
  // emptied code. An empty code is accepted and means no centre.
  centerKey_ = 0;
  if (!imsWithoutCenter(kind)) {
    QString code = edt_Center->GetText().trimmed();
    if (!code.isEmpty()) {
      int level = 0;
      ValidateInvCenterCode(ICPickLeaf, centerKey_, level, code, TInvCentersDD_DM::GetTransKindSide(kind), true);
      edt_Center->SetText(code);
    }
  }
}

// Relies on centerKey_ as checkChoices left it, so it may only follow an accepted close.
void TInvArtMatSetSelectDlg::Save(TInvArtMatSetCopier* copier) {
  const int kind = ChosenKind();
  copier->SourceKey = CopyPickValue(cb_Set);
  copier->SetName = cb_Set->GetText();
  copier->TransKind = kind;
  copier->TransKindCaption = cb_TransKind->GetText();
  // The disabled controls may still show old values, so fixed ones are stored instead. A warehouse
  // of 0 makes EffectiveStock fall back to the sheet's own for the relation test, and the
  // counterparty kind 1 is still written into the lines.
  if (imsCarriesNothing(kind)) {
    copier->SetAmount = Currency();
    copier->StockKey = 0;
    copier->OppKind = 1;
    copier->OppKindCaption.clear();
  } else {
    copier->SetAmount = edt_Amount->GetAsCurrency();
    copier->StockKey = CopyPickValue(cb_Stock);
    copier->OppKind = CopyPickValue(cb_OppKind);
    copier->OppKindCaption = cb_OppKind->GetText();
  }
  copier->InvCenterKey = imsWithoutCenter(kind) ? 0 : centerKey_;
  // Worked out again because a box that was ticked and then disabled by a change of kind stays
  // ticked.
  const bool prices = imsIsReceipt(kind) && !quantityOnly_;
  copier->WithEstimatedPrice = prices && cb_EstimatedPrice->Checked();
  copier->WithNormalPrice = prices && cb_UseNormalPrice->Checked();
  copier->DescTemplate = edt_Desc->GetText();
}

// The default behind SelectDialog, so its signature must stay that of the pointer. Execute takes
// false as a cancelled choice and copies nothing.
bool ExecInvArtMatSetSelectDlg(TInvArtMatSetCopier* copier, TDataSetDef* lines) {
  return RunDialog<TInvArtMatSetSelectDlg>([&](TInvArtMatSetSelectDlg* d) { d->Start(copier, lines); },
                                           [&](TInvArtMatSetSelectDlg* d) { d->Save(copier); });
}
