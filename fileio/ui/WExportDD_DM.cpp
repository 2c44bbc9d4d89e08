/*
 * Completes, at run time, the dataset definitions behind the payroll export screens and answers
 * their validate, button, text and enable events. DataModuleCreate has to run before a definition
 * is used, because it fills the pick lists and derives the other definitions from the events
 * family's. The handlers find related fields by building names from a prefix, ded or ted for a
 * method and del or tel for its lines, so one body can serve both file kinds. Payroll lookups go
 * through the pointer given to SetWageFieldServices, which is tested for null before each use.
 */
#include "fileio/ui/WExportDD_DM.h"

#include "core/ui/DynamicCDS.h"

#include "client/ui/AccCltApp.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "core/ui/DynamicCDS.h"
#include "core/ui/OrvaCDS.h"
#include "fileio/ui/ExpDefUi_p.h"
#include "fileio/ui/WExpDlgs.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Literal.h"
#include "platform/rtl/SysUtils.h"


// One use covers a family and file kind: # builds the published name and ## the member, so (W,
// DBF) ties "dsd_SingleWDBFExpDefs" to the member spelled the same. The members start null and
// DataModuleCreate uses the dataset ones untested, so a definition added to the class needs its
// line here too.
#define VIVUR_WEXP_FIELDS(Fam, Kind)                                                   \
  b.MemberField("dsd_Single" #Fam #Kind "ExpDefs", &M::dsd_Single##Fam##Kind##ExpDefs); \
  b.MemberField("dsd_" #Fam #Kind "ExpLines", &M::dsd_##Fam##Kind##ExpLines);           \
  b.MemberField("dsd_" #Fam #Kind "ExpDefs", &M::dsd_##Fam##Kind##ExpDefs);             \
  b.MemberField("dsd_Prn" #Fam #Kind "ExpDefs", &M::dsd_Prn##Fam##Kind##ExpDefs);       \
  b.MemberField("dsd_Prn" #Fam #Kind "ExpLines", &M::dsd_Prn##Fam##Kind##ExpLines);     \
  b.MemberField("dd_" #Fam #Kind "ExpDefs", &M::dd_##Fam##Kind##ExpDefs);               \
  b.MemberField("dd_Single" #Fam #Kind "ExpDefs", &M::dd_Single##Fam##Kind##ExpDefs);   \
  b.MemberField("dd_Prn" #Fam #Kind "ExpDefs", &M::dd_Prn##Fam##Kind##ExpDefs);

VIVUR_DEFINE_CLASS(TWExportDD_DM, TDataModule, CreatableFactory<TWExportDD_DM>(), [](TClassBuilder<TWExportDD_DM>& b) {
  using M = TWExportDD_DM;
  VIVUR_WEXP_FIELDS(WTR, DBF)
  VIVUR_WEXP_FIELDS(W, DBF)
  VIVUR_WEXP_FIELDS(WTR, Txt)
  VIVUR_WEXP_FIELDS(W, Txt)
  b.Method("DataModuleCreate", &M::DataModuleCreate);
  b.Method("TransKindKeyValidate", &M::TransKindKeyValidate);
  b.Method("PrgKeyValidate", &M::PrgKeyValidate);
  b.Method("PrgDescValidate", &M::PrgDescValidate);
  b.Method("PrgDescEditBtnClick", &M::PrgDescEditBtnClick);
  b.Method("ded_FileNameEditBtnClick", &M::ded_FileNameEditBtnClick);
  b.Method("ted_SeparatorDescEditBtnClick", &M::ted_SeparatorDescEditBtnClick);
  b.Method("ted_SeparatorDescCalc", &M::ted_SeparatorDescCalc);
  b.Method("DateTimeDurFormatEditBtnClick", &M::DateTimeDurFormatEditBtnClick);
  b.Method("WageFieldEditBtnClick", &M::WageFieldEditBtnClick);
  b.Method("WageFieldGetText", &M::WageFieldGetText);
  b.Method("ContentDescGetText", &M::ContentDescGetText);
  b.Method("del_ContentTypeDecideByValue", &M::del_ContentTypeDecideByValue);
  b.Method("tel_ContentTypeDecideByValue", &M::tel_ContentTypeDecideByValue);
  b.Method("del_ContentFieldKeyDecideByValue", &M::del_ContentFieldKeyDecideByValue);
  b.Method("tel_ContentFieldKeyDecideByValue", &M::tel_ContentFieldKeyDecideByValue);
  b.Method("tel_DstFieldIsNumDecideByValue", &M::tel_DstFieldIsNumDecideByValue);
  b.Method("tel_WidthDecideByValue", &M::tel_WidthDecideByValue);
})
#undef VIVUR_WEXP_FIELDS

namespace {

// The shared module. WExportDD sets it and the destructor clears it, so a call after destruction
// makes a new module instead of returning a dangling reference.
TWExportDD_DM* wexportDD = nullptr;
IWageFieldServices* wageServices = nullptr;

QString name(const char* prefix, const char* stem) { return QString::fromLatin1(prefix) + QString::fromLatin1(stem); }

// A null dataset, a missing field and a null value all read as 0. Callers lean on this: they pass
// headerOf's result unchecked, ask for fields that one family lacks, and treat a key of 0 as not
// set.
int intOf(TDataSet* ds, const QString& field) {
  TField* f = ds ? ds->FindField(field) : nullptr;
  return f && !f->IsNull() ? f->AsInteger() : 0;
}

// The content fields of a line: the stem of the pair, and which contents
// use it.
struct TContentField {
  const char* Stem;  // "Fix": _ContentFixFieldKey and _ContentFixFieldNumName
  int First, Last;
};
// The ranges don't overlap, so the first match decides. Contents 19, 20 and 21 share the Main pair
// of columns and differ only in the group that groupOf gives them; 23 and 24 are absent because
// they name variables, not payroll fields.
const TContentField kContentFields[] = {{"Fix", 17, 17}, {"WR", 18, 18}, {"Main", 19, 21}, {"TR", 22, 22}};

// The chooser's group of a content field under a content type.
int groupOf(const QString& stem, int contentType) {
  // Only the Main stem looks at the content type: 20 gives wfgMainBeforeBP, 21 gives wfgMainDiff
  // and the rest wfgMain. The stem must be spelled as in kContentFields, since an unmatched one
  // falls through to the Main groups.
  if (stem == QLatin1String("Fix"))
    return wfgFix;
  if (stem == QLatin1String("WR"))
    return wfgWR;
  if (stem == QLatin1String("TR"))
    return wfgTrans;
  return contentType == 20 ? wfgMainBeforeBP : contentType == 21 ? wfgMainDiff : wfgMain;
}

// The stem and the line prefix of a display field ("del_ContentFixFieldNumName").
bool splitNumName(const QString& fieldName, QString& prefix, QString& stem) {
  // For "del_ContentFixFieldNumName" the middle part is found at 3, so the prefix is "del"; the
  // stem starts at 3 + 8 = 11 and has 26 - 3 - 8 - 12 = 3 letters, "Fix". On false both outputs
  // keep their old values.
  static const QString mid = QStringLiteral("_Content"), tail = QStringLiteral("FieldNumName");
  const int at = fieldName.indexOf(mid, 0, Qt::CaseInsensitive);
  if (at < 0 || !fieldName.endsWith(tail, Qt::CaseInsensitive))
    return false;
  prefix = fieldName.left(at);
  stem = fieldName.mid(at + mid.size(), fieldName.size() - at - mid.size() - tail.size());
  return true;
}

// The field of the line's current content, when one is set.
TWExpFieldInfo currentField(TClientDataSet* lines, const char* prefix) {
  // Yields an empty description when the content names no payroll field, the key is not set or
  // payroll has lent no services. LineOptions then decides with that empty description rather than
  // failing.
  const int content = intOf(lines, name(prefix, "_ContentType"));
  for (const TContentField& c : kContentFields) {
    if (content < c.First || content > c.Last)
      continue;
    const int key =
        intOf(lines, QString::fromLatin1(prefix) + QStringLiteral("_Content%1FieldKey").arg(QLatin1String(c.Stem)));
    if (key <= 0 || !wageServices)
      return {};
    int num = 0;
    QString fieldName;
    return wageServices->FieldInfo(groupOf(QString::fromLatin1(c.Stem), content), key, num, fieldName);
  }
  return {};
}

// The header of a line's method: the dataset the lines are nested in.
TDataSet* headerOf(TDataSet* lines) {
  // A dataset of another class gives null here, which intOf turns into 0 for the callers.
  auto* cds = dynamic_cast<TClientDataSet*>(lines);
  return cds ? cds->MasterDataSet() : nullptr;
}

// Both lists are emptied first, so the items replace what the definition held instead of adding to
// it. The field must exist in the definition, because the result of FindField is used without a
// test.
void fillPickList(TDataSetDef* def, const QString& field, const std::vector<std::pair<int, QString>>& items) {
  TDDField* f = def->FindField(field);
  f->PickList()->Clear();
  f->ValueList()->Clear();
  for (const auto& [value, caption] : items)
    f->AddPickItem(value, caption);
}

}  // namespace

void SetWageFieldServices(IWageFieldServices* services) { wageServices = services; }
IWageFieldServices* WageFieldServices() { return wageServices; }

TWExportDD_DM::TWExportDD_DM(TComponent* owner) : TDataModule(owner) {
  // Registration comes before OnCreate is assigned, so the definition classes and the resources
  // are known by the time DataModuleCreate runs.
  RegisterDataDefClasses();
  RegisterClass(StaticClassInfo());
  InitFileioDDResources();
  OnCreate = [this](TObject* s) { DataModuleCreate(s); };
}

TWExportDD_DM::~TWExportDD_DM() {
  // The comparison lets another instance be destroyed without dropping the pointer to the shared
  // one.
  if (wexportDD == this)
    wexportDD = nullptr;
}

QStringList TWExportDD_DM::DfmResources() const {
  return {DfmResourceText(QStringLiteral(":/fileiodd/TWExportDD_DM.dfm"))};
}

// Works through the DBF and text definitions in turn. The order of steps matters: shared pick
// lists first, then the main family cut out of the events family, then the lists that differ by
// family, then the list and print definitions, and the read-only marking last.
void TWExportDD_DM::DataModuleCreate(TObject*) {
  struct TKind {
    // Members starting with Ev point at the WTR definitions and those ending in 0 at the W ones.
    // The rows below are filled by position, so a member moved here must be moved in both rows.
    const char *Head, *Line;
    TDataSetDef *EvHead, *EvLines, *EvList, *EvPrn, *EvPrnLines;
    TDataSetDef *Head0, *Lines0, *List0, *Prn0, *PrnLines0;
    std::vector<std::pair<int, QString>> CodePages;
  };
  const TKind kinds[] = {
      {"ded", "del", dsd_SingleWTRDBFExpDefs, dsd_WTRDBFExpLines, dsd_WTRDBFExpDefs, dsd_PrnWTRDBFExpDefs,
       dsd_PrnWTRDBFExpLines, dsd_SingleWDBFExpDefs, dsd_WDBFExpLines, dsd_WDBFExpDefs, dsd_PrnWDBFExpDefs,
       dsd_PrnWDBFExpLines,
       {{1, QStringLiteral("Windows1256 ")}, {2, u8("ایران سیستم")}, {3, u8("پانیذ")}, {4, u8("سایه")}}},
      {"ted", "tel", dsd_SingleWTRTxtExpDefs, dsd_WTRTxtExpLines, dsd_WTRTxtExpDefs, dsd_PrnWTRTxtExpDefs,
       dsd_PrnWTRTxtExpLines, dsd_SingleWTxtExpDefs, dsd_WTxtExpLines, dsd_WTxtExpDefs, dsd_PrnWTxtExpDefs,
       dsd_PrnWTxtExpLines,
       {{5, QStringLiteral("UTF-8")},
        {0, u8("یونیکد")},
        {1, QStringLiteral("Windows1256 ")},
        {2, u8("ایران سیستم")},
        {3, u8("پانیذ")},
        {4, u8("سایه")}}},
  };
  for (const TKind& k : kinds) {
    // The code pages, and the total-line choices below, are put on the events header alone. That
    // has to happen before MergeDef takes its fields into the main family, the lists and the
    // prints.
    fillPickList(k.EvHead, name(k.Head, "_CodePage"), k.CodePages);
    if (QLatin1String(k.Head) == QLatin1String("ted"))
      fillPickList(k.EvHead, QStringLiteral("ted_IsTotal"),
                   {{0, u8("فاقد سطر جمع")},
                    {1, u8("فقط حاوی یک سطر جمع")},
                    {2, u8("جمع در ابتدای فایل")},
                    {3, u8("جمع در انتهای فایل")}});
    // The main family: the events family's header less its event kind, and
    // its lines less the event fields; the events family's lines lose the
    // main salary fields.
    k.Head0->MergeDef(k.EvHead);
    k.Head0->RemoveJoinTable(QStringLiteral("_WTransKinds"));
    k.Head0->RemoveField(name(k.Head, "_TransKindKey"));
    // The main lines are taken while the events lines still hold both the TR and the Main columns.
    // Each side then drops the pair it has no use for; removing the Main columns from EvLines
    // before this merge would leave the main family without them.
    k.Lines0->MergeDef(k.EvLines);
    k.Lines0->RemoveField(name(k.Line, "_ContentTRFieldKey"));
    k.Lines0->RemoveField(name(k.Line, "_ContentTRFieldNumName"));
    k.EvLines->RemoveField(name(k.Line, "_ContentMainFieldKey"));
    k.EvLines->RemoveField(name(k.Line, "_ContentMainFieldNumName"));
    // Content types differ by family, so unlike the code pages they are filled separately after
    // the merge. They still precede the print merges below, which take the finished line
    // definitions.
    fillPickList(k.EvLines, name(k.Line, "_ContentType"), WExpContentTypes(true));
    fillPickList(k.Lines0, name(k.Line, "_ContentType"), WExpContentTypes(false));
    k.EvList->MergeDef(k.EvHead);
    k.List0->MergeDef(k.Head0);
    k.EvPrn->MergeDef(k.EvHead);
    k.Prn0->MergeDef(k.Head0);
    k.EvPrnLines->MergeDef(k.EvLines);
    k.PrnLines0->MergeDef(k.Lines0);
    // Comes after the merges, so that the lists and prints are not built from headers already
    // marked read-only.
    for (TDataSetDef* head : {k.EvHead, k.Head0})
      for (int i = 0; i < head->Fields()->Count(); ++i)
        head->Fields()->GetItem(i)->MakeReadOnly();
  }
}

// ---- the header ----

void TWExportDD_DM::TransKindKeyValidate(TField* Sender) {
  // Clearing the event kind is allowed and needs no lookup. For a set key, the call below
  // refreshes the joined event kind columns; when it reports failure, the exception refuses the
  // new value.
  if (Sender->IsNull())
    return;
  if (!RequireSalesExpApp().UpdateJoinTableFields(QStringLiteral("_WTransKinds"), QStringLiteral("trk_Key"), QString(),
                                                   Sender))
    throw Exception(u8(STransKindGone));
}

void TWExportDD_DM::PrgKeyValidate(TField* Sender) {
  // Raised while the key is being validated, because the join update may write the program's
  // description, and PrgDescValidate would take an empty one as a request to clear the key. Lower
  // brings the count back on each way out, including the exception.
  ++inPrgKey_;
  struct Lower {
    int& n;
    ~Lower() { --n; }
  } lower{inPrgKey_};
  if (Sender->IsNull())
    return;
  if (!RequireSalesExpApp().UpdateJoinTableFields(QStringLiteral("_WOtherPrgs"), QStringLiteral("op_Key"), QString(),
                                                   Sender))
    throw Exception(u8(SWExpPrgGone));
}

void TWExportDD_DM::PrgDescValidate(TField* Sender) {
  // Emptying the description by hand removes the program by clearing its key. Text that is not
  // empty changes nothing here, and a write made during PrgKeyValidate is ignored.
  if (inPrgKey_ > 0 || !Sender->AsString().isEmpty())
    return;
  const QString key = Sender->FieldName.compare(QLatin1String("ded_PrgDesc"), Qt::CaseInsensitive) == 0
                          ? QStringLiteral("ded_PrgKey")
                          : QStringLiteral("ted_PrgKey");
  if (TField* f = Sender->DataSet()->FindField(key))
    f->Clear();
}

void TWExportDD_DM::PrgDescEditBtnClick(TObject* Sender) {
  TField* field = EllipsisField(Sender);
  if (!field || !wageServices)
    return;
  TDataSet* ds = field->DataSet();
  const bool dbf = field->FieldName.startsWith(QLatin1String("ded_"), Qt::CaseInsensitive);
  TField* key = ds->FieldByName(dbf ? QStringLiteral("ded_PrgKey") : QStringLiteral("ted_PrgKey"));
  int chosen = key->IsNull() ? 0 : key->AsInteger();
  const bool ok = wageServices->ChooseProgram(u8(SChoosePrgCaption), chosen);
  EditRow(ds);
  // A dismissed chooser or a key of 0 clears the program, whereas WageFieldEditBtnClick leaves the
  // row as it was. EditRow comes first because a dataset takes field values only while its row is
  // being edited or inserted.
  if (ok && chosen > 0)
    key->SetAsInteger(chosen);
  else
    key->Clear();
}

void TWExportDD_DM::ded_FileNameEditBtnClick(TObject* Sender) {
  EditFileName(Sender, SDBFFileDlgTitle, SDBFFileFilter, "dbf");
}

void TWExportDD_DM::ted_SeparatorDescEditBtnClick(TObject* Sender) {
  TField* field = EllipsisField(Sender);
  if (!field)
    return;
  TDataSet* ds = field->DataSet();
  // Only the separator is stored. The description is handed to the dialog but not written back,
  // since ted_SeparatorDescCalc derives the shown text from ted_Separator.
  QString separator = ds->FieldByName(QStringLiteral("ted_Separator"))->AsString(), description;
  if (!TWExpTxtSepDlg::Execute(separator, description))
    return;
  EditRow(ds);
  ds->FieldByName(QStringLiteral("ted_Separator"))->SetAsString(separator);
}

void TWExportDD_DM::ted_SeparatorDescCalc(TField* AField, TDDField*) {
  AField->SetAsString(ExpSeparatorDesc(AField->DataSet()->FieldByName(QStringLiteral("ted_Separator"))->AsString()));
}

void TWExportDD_DM::DateTimeDurFormatEditBtnClick(TObject* Sender) { EditDateTimeDurFormat(Sender); }

// ---- the payroll field of a line ----

void TWExportDD_DM::WageFieldEditBtnClick(TObject* Sender) {
  // The button sits on the display field, and its name leads to the rest:
  // del_ContentTRFieldNumName gives the key field del_ContentTRFieldKey, the group wfgTrans and,
  // through the header, ded_TransKindKey.
  TField* field = EllipsisField(Sender);
  QString prefix, stem;
  if (!field || !wageServices || !splitNumName(field->FieldName, prefix, stem))
    return;
  TDataSet* ds = field->DataSet();
  TField* key = ds->FieldByName(prefix + QStringLiteral("_Content") + stem + QStringLiteral("FieldKey"));
  const int content = intOf(ds, prefix + QStringLiteral("_ContentType"));
  const QString head = prefix.startsWith(QLatin1String("del"), Qt::CaseInsensitive) ? QStringLiteral("ded")
                                                                                    : QStringLiteral("ted");
  // The main family's header has had its event kind field removed, so there the chooser receives
  // 0.
  const int transKind = intOf(headerOf(ds), head + QStringLiteral("_TransKindKey"));
  int chosen = key->IsNull() ? 0 : key->AsInteger();
  // Leaving before EditRow keeps a dismissed chooser from putting the row into edit state.
  if (!wageServices->ChooseField(groupOf(stem, content), transKind, u8(SChooseWageFieldCaption), chosen))
    return;
  EditRow(ds);
  // The display field reads the key when it is shown.
  key->SetAsInteger(chosen);
}

void TWExportDD_DM::WageFieldGetText(TField* Sender, QString& Text, bool) {
  // Cleared first, so each early return below shows a blank. The text is not stored but looked up
  // from the key when asked for: number 12 with the name Overtime shows as "(12) Overtime".
  Text.clear();
  QString prefix, stem;
  if (!wageServices || !splitNumName(Sender->FieldName, prefix, stem))
    return;
  TDataSet* ds = Sender->DataSet();
  const int key = intOf(ds, prefix + QStringLiteral("_Content") + stem + QStringLiteral("FieldKey"));
  if (key <= 0)
    return;
  int num = 0;
  QString fieldName;
  if (wageServices->FieldInfo(groupOf(stem, intOf(ds, prefix + QStringLiteral("_ContentType"))), key, num, fieldName)
          .IsSet)
    Text = FormatV(QStringLiteral("(%d) %s"), num, fieldName);
}

void TWExportDD_DM::ContentDescGetText(TField* Sender, QString& Text, bool) {
  Text.clear();
  TDataSet* ds = Sender->DataSet();
  // The first three letters are the line prefix, del or tel, from which the other column names are
  // built.
  const QString prefix = Sender->FieldName.left(3);
  const int content = intOf(ds, prefix + QStringLiteral("_ContentType"));
  for (const TContentField& c : kContentFields) {
    if (content < c.First || content > c.Last)
      continue;
    const QString stem = QString::fromLatin1(c.Stem);
    const int key = intOf(ds, prefix + QStringLiteral("_Content") + stem + QStringLiteral("FieldKey"));
    int num = 0;
    QString fieldName;
    if (wageServices && key > 0 && wageServices->FieldInfo(groupOf(stem, content), key, num, fieldName).IsSet)
      Text = fieldName;
    // Once a range has matched, the content is a payroll field, so the search ends even if the key
    // is unset or unknown and the text stays blank.
    return;
  }
  if (content != 23 && content != 24)
    return;
  const QString column =
      prefix + (content == 23 ? QStringLiteral("_ContentProgVar") : QStringLiteral("_ContentExpVar"));
  TField* value = ds->FindField(column);
  if (!value || value->IsNull())
    return;
  // The captions are the pick list the line screen filled for the method.
  auto* dyn = dynamic_cast<TDynamicCDS*>(ds);
  // The lines may be a TDynamicCDS themselves or be nested in one. In the second case the master
  // is asked, but still for the definition of the lines, because their pick list is the one that
  // holds the captions.
  if (!dyn)
    dyn = dynamic_cast<TDynamicCDS*>(headerOf(ds));
  TDataSetDef* def = dyn ? dyn->FindDataSetDef(ds) : nullptr;
  TDDField* f = def ? def->FindField(column) : nullptr;
  // A value that the pick list does not know is shown as a blank, not as its number.
  if (!f || !f->GetPickText(value->AsInteger(), Text))
    Text.clear();
}

// ---- which controls of a line apply ----

TWExpLineOptions TWExportDD_DM::LineOptions(TClientDataSet* lines, const char* prefix) {
  const int content = intOf(lines, name(prefix, "_ContentType"));
  const TWExpFieldInfo field = currentField(lines, prefix);
  // DBF lines are judged by content and field alone; text lines add width, numeric flag and code
  // page. A null flag counts as false, and a missing header gives code page 0, the same value as
  // the list's Unicode entry.
  if (QLatin1String(prefix) != QLatin1String("tel"))
    return WExpLineOptions(content, field);
  TField* isNum = lines->FindField(QStringLiteral("tel_DstFieldIsNum"));
  return WExpTxtLineOptions(content, field, intOf(lines, QStringLiteral("tel_Width")),
                            isNum && !isNum->IsNull() && isNum->AsBoolean(),
                            intOf(headerOf(lines), QStringLiteral("ted_CodePage")));
}

// Recomputes every option from the current row instead of from what changed, so the handlers can
// call it in any order. One flag drives both tel_Invert and tel_LatinDigits, which are therefore
// enabled and disabled together.
void TWExportDD_DM::applyOptions(TClientDataSet* lines, const char* prefix) {
  const TWExpLineOptions o = LineOptions(lines, prefix);
  EnableFieldControls(lines, name(prefix, "_Enum_UnitCode"), o.EnumUnitCode);
  EnableFieldControls(lines, name(prefix, "_DecDigits"), o.DecDigits);
  EnableFieldControls(lines, name(prefix, "_DateTimeDurFormat"), o.DateTimeDurFormat);
  if (QLatin1String(prefix) == QLatin1String("tel")) {
    EnableFieldControls(lines, QStringLiteral("tel_RightAlign"), o.RightAlign);
    EnableFieldControls(lines, QStringLiteral("tel_Invert"), o.InvertLatinDigits);
    EnableFieldControls(lines, QStringLiteral("tel_LatinDigits"), o.InvertLatinDigits);
  }
}

// Enables the one source column that fits the content. With content 20 on a text line,
// tel_ContentMainFieldNumName is enabled, and the other field columns and both variable columns
// are disabled. The options follow at the end, because they depend on the content too.
void TWExportDD_DM::contentTypeDecide(TClientDataSet* lines, const char* prefix) {
  const int content = intOf(lines, name(prefix, "_ContentType"));
  for (const TContentField& c : kContentFields)
    EnableFieldControls(lines,
                   name(prefix, "_Content") + QString::fromLatin1(c.Stem) + QStringLiteral("FieldNumName"),
                   content >= c.First && content <= c.Last);
  EnableFieldControls(lines, name(prefix, "_ContentProgVar"), content == 23);
  EnableFieldControls(lines, name(prefix, "_ContentExpVar"), content == 24);
  applyOptions(lines, prefix);
}

void TWExportDD_DM::del_ContentTypeDecideByValue(TDDField*, TClientDataSet* ADataSet, TField*, bool) {
  contentTypeDecide(ADataSet, "del");
}
void TWExportDD_DM::tel_ContentTypeDecideByValue(TDDField*, TClientDataSet* ADataSet, TField*, bool) {
  contentTypeDecide(ADataSet, "tel");
}
// A new field key can change the options but not which source column applies, so this and the
// handlers after it go straight to applyOptions.
void TWExportDD_DM::del_ContentFieldKeyDecideByValue(TDDField*, TClientDataSet* ADataSet, TField*, bool) {
  applyOptions(ADataSet, "del");
}
void TWExportDD_DM::tel_ContentFieldKeyDecideByValue(TDDField*, TClientDataSet* ADataSet, TField*, bool) {
  applyOptions(ADataSet, "tel");
}
void TWExportDD_DM::tel_DstFieldIsNumDecideByValue(TDDField*, TClientDataSet* ADataSet, TField*, bool) {
  applyOptions(ADataSet, "tel");
}
void TWExportDD_DM::tel_WidthDecideByValue(TDDField*, TClientDataSet* ADataSet, TField*, bool) {
  applyOptions(ADataSet, "tel");
}

TWExportDD_DM& WExportDD() {
  // The application object becomes the owner, so it must exist before the first call, and the
  // module's lifetime is tied to it.
  if (!wexportDD)
    wexportDD = Create<TWExportDD_DM>(static_cast<TComponent*>(&RequireSalesExpApp()));
  return *wexportDD;
}
