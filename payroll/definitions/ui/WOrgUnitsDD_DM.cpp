/*
 * Provides the process-wide data module for organisation units, with the look-ups, server requests
 * and editor handlers that work on them. The look-ups by code, key and neighbour share one helper
 * that opens a statement on the application's request dataset, hands over the first row and closes
 * it again. A jump code is resolved part by part down the tree to a key, and the unit is then read
 * by that key. Moves, copies and deletions go out as small request documents. The application
 * object must exist before a look-up or request, and the module before WOrgUnitsDD is called;
 * otherwise an exception is raised.
 */
#include "payroll/definitions/ui/WOrgUnitsDD_DM.h"

#include "client/TextFilters.h"
#include "client/ui/AccCltApp.h"
#include "controls/ZfdBaseEdit.h"
#include "controls/ZfdDBEdit.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "core/XMLUtils.h"
#include "core/ui/CommonDD_DM.h"
#include "core/ui/OrvaCDS.h"
#include "payroll/definitions/WOrgUnitRules.h"
#include "payroll/definitions/ui/SelectWOrgUnitByTreeDlg.h"
#include "payroll/language/WFieldDef.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Strings.h"
#include "platform/xml/DOMDocument.h"
#include "ui/framework/TreePrnIndent.h"

#include <mutex>

// Set by the first module constructed and cleared when that same module is destroyed; a further
// instance does not take it over.
TWOrgUnitsDD_DM* WOrgUnitsDD_DM = nullptr;

VIVUR_DEFINE_CLASS(TWOrgUnitsDD_DM, TDataModule, CreatableFactory<TWOrgUnitsDD_DM>(),
                   [](TClassBuilder<TWOrgUnitsDD_DM>& b) {
                     using M = TWOrgUnitsDD_DM;
                     b.MemberField("dd_WOrgUnits", &M::dd_WOrgUnits);
                     b.MemberField("dsd_WOrgUnits", &M::dsd_WOrgUnits);
                     b.MemberField("dd_WOrgUnitList", &M::dd_WOrgUnitList);
                     b.MemberField("dsd_WOrgUnitList", &M::dsd_WOrgUnitList);
                     b.MemberField("dsd_WOrgUnitComplete", &M::dsd_WOrgUnitComplete);
                     b.MemberField("dd_WOUMainRepPat", &M::dd_WOUMainRepPat);
                     b.MemberField("dd_WOUTransRepPat", &M::dd_WOUTransRepPat);
                     b.Method("DataModuleCreate", &M::DataModuleCreate);
                     b.Method("dpt_NumValidate", &M::dpt_NumValidate);
                     b.Method("ou_CodeEditBtnClick", &M::ou_CodeEditBtnClick);
                     b.Method("dd_WOrgUnitsGetVData", &M::dd_WOrgUnitsGetVData);
                     b.Method("dd_WOrgUnitListGetVData", &M::dd_WOrgUnitListGetVData);
                   })

static void initWOrgUnitsResources() { Q_INIT_RESOURCE(worgunits); }

namespace {

TAccCltApp& ouApp() { return WOrgUnitsApp(); }

// The first row of a statement on the request dataset; false without one.
template <class Read>
bool ouFirstRow(const QString& sql, const QVariantList& params, Read read) {
  TAccCltApp& a = ouApp();
  // Callers in this module write their statements from the column list on, without the word
  // select, and pass the values as parameters.
  a.OpenReqSQL(sql, params);
  TOrvaCDS* ds = a.ReqCDS();
  const bool found = !ds->IsEmpty();
  if (found) {
    ds->First();
    // The dataset is closed right after this call, so the callback has to copy what it needs and
    // must not start another look-up on the same dataset.
    read(ds->Fields());
  }
  ds->Close();
  return found;
}

// Each pair becomes an attribute of the document's root element: moving unit 7 to the first level
// sends OU=7 and Par=-1.
void ouSend(int reqNo, std::initializer_list<std::pair<const char*, int>> attrs) {
  TAccCltApp& a = ouApp();
  auto doc = a.CreateRequestDoc();
  for (const auto& [name, value] : attrs)
    doc->documentElement().setAttribute(QString::fromLatin1(name), value);
  a.SendRequest(reqNo, *doc);
}

// Asks the component first, then the sender, and turns to the print template only when neither is
// a source. The first source found ends the search, even if it leaves value unchanged.
void ouAnswerVData(const TDataDef* dd, TObject* sender, TComponent* comp, TVirtualField* field, QVariant& value) {
  if (auto* source = dynamic_cast<IWOrgUnitVDataSource*>(comp))
    source->GetWOrgUnitVData(dd, field->ContentId, value);
  else if (auto* s = dynamic_cast<IWOrgUnitVDataSource*>(sender))
    s->GetWOrgUnitVData(dd, field->ContentId, value);
  else
    // A print template answers its own variables.
    GetPrnVarFromTemplate(sender, comp, field, value);
}

}  // namespace

TAccCltApp& WOrgUnitsApp() {
  TAccCltApp* a = AccCltApp();
  if (!a)
    throw Exception(QStringLiteral("No accounting application object"));
  return *a;
}

int WOrgUnitsScalar(const QString& sql, const QVariantList& params) {
  int n = 0;
  ouFirstRow(sql, params, [&](TFields& f) { n = f[0]->IsNull() ? 0 : f[0]->AsInteger(); });
  return n;
}

// The old cursor is saved before the hourglass is set. Nested scopes therefore unwind in order,
// the inner one restoring the outer one's hourglass.
TWOUBusyCursor::TWOUBusyCursor() : old_(Screen::Cursor()) { Screen::SetCursor(crHourGlass); }

TWOUBusyCursor::~TWOUBusyCursor() { Screen::SetCursor(old_); }

TWOrgUnitsDD_DM::TWOrgUnitsDD_DM(TComponent* owner) : TDataModule(owner) {
  RegisterDataDefClasses();
  RegisterClass(StaticClassInfo());
  static std::once_flag once;
  // Qt resources linked in from a static library are not registered by themselves, and
  // DfmResources reads its text from them.
  std::call_once(once, initWOrgUnitsResources);
  if (!WOrgUnitsDD_DM)
    WOrgUnitsDD_DM = this;
}

TWOrgUnitsDD_DM::~TWOrgUnitsDD_DM() {
  // The hook added in DataModuleCreate captures this module, so it has to go before the module
  // does.
  RemoveAccCltAppHook(this);
  if (WOrgUnitsDD_DM == this)
    WOrgUnitsDD_DM = nullptr;
}

QStringList TWOrgUnitsDD_DM::DfmResources() const {
  return {DfmResourceText(QStringLiteral(":/worgunits/TWOrgUnitsDD_DM.dfm"))};
}

TWOrgUnitsDD_DM& WOrgUnitsDD() {
  if (!WOrgUnitsDD_DM)
    throw Exception(QStringLiteral("Sys Error: TWOrgUnitsDD_DM is not made"));
  return *WOrgUnitsDD_DM;
}

// Repeated calls register the factory once. The module itself is made when that factory is run,
// with the owner it is given.
void RegisterWOrgUnitsDDModule() {
  static std::once_flag once;
  std::call_once(
      once, [] { RegisterDDModule([](TComponent* owner) -> TDataModule* { return Create<TWOrgUnitsDD_DM>(owner); }); });
}

void TWOrgUnitsDD_DM::DataModuleCreate(TObject*) {
  // The tree and the name chooser list the same columns.
  dsd_WOrgUnits->MergeGroup(dsd_WOrgUnitComplete, true);
  dsd_WOrgUnitList->MergeGroup(dsd_WOrgUnitComplete, true);
  // The default department's lookup reads the application's list, once
  // there is an application.
  AddAccCltAppHook(this, [this](TAccCltApp& a) {
    // A definition without the look-up field is passed over.
    for (TDataSetDef* def : {dsd_WOrgUnitComplete, dsd_WOrgUnits, dsd_WOrgUnitList})
      if (TDDField* lu = def->FindField(QStringLiteral("ou_DefDeptLUName")))
        lu->LookupDataSet = a.DeptsDS();
  });
}

// ---- look-ups ----

bool TWOrgUnitsDD_DM::FindByCode(const QString& code, TWOrgUnitInf& inf) {
  // Cleared first, so a failed look-up leaves Key at -1 instead of an earlier unit. For the same
  // reason code must not be a reference to inf.Code.
  inf = TWOrgUnitInf();
  return ouFirstRow(QStringLiteral("ou_Key, ou_Level, ou_CDC, ou_Name from _WOrgUnits where ou_Code = ?"), {code},
                    [&](TFields& f) {
                      inf.Key = f[0]->AsInteger();
                      inf.Code = code;
                      inf.Level = f[1]->AsInteger();
                      inf.ChildDigitCount = f[2]->AsInteger();
                      inf.Name = f[3]->AsString();
                    });
}

bool TWOrgUnitsDD_DM::FindByKey(int key, TWOrgUnitInf& inf) {
  inf = TWOrgUnitInf();
  return ouFirstRow(QStringLiteral("ou_Code, ou_Level, ou_CDC, ou_Name from _WOrgUnits where ou_Key = ?"), {key},
                    [&](TFields& f) {
                      inf.Key = key;
                      inf.Code = f[0]->AsString();
                      inf.Level = f[1]->AsInteger();
                      inf.ChildDigitCount = f[2]->AsInteger();
                      inf.Name = f[3]->AsString();
                    });
}

// Walks down one part at a time; each unit found becomes the parent for the next part, and its
// ou_CDC gives that part's width. With a root width of 1, the text 1/5 finds number 1 on the first
// level, reads a digit count of 2 there, and then finds number 5 below it, the unit coded 1/05.
bool TWOrgUnitsDD_DM::JumpCodeToKey(const QString& text, int& key) {
  key = -1;
  if (text.isEmpty())
    return false;
  TJumpCodeParser parser(text);
  // The root has no row of its own, so the width of the first part comes from the system
  // information.
  int width = ouApp().SysInf().OURootDigitCount;
  int found = -1;
  for (bool first = true;; first = false) {
    int num = 0;
    // When no further part comes, the unit reached so far is the answer, so a text may stop at a
    // unit that has children. Without a first part there is nothing to find.
    if (!parser.NextPart(width, num)) {
      if (first)
        return false;
      break;
    }
    int digits = 0;
    // First-level units have a null parent, which an equals comparison never matches in SQL, hence
    // the separate statement. It has no placeholder for a parent.
    found = first ? parser.LookupPart(
                        QStringLiteral("ou_Key, ou_CDC from _WOrgUnits where (ou_Num = ?) and (ou_ParentKey is null)"),
                        num, 0, digits)
                  : parser.LookupPart(
                        QStringLiteral("ou_Key, ou_CDC from _WOrgUnits where (ou_Num = ?) and (ou_ParentKey = ?)"), num,
                        found, digits);
    if (found < 0)
      return false;
    if (digits <= 0) {
      // Nothing lies below an operational unit.
      int rest = 0;
      // A part left over refuses the whole text instead of cutting it back to the unit found.
      if (parser.NextPart(9, rest))
        return false;
      break;
    }
    width = digits;
  }
  // Assigned only once the whole text is resolved; until then the caller sees -1.
  key = found;
  return true;
}

bool TWOrgUnitsDD_DM::FindByJumpCode(QString& text, TWOrgUnitInf& inf) {
  int key = -1;
  // If either step fails, text keeps what the user typed.
  if (!JumpCodeToKey(text, key) || !FindByKey(key, inf))
    return false;
  text = inf.Code;
  return true;
}

bool TWOrgUnitsDD_DM::FindNeighbourUnit(bool after, const QString& code, int level, int levelMode, bool includeEarlier,
                                        int& key, QString& foundCode) {
  QString sql = QStringLiteral("ou_Key, ou_Code from _WOrgUnits where (ou_Code ") +
                (after ? QStringLiteral("> ?)") : QStringLiteral("< ?)"));
  // The values must follow the order of the question marks: the code first, then the level once or
  // twice.
  QVariantList params{code};
  if (levelMode == 0) {
    sql += QStringLiteral(" and (ou_CDC = 0)");
  } else if (includeEarlier) {
    // For level 3 this takes the units of level 3 and those of levels 1 and 2 that have no
    // children.
    sql += QStringLiteral(" and ((ou_Level = ?) or ((ou_Level < ?) and (ou_CDC = 0)))");
    params << level << level;
  } else {
    sql += QStringLiteral(" and (ou_Level = ?)");
    params << level;
  }
  // The direction has to match the comparison: going back, descending order puts the nearest
  // smaller code first, where ascending order would give the very first unit.
  sql += after ? QStringLiteral(" order by ou_Code limit 1") : QStringLiteral(" order by ou_Code desc limit 1");
  // Without a neighbour the callback does not run, and key and foundCode keep their values.
  return ouFirstRow(sql, params, [&](TFields& f) {
    key = f[0]->AsInteger();
    foundCode = f[1]->AsString();
  });
}

QString TWOrgUnitsDD_DM::GetCDCCaption(int digitCount) const {
  const TDDField* f = dsd_WOrgUnitComplete ? dsd_WOrgUnitComplete->FindField(QStringLiteral("ou_CDC")) : nullptr;
  if (!f)
    return QString();
  // The two lists run in parallel: the position of the number in the value list is that of its
  // caption in the pick list. An unknown count, or one without a caption, gives an empty string.
  const int at = f->ValueList()->IndexOf(QString::number(digitCount));
  return at >= 0 && at < f->PickList()->Count() ? f->PickList()->Strings(at) : QString();
}

// ---- requests ----

void TWOrgUnitsDD_DM::MoveUnit(int key, int newParent) {
  ouSend(WOrgUnitRules::MoveOrgUnitReqNo, {{"OU", key}, {"Par", newParent}});
}

void TWOrgUnitsDD_DM::CopyUnit(int key, int parent, bool withChildren) {
  // Chl is sent only when the subtree is copied too; otherwise it is left out rather than sent as
  // 0.
  if (withChildren)
    ouSend(WOrgUnitRules::CopyOrgUnitReqNo, {{"OU", key}, {"Par", parent}, {"Chl", 1}});
  else
    ouSend(WOrgUnitRules::CopyOrgUnitReqNo, {{"OU", key}, {"Par", parent}});
}

void TWOrgUnitsDD_DM::DeleteUnit(int key) { ouSend(WOrgUnitRules::DeleteOrgUnitReqNo, {{"OU", key}}); }

// ---- handlers ----

void TWOrgUnitsDD_DM::dpt_NumValidate(TField* Sender) {
  // An empty number is allowed, as a unit may have no default department.
  if (Sender->IsNull())
    return;
  if (!ouApp().UpdateJoinTableFields(QStringLiteral("_Depts"), QStringLiteral("dpt_Num"), QString(), Sender))
    throw Exception(QString::fromUtf8(SWDeptNotFound));
}

// Serves grid columns and bound edits through their field, and free code edits through their text.
// Any other sender, or a column or bound edit without a field, is ignored.
void TWOrgUnitsDD_DM::ou_CodeEditBtnClick(TObject* Sender) {
  TField* field = nullptr;
  if (auto* column = dynamic_cast<TColumn*>(Sender))
    field = column->Field();
  else if (auto* dbEdit = dynamic_cast<TZfdDBEdit*>(Sender))
    field = dbEdit->Field();
  auto* edit = field ? nullptr : dynamic_cast<TZfdCodeEdit*>(Sender);
  if (!field && !edit)
    return;
  QString code = KeepCodeChars(field ? field->AsString() : edit->GetText(), false);
  int key = -1;
  // The code goes in as the current text and comes back as the chosen one; when nothing is chosen,
  // the field or edit stays as it was.
  if (!TSelectWOrgUnitByTreeDlg::SelectOrgUnit(WOUModeAny, code, key))
    return;
  if (edit) {
    edit->SetCode(code);
    return;
  }
  TDataSet* ds = field->DataSet();
  // A field can be written only while its dataset is being edited or inserted. A row already in
  // either state is left in it, so an insert under way goes on.
  if (ds->State() != TDataSetState::dsEdit && ds->State() != TDataSetState::dsInsert)
    ds->Edit();
  field->SetAsString(code);
}

void WOrgUnitCodeButton(TZfdCodeEdit* edit, const QString& hint) {
  TZfdNoDataEllipsisBtn* b = edit->EllipsisBtn();
  if (!b)
    return;
  b->SetExists(true);
  if (!hint.isEmpty())
    b->SetHint(hint);
  // The module is looked up at the click, so an edit can be wired before the module exists. The
  // edit is captured as a plain pointer and has to live as long as its button can be clicked.
  b->OnClick = [edit](TObject*) { WOrgUnitsDD().ou_CodeEditBtnClick(edit); };
}

void TWOrgUnitsDD_DM::dd_WOrgUnitsGetVData(TObject* ASender, TComponent* AComp, TVirtualField* VField,
                                           QVariant& VData) {
  // This handler and the next differ only in the definition they pass on, by which a source can
  // tell the tree's fields from the list's.
  ouAnswerVData(dd_WOrgUnits, ASender, AComp, VField, VData);
}

void TWOrgUnitsDD_DM::dd_WOrgUnitListGetVData(TObject* ASender, TComponent* AComp, TVirtualField* VField,
                                              QVariant& VData) {
  ouAnswerVData(dd_WOrgUnitList, ASender, AComp, VField, VData);
}
