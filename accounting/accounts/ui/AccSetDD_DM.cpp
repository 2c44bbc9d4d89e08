/*
 * Turns what a user types or picks in a line of an account or detail set into that line's key, and
 * fills the columns shown beside it from the server. One base class holds the logic for both sides
 * and takes its field names, table and messages from a TSetLineSide. Data flows through the key
 * field: the code, name and ellipsis handlers set or clear it, and KeyValidate, as its validation,
 * writes the joined columns. Two counters, bulk_ and filling_, keep such writes from setting off
 * further lookups.
 */
#include "accounting/accounts/ui/AccSetDD_DM.h"

#include "accounting/accounts/ui/AccountsModules_p.h"
#include "accounting/accounts/ui/SelectByTree.h"
#include "client/TextFilters.h"
#include "client/ui/AccCltApp.h"
#include "client/ui/MessageDlg.h"
#include "controls/ZfdDBGrid.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "core/ui/CommonDD_DM.h"
#include "platform/data/DataSet.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Literal.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/DBCtrls.h"

TAccSetDD_DM* AccSetDD_DM = nullptr;
TDetSetDD_DM* DetSetDD_DM = nullptr;

VIVUR_DEFINE_CLASS(TSetDDBase, TDataModule, nullptr, [](TClassBuilder<TSetDDBase>&) {})

VIVUR_DEFINE_CLASS(TAccSetDD_DM, TSetDDBase, CreatableFactory<TAccSetDD_DM>(), [](TClassBuilder<TAccSetDD_DM>& b) {
  using M = TAccSetDD_DM;
  b.MemberField("dd_AccSet", &M::dd_AccSet);
  b.MemberField("dd_SimpleAccSet", &M::dd_SimpleAccSet);
  b.MemberField("dsd_AccSets", &M::dsd_AccSets);
  b.MemberField("dsd_AccSetLines", &M::dsd_AccSetLines);
  b.MemberField("dsd_SimpleAccSets", &M::dsd_SimpleAccSets);
  b.Method("asl_AccKeyValidate", &M::asl_AccKeyValidate);
  b.Method("asl_AccCodeValidate", &M::asl_AccCodeValidate);
  b.Method("asl_AccNameValidate", &M::asl_AccNameValidate);
  b.Method("asl_AccCodeEditBtnClick", &M::asl_AccCodeEditBtnClick);
  b.Method("asl_AccNameEditBtnClick", &M::asl_AccNameEditBtnClick);
})

VIVUR_DEFINE_CLASS(TDetSetDD_DM, TSetDDBase, CreatableFactory<TDetSetDD_DM>(), [](TClassBuilder<TDetSetDD_DM>& b) {
  using M = TDetSetDD_DM;
  b.MemberField("dd_DetSet", &M::dd_DetSet);
  b.MemberField("dd_SimpleDetSet", &M::dd_SimpleDetSet);
  b.MemberField("dsd_DetSets", &M::dsd_DetSets);
  b.MemberField("dsd_DetSetLines", &M::dsd_DetSetLines);
  b.MemberField("dsd_SimpleDetSets", &M::dsd_SimpleDetSets);
  b.Method("dsl_DetKeyValidate", &M::dsl_DetKeyValidate);
  b.Method("dsl_DetCodeValidate", &M::dsl_DetCodeValidate);
  b.Method("dsl_DetNameValidate", &M::dsl_DetNameValidate);
  b.Method("dsl_DetCodeEditBtnClick", &M::dsl_DetCodeEditBtnClick);
  b.Method("dsl_DetNameEditBtnClick", &M::dsl_DetNameEditBtnClick);
})

namespace {

const TSetLineSide kAccSide{"asl_AccKey", "_Accs", "acc", SAccNotFound, SAskSelectAcc, false};
const TSetLineSide kDetSide{"dsl_DetKey", "_Dets", "det", SDetNotFound, SAskSelectDet, true};

// The joined columns a line shows of its account or detail, in the order
// the lookup reads them.
const char* const kJoined[] = {"Code", "Name", "OtherName", "Level"};

// The counter raised for the length of a scope.
struct TRaised {
  int& n;
  explicit TRaised(int& counter) : n(counter) { ++n; }
  ~TRaised() { --n; }
};

}  // namespace

// For accounts joined("Code") gives acc_Code, for details det_Code.
QString TSetDDBase::joined(const char* column) const {
  return QString::fromLatin1(side_.Prefix) + QLatin1Char('_') + QString::fromLatin1(column);
}

bool TSetDDBase::pick(QString& code, int& key) const {
  // Any account (detail), whatever its department.
  return side_.Details ? SelectDet(0, -1, code, key) : SelectAcc(0, -1, code, key);
}

bool TSetDDBase::keyByCode(const QString& code, int& key) const {
  TAccCltApp& a = RequireAccApp();
  return side_.Details ? a.GetDetKeyByCode(code, key) : a.GetAccKeyByCode(code, key);
}

bool TSetDDBase::keyByJumpCode(const QString& code, int& key) const {
  TAccCltApp& a = RequireAccApp();
  return side_.Details ? a.DetJumpCodeToKey(code, key) : a.AccJumpCodeToKey(code, key);
}

// A null key blanks the joined columns. A key with no row on the server raises NotFound before a
// column is touched, so a refused key leaves the shown values as they were.
void TSetDDBase::KeyValidate(TField* Sender) {
  if (bulk_ > 0)
    return;
  TDataSet* ds = Sender->DataSet();
  QVariantList row;
  if (!Sender->IsNull()) {
    QStringList columns;
    for (const char* c : kJoined)
      columns << joined(c);
    row = LookupFreeRow(QStringLiteral("%1 from %2 where %3_Key = ?")
                            .arg(columns.join(QStringLiteral(", ")), QString::fromLatin1(side_.Table),
                                 QString::fromLatin1(side_.Prefix)),
                        {Sender->AsInteger()});
    if (row.isEmpty())
      throw Exception(u(side_.NotFound));
  }
  // The writes below land in the code and name fields, whose own validations could look the value
  // up again or clear the key. The raised counter makes them return at once, and the guard lowers
  // it even if a write throws.
  TRaised raised(filling_);
  // The row holds its values in the order of kJoined, so row[1] goes to acc_Name. A column the
  // dataset leaves out is skipped.
  for (int i = 0; i < 4; ++i)
    if (TField* f = ds->FindField(joined(kJoined[i])))
      ForceFieldValue(f, row.isEmpty() ? QVariant() : row[i]);
}

// Tries the text in turn as a request for the picker, as a code and as a jump code, and asks
// before opening the picker for an unknown one. So "12/" goes straight to the picker, while "12"
// is looked up first.
void TSetDDBase::CodeValidate(TField* Sender) {
  if (bulk_ > 0 || filling_ > 0)
    return;
  TDataSet* ds = Sender->DataSet();
  TField* keyField = ds->FieldByName(QString::fromLatin1(side_.KeyField));
  const QString text = Sender->AsString().trimmed();
  if (text.isEmpty()) {
    keyField->Clear();
    return;
  }
  int key = 0;
  bool replaced = true;  // the typed text gives way to the real code
  if (text.endsWith(QLatin1Char('/'))) {
    QString code = text;
    // Abort raises a silent exception: a cancelled picker refuses the typed text without an error
    // message and leaves the key unchanged.
    if (!pick(code, key))
      Abort();
  } else if (keyByCode(text, key)) {
    replaced = false;
  } else if (!keyByJumpCode(text, key)) {
    if (ShowMessageDlg(FormatV(u(side_.AskSelect), text), mtConfirmation, MsgBtn(mbYes) | MsgBtn(mbNo)) != mrYes)
      Abort();
    QString code = text;
    if (!pick(code, key))
      Abort();
  }
  keyField->SetAsInteger(key);
  // By now the key's validation has put the real code in the field. Stopping here keeps the typed
  // text, such as a jump code, from overwriting it.
  if (replaced)
    Abort();
}

// Typing a name does not search for one: only an emptied name has an effect, and it drops the
// line's key.
void TSetDDBase::NameValidate(TField* Sender) {
  if (bulk_ > 0 || filling_ > 0)
    return;
  if (Sender->AsString().isEmpty())
    Sender->DataSet()->FieldByName(QString::fromLatin1(side_.KeyField))->Clear();
}

void TSetDDBase::pickForEditor(TObject* sender, bool byName) {
  TField* field = nullptr;
  QString text;
  IZfdCodeEditor* codeEdit = nullptr;
  if (auto* column = dynamic_cast<TZfdColumn*>(sender)) {
    field = column->Field();
    TZfdDBGrid* grid = column->ZfdGrid();
    // An open grid editor holds text that has not reached the field yet, so it is preferred to the
    // field's value.
    text = grid && grid->EditorMode() ? grid->EditText() : (field ? field->AsString() : QString());
  } else if (auto* edit = dynamic_cast<TDBEdit*>(sender)) {
    field = edit->Field();
    text = edit->GetText();
  } else if (auto* code = dynamic_cast<IZfdCodeEditor*>(sender)) {
    codeEdit = code;
    text = code->GetCode();
  } else {
    return;
  }
  // The name button ignores the typed text and starts the picker at "//"; the code button starts
  // it at the typed code.
  QString code = byName ? QStringLiteral("//") : KeepCodeChars(text, false);
  int key = 0;
  if (!pick(code, key))
    return;
  if (!field) {
    // A plain code edit takes the chosen code.
    codeEdit->SetCode(code);
    return;
  }
  TDataSet* ds = field->DataSet();
  if (!ds)
    return;
  // A field takes a value only while its dataset is editing or inserting, and the button can be
  // pressed on a row that is merely being shown.
  if (ds->State() != TDataSetState::dsEdit && ds->State() != TDataSetState::dsInsert)
    ds->Edit();
  ds->FieldByName(QString::fromLatin1(side_.KeyField))->SetAsInteger(key);
}

void TSetDDBase::CodeEditBtnClick(TObject* Sender) { pickForEditor(Sender, false); }

void TSetDDBase::NameEditBtnClick(TObject* Sender) { pickForEditor(Sender, true); }

TAccSetDD_DM::TAccSetDD_DM(TComponent* owner) : TSetDDBase(owner, kAccSide) {
  PrepareAccountsModule(StaticClassInfo());
  // The global keeps to the first instance; a later one leaves it alone, and the destructor clears
  // it only if it points at the object being destroyed.
  if (!AccSetDD_DM)
    AccSetDD_DM = this;
}

TAccSetDD_DM::~TAccSetDD_DM() {
  if (AccSetDD_DM == this)
    AccSetDD_DM = nullptr;
}

QStringList TAccSetDD_DM::DfmResources() const { return {AccountsModuleText("TAccSetDD_DM")}; }

TDetSetDD_DM::TDetSetDD_DM(TComponent* owner) : TSetDDBase(owner, kDetSide) {
  PrepareAccountsModule(StaticClassInfo());
  if (!DetSetDD_DM)
    DetSetDD_DM = this;
}

TDetSetDD_DM::~TDetSetDD_DM() {
  if (DetSetDD_DM == this)
    DetSetDD_DM = nullptr;
}

QStringList TDetSetDD_DM::DfmResources() const { return {AccountsModuleText("TDetSetDD_DM")}; }
