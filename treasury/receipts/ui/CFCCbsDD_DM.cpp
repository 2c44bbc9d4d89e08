/*
 * Keeps a cheque book's record in step with its bank, its print form and its texts while it is
 * edited. A pick writes a key; validating a key pulls in the joined columns, and for the bank the
 * identification text is then rebuilt on the client. The SQL expressions set in Loaded compute the
 * same text and remainder on the server, so both sides have to change together. A flag on the
 * module stops the bank's code and key from validating each other in a circle.
 */
#include "treasury/receipts/ui/CFCCbsDD_DM.h"

#include "client/ui/AccCltApp.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "core/ui/OrvaCDS.h"
#include "platform/data/DataSet.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Literal.h"
#include "treasury/receipts/ui/CFCCbDlgs.h"
#include "treasury/receipts/ui/ChequeBooksParams.h"
#include "treasury/receipts/ui/OpCentersCDSFrame.h"
#include "treasury/receipts/ui/OpCentersDD_DM.h"
#include "treasury/receipts/ui/ReceiptsUiHelpers.h"
#include "ui/framework/EllipsisSource.h"
#include "ui/framework/MasterCDSFrame.h"

#include <mutex>

TCFCCbsDD_DM* CFCCbsDD_DM = nullptr;

// Stands outside the namespace below because Qt's Q_INIT_RESOURCE cannot be used inside one.
static void initCbsDDResources() { Q_INIT_RESOURCE(receiptsdd); }

VIVUR_DEFINE_CLASS(TCFCCbsDD_DM, TDataModule, CreatableFactory<TCFCCbsDD_DM>(), [](TClassBuilder<TCFCCbsDD_DM>& b) {
  using M = TCFCCbsDD_DM;
  b.MemberField("dd_ChequeBooks", &M::dd_ChequeBooks);
  b.MemberField("dsd_ChequeBooks", &M::dsd_ChequeBooks);
  b.Method("cfccb_SeriesValidate", &M::cfccb_SeriesValidate);
  b.Method("cfccb_StNumValidate", &M::cfccb_StNumValidate);
  b.Method("cfccb_CountValidate", &M::cfccb_CountValidate);
  b.Method("op_CodeEditBtnClick", &M::op_CodeEditBtnClick);
  b.Method("op_CodeValidate", &M::op_CodeValidate);
  b.Method("op_KeyValidate", &M::op_KeyValidate);
  b.Method("pt_DescEditBtnClick", &M::pt_DescEditBtnClick);
  b.Method("cfccb_PrnTmplNumValidate", &M::cfccb_PrnTmplNumValidate);
  b.Method("dd_ChequeBooksGetVDataInFrame", &M::dd_ChequeBooksGetVDataInFrame);
  b.Method("dd_ChequeBooksGetVDataInTmpl", &M::dd_ChequeBooksGetVDataInTmpl);
})

namespace {

TAccCltApp& cbddAccApp() { return ReceiptsApp(); }

TField* cbddField(TDataSet* ds, const char* name) { return ds ? ds->FindField(QString::fromLatin1(name)) : nullptr; }

// Zero or a negative key means no choice and is stored as NULL. A missing field returns before
// EnsureEditing, so the record is not put into edit mode for nothing.
void cbddSetKey(TDataSet* ds, const char* name, int key) {
  TField* f = cbddField(ds, name);
  if (!f)
    return;
  EnsureEditing(*ds);
  if (key > 0)
    f->SetAsInteger(key);
  else
    f->Clear();
}

// Walks from the component up through its parents and takes the nearest holder. At each step a
// slave frame's master is asked as well, since the master need not be among the slave's parents.
// Null when the chain ends without one.
IChequeBooksParamsHolder* cbddHolderOf(TComponent* comp) {
  for (TComponent* c = comp; c; c = c->GetParentComponent()) {
    if (auto* h = dynamic_cast<IChequeBooksParamsHolder*>(c))
      return h;
    if (auto* slave = dynamic_cast<TSlaveCDSFrame*>(c))
      if (auto* h = dynamic_cast<IChequeBooksParamsHolder*>(slave->MasterFrame))
        return h;
  }
  return nullptr;
}

// A computed column written by the program for a moment.
void cbddWriteComputed(TField* f, const QVariant& value) {
  if (!f)
    return;
  // The old ReadOnly state is put back on both ways out, so a failed write does not leave the
  // column open to typing.
  const bool ro = f->ReadOnly;
  f->ReadOnly = false;
  try {
    f->SetValue(value);
  } catch (...) {
    f->ReadOnly = ro;
    throw;
  }
  f->ReadOnly = ro;
}

}  // namespace

// The last sheet is stNum + count - 1 because the first sheet counts too: series A, start 200 and
// count 25 give " [(A) 200-224]" after the bank's name.
QString CFCChequeBookDesc(const QString& bankName, const QString& series, int stNum, int count) {
  QString text = bankName + QStringLiteral(" [");
  if (!series.isEmpty())
    text += QLatin1Char('(') + series + QStringLiteral(") ");
  return text + QString::number(stNum) + QLatin1Char('-') + QString::number(stNum + count - 1) + QLatin1Char(']');
}

TCFCCbsDD_DM::TCFCCbsDD_DM(TComponent* owner) : TDataModule(owner) {
  RegisterDataDefClasses();
  RegisterClass(StaticClassInfo());
  static std::once_flag once;
  std::call_once(once, initCbsDDResources);
  // The first instance becomes the shared one; a later one leaves it alone, and the destructor
  // clears the pointer only if it is its own.
  if (!CFCCbsDD_DM)
    CFCCbsDD_DM = this;
}

TCFCCbsDD_DM::~TCFCCbsDD_DM() {
  if (CFCCbsDD_DM == this)
    CFCCbsDD_DM = nullptr;
}

QStringList TCFCCbsDD_DM::DfmResources() const {
  return {DfmResourceText(QStringLiteral(":/receiptsdd/TCFCCbsDD_DM.dfm"))};
}

void TCFCCbsDD_DM::Loaded() {
  TDataModule::Loaded();
  if (!dsd_ChequeBooks)
    return;
  // The same text the instruments show for their book.
  if (TDDField* f = dsd_ChequeBooks->FindField(QStringLiteral("cfccb_Desc")))
    f->SQLExpr = QStringLiteral(
        "op_Name + ' [' + IsNull('(' + cfccb_Series + ') ', '') + LTrim(Str(cfccb_StNum)) + '-' + "
        "LTrim(Str(cfccb_StNum + cfccb_Count - 1)) + ']'");
  if (TDDField* f = dsd_ChequeBooks->FindField(QStringLiteral("cfccb_RemainedCount")))
    f->SQLExpr = QStringLiteral("cfccb_Count - cfcdc_Count");
}

TCFCCbsDD_DM& RequireCFCCbsDD(TComponent* owner) {
  if (!CFCCbsDD_DM)
    Create<TCFCCbsDD_DM>(owner);
  return *CFCCbsDD_DM;
}

bool TCFCCbsDD_DM::IsChequeBookDisabled(int Key) {
  TAccCltApp& a = cbddAccApp();
  a.OpenReqSQL(QStringLiteral("cfccb_Disabled from _CFCChequeBooks where cfccb_Key = ?"), {Key});
  TOrvaCDS* ds = a.ReqCDS();
  // The guard below closes the request dataset after the return value has been read from it, and
  // also when reading throws.
  struct Close {
    TOrvaCDS* ds;
    ~Close() { ds->Close(); }
  } close{ds};
  return !ds->IsEmpty() && ds->Fields()[0]->AsInteger() != 0;
}

// ---- the identification text ----

void TCFCCbsDD_DM::rebuildDesc(TDataSet* ds) {
  TField* desc = cbddField(ds, "cfccb_Desc");
  if (!desc)
    return;
  auto text = [ds](const char* n) {
    TField* f = cbddField(ds, n);
    return f ? f->AsString() : QString();
  };
  auto number = [ds](const char* n) {
    TField* f = cbddField(ds, n);
    return f && !f->IsNull() ? f->AsInteger() : 0;
  };
  cbddWriteComputed(
      desc, CFCChequeBookDesc(text("op_Name"), text("cfccb_Series"), number("cfccb_StNum"), number("cfccb_Count")));
}

void TCFCCbsDD_DM::cfccb_SeriesValidate(TField* Sender) { rebuildDesc(Sender->DataSet()); }

void TCFCCbsDD_DM::cfccb_StNumValidate(TField* Sender) { rebuildDesc(Sender->DataSet()); }

void TCFCCbsDD_DM::cfccb_CountValidate(TField* Sender) {
  TDataSet* ds = Sender->DataSet();
  // A count of 50 with 12 used leaves 38; a missing or null cfcdc_Count means none used.
  TField* used = cbddField(ds, "cfcdc_Count");
  const int usedCount = used && !used->IsNull() ? used->AsInteger() : 0;
  cbddWriteComputed(cbddField(ds, "cfccb_RemainedCount"), Sender->AsInteger() - usedCount);
  rebuildDesc(ds);
}

// ---- the bank ----

void TCFCCbsDD_DM::op_CodeEditBtnClick(TObject* Sender) {
  const TEllipsisSource s = EllipsisSourceOf(Sender);
  QString code = CodeCharacters(s.Text);
  int key = 0;
  // A book's own bank is a bank; a search value may be any centre.
  if (!TOpCentersCDSFrame::SelectOpCenter(key, code, s.Field ? OpKindBank : -1))
    return;
  // In a book the key alone is written, and the code follows from it through op_KeyValidate; a
  // search editor gets the code text instead.
  if (s.Field)
    cbddSetKey(s.Field->DataSet(), "cfccb_CenterKey", key);
  else if (s.CodeEdit)
    s.CodeEdit->SetCode(code);
}

// Turns a typed code into the bank's key. ValidateBankCode may hand back another code: if 12 was
// typed and 1205 comes back, writing the key has already put 1205 in the record, and Abort keeps
// the typed 12 from replacing it. With inKey_ set the code comes from the key itself, so there is
// nothing to look up.
void TCFCCbsDD_DM::op_CodeValidate(TField* Sender) {
  if (inKey_)
    return;
  const QString typed = Sender->AsString();
  QString code = typed;
  int key = 0;
  RequireOpCentersDD().ValidateBankCode(code, key);
  cbddSetKey(Sender->DataSet(), "cfccb_CenterKey", key);
  // A pick: the key wrote the chosen code.
  if (code != typed)
    Abort();
}

void TCFCCbsDD_DM::op_KeyValidate(TField* Sender) {
  {
    TReceiptsFlagScope scope(inKey_);
    if (!cbddAccApp().UpdateJoinTableFields(QStringLiteral("_OpCenters"), QStringLiteral("op_Key"), QString(), Sender))
      throw Exception(u(SOpCenterGone));
  }
  // Runs after the joined columns are refreshed, because the text starts with op_Name; any earlier
  // it would show the previous bank.
  rebuildDesc(Sender->DataSet());
}

// ---- the print form ----

void TCFCCbsDD_DM::pt_DescEditBtnClick(TObject* Sender) {
  const TEllipsisSource s = EllipsisSourceOf(Sender);
  if (!s.Field)
    return;
  TDataSet* ds = s.Field->DataSet();
  TField* num = cbddField(ds, "cfccb_PrnTmplNum");
  // The present form is where the chooser starts, 0 when there is none; cancelling leaves the
  // record untouched.
  int chosen = num && !num->IsNull() ? num->AsInteger() : 0;
  if (!TSelectCFCCbPrnTmplDlg::SelectPrnTmpl(chosen))
    return;
  cbddSetKey(ds, "cfccb_PrnTmplNum", chosen);
}

// Refuses a number with no template behind it. PrintChequeSheet checks again, since the template
// can be deleted after the book was saved.
void TCFCCbsDD_DM::cfccb_PrnTmplNumValidate(TField* Sender) {
  if (!cbddAccApp().UpdateJoinTableFields(QStringLiteral("_PrnTemplate"), QStringLiteral("pt_Num"), QString(), Sender))
    throw Exception(u(SCbPrnTmplGone));
}

// ---- header texts ----

void TCFCCbsDD_DM::dd_ChequeBooksGetVDataInFrame(TObject*, TComponent* AComp, TVirtualField* VField, QVariant& VData) {
  // With no holder or no parameters VData stays as the caller passed it.
  if (IChequeBooksParamsHolder* h = cbddHolderOf(AComp))
    if (TChequeBooksParams* p = h->ChequeBooksParams())
      p->GetVirtualValue(VField->ContentId, VData);
}

void TCFCCbsDD_DM::dd_ChequeBooksGetVDataInTmpl(TObject* ASender, TComponent* AComp, TVirtualField* VField,
                                                QVariant& VData) {
  dd_ChequeBooksGetVDataInFrame(ASender, AComp, VField, VData);
}
