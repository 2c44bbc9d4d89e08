/*
 * Supplies the definitions behind the sales export methods: it merges fields between dataset
 * definitions and answers the buttons, calculated text and enabling rules of the method and line
 * fields. The chooser buttons share one path: EllipsisField finds the field behind the sender, a
 * dialog offers a new value, and EditRow opens the row only once the user has accepted. Two things
 * live as long as the process needs them: the module SalesExportDD makes on first use, and the
 * callback that lends the sales list fields. The two pick list fillers work on whichever lines
 * definition the caller passes.
 */
#include "fileio/ui/SalesExportDD_DM.h"

#include "fileio/ui/ExpDefUi_p.h"

#include "client/ui/AccCltApp.h"
#include "controls/ZfdDBEdit.h"
#include "controls/ZfdDBGrid.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "core/ui/OrvaCDS.h"
#include "fileio/ExpDefRoutines.h"
#include "fileio/WExpVar.h"
#include "fileio/ui/WExpDlgs.h"
#include "platform/data/DataSet.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Literal.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DfmText.h"
#include "platform/ui/Dialogs.h"
#include "ui/framework/SimpleSelDlg.h"

#include <mutex>

// Q_INIT_RESOURCE cannot be used inside a namespace, so this wrapper stands at global scope and
// not in the anonymous namespace below.
static void initFileioDDResources() { Q_INIT_RESOURCE(fileiodd); }

void InitFileioDDResources() {
  static std::once_flag once;
  std::call_once(once, initFileioDDResources);
}

VIVUR_DEFINE_CLASS(TSalesExportDD_DM, TDataModule, CreatableFactory<TSalesExportDD_DM>(),
                   [](TClassBuilder<TSalesExportDD_DM>& b) {
                     using M = TSalesExportDD_DM;
                     b.MemberField("dd_SalesExpDefs", &M::dd_SalesExpDefs);
                     b.MemberField("dd_SingleSalesExpDefs", &M::dd_SingleSalesExpDefs);
                     b.MemberField("dd_PrnSalesExpDefs", &M::dd_PrnSalesExpDefs);
                     b.MemberField("dsd_SalesExpDefs", &M::dsd_SalesExpDefs);
                     b.MemberField("dsd_SingleSalesExpDefs", &M::dsd_SingleSalesExpDefs);
                     b.MemberField("dsd_SalesExpLines", &M::dsd_SalesExpLines);
                     b.MemberField("dsd_PrnSalesExpDefs", &M::dsd_PrnSalesExpDefs);
                     b.MemberField("dsd_PrnSalesExpLines", &M::dsd_PrnSalesExpLines);
                     b.Method("DataModuleCreate", &M::DataModuleCreate);
                     b.Method("sed_FileNameEditBtnClick", &M::sed_FileNameEditBtnClick);
                     b.Method("sed_TableNameEditBtnClick", &M::sed_TableNameEditBtnClick);
                     b.Method("sel_ContentFieldDescEditBtnClick", &M::sel_ContentFieldDescEditBtnClick);
                     b.Method("sel_ContentFieldDescCalc", &M::sel_ContentFieldDescCalc);
                     b.Method("DateTimeDurFormatEditBtnClick", &M::DateTimeDurFormatEditBtnClick);
                     b.Method("sel_ContentTypeDecideByValue", &M::sel_ContentTypeDecideByValue);
                   })

namespace {

TSalesExportDD_DM* salesExportDD = nullptr;

// A static inside the function is built at the first call, so a source can be registered even
// while other files' globals are still being initialised.
std::function<TSalesTransListFields()>& fieldsSource() {
  static std::function<TSalesTransListFields()> source;
  return source;
}

}  // namespace

// A button's sender may be a grid column or a database edit. Any other sender gives null, on which
// the handlers return without doing anything.
TField* EllipsisField(TObject* sender) {
  if (auto* column = dynamic_cast<TColumn*>(sender))
    return column->Field();
  if (auto* edit = dynamic_cast<TZfdDBEdit*>(sender))
    return edit->Field();
  return nullptr;
}

// A row still being inserted stays in dsInsert; that state accepts field values just as dsEdit
// does.
void EditRow(TDataSet* ds) {
  if (ds->State() != TDataSetState::dsEdit && ds->State() != TDataSetState::dsInsert)
    ds->Edit();
}

// Only a TOrvaCDS can switch its field controls; for another dataset the call has no effect.
void EnableFieldControls(TClientDataSet* ds, const QString& field, bool enabled) {
  if (auto* o = dynamic_cast<TOrvaCDS*>(ds))
    o->EnableFieldCtrls(field, enabled, nullptr, false);
}

void EditFileName(TObject* sender, const char* title, const char* filter, const char* defaultExt) {
  TField* field = EllipsisField(sender);
  if (!field)
    return;
  TOpenDialog d(nullptr);
  d.SetTitle(u8(title));
  d.SetFilter(QString::fromLatin1(filter));
  d.SetDefaultExt(QString::fromLatin1(defaultExt));
  d.SetFileName(field->AsString());
  if (!d.Execute())
    return;
  EditRow(field->DataSet());
  field->SetAsString(d.FileName());
}

void EditDateTimeDurFormat(TObject* sender) {
  TField* field = EllipsisField(sender);
  if (!field)
    return;
  QString format = field->AsString();
  if (!TWExpDateFormatDlg::Execute(format))
    return;
  EditRow(field->DataSet());
  field->SetAsString(format);
}

void SetSalesTransListFields(std::function<TSalesTransListFields()> source) { fieldsSource() = std::move(source); }

// Calling an empty std::function throws, so without a registered source the answer is an empty
// list. The source is asked again at each call, and nothing is cached here.
TSalesTransListFields SalesTransListFields() { return fieldsSource() ? fieldsSource()() : TSalesTransListFields{}; }

TSalesExportDD_DM::TSalesExportDD_DM(TComponent* owner) : TDataModule(owner) {
  RegisterDataDefClasses();
  RegisterClass(StaticClassInfo());
  // DfmResources takes its text from this resource, so it must be registered before the text is
  // asked for.
  InitFileioDDResources();
  OnCreate = [this](TObject* s) { DataModuleCreate(s); };
}

TSalesExportDD_DM::~TSalesExportDD_DM() {
  // Clears the shared pointer only when it points to this instance, so that SalesExportDD makes a
  // new module instead of returning a freed one.
  if (salesExportDD == this)
    salesExportDD = nullptr;
}

QStringList TSalesExportDD_DM::DfmResources() const {
  return {DfmResourceText(QStringLiteral(":/fileiodd/TSalesExportDD_DM.dfm"))};
}

void TSalesExportDD_DM::DataModuleCreate(TObject*) {
  // The captions go in before the merges below, because dsd_PrnSalesExpLines takes its fields from
  // this definition.
  TDDField* type = dsd_SalesExpLines->FindField(QStringLiteral("sel_ContentType"));
  for (const auto& [value, caption] : SalesExpContentTypes())
    type->AddPickItem(value, caption);
  // The list and the print take the one method's fields (and the print its
  // lines'), then that method's header is only shown above its lines.
  dsd_SalesExpDefs->MergeDef(dsd_SingleSalesExpDefs);
  dsd_PrnSalesExpDefs->MergeDef(dsd_SingleSalesExpDefs);
  dsd_PrnSalesExpLines->MergeDef(dsd_SalesExpLines);
  // Ties each printed line to its method: the line's sel_ExpDefKey follows the master row's
  // sed_Key.
  if (TDDField* f = dsd_PrnSalesExpLines->FindField(QStringLiteral("sel_ExpDefKey")))
    f->MasterFieldName = QStringLiteral("sed_Key");
  for (int i = 0; i < dsd_SingleSalesExpDefs->Fields()->Count(); ++i)
    dsd_SingleSalesExpDefs->Fields()->GetItem(i)->MakeReadOnly();
}

void TSalesExportDD_DM::sed_FileNameEditBtnClick(TObject* Sender) {
  EditFileName(Sender, SAccessFileDlgTitle, SAccessFileFilter, "mdb");
}

void TSalesExportDD_DM::sed_TableNameEditBtnClick(TObject* Sender) {
  TField* field = EllipsisField(Sender);
  if (!field)
    return;
  TDataSet* ds = field->DataSet();
  const QString fileName = ds->FieldByName(QStringLiteral("sed_FileName"))->AsString();
  // Read before the dialog is made, so an exception here leaves no dialog to free.
  QStringList tables = AccessTableNames(fileName);
  auto* dlg = Create<TSimpleSelDlg>(nullptr);
  // Frees the dialog on every way out, the early return and exceptions included.
  struct Free {
    TSimpleSelDlg* d;
    ~Free() { d->Free(); }
  } free{dlg};
  dlg->SetCaption(u8(SChooseTableCaption));
  dlg->SetTitle(u8(SChooseTableTitle));
  dlg->ClearItems();
  // Item values are positions in the list, so -1 belongs to no item. With the tables Goods and
  // Sales and a field holding SALES, current becomes 1.
  int current = -1;
  for (int i = 0; i < tables.size(); ++i) {
    dlg->AddItem(tables[i], i);
    if (tables[i].compare(field->AsString(), Qt::CaseInsensitive) == 0)
      current = i;
  }
  dlg->FitListWidth();
  dlg->SelectValue(current);
  // OK with nothing selected gives a negative value and counts as a cancel.
  if (dlg->ShowModal() != mrOk || dlg->GetSelectedValue() < 0)
    return;
  EditRow(ds);
  field->SetAsString(dlg->GetSelectedText());
}

void TSalesExportDD_DM::sel_ContentFieldDescEditBtnClick(TObject* Sender) {
  TField* field = EllipsisField(Sender);
  if (!field)
    return;
  TDataSet* ds = field->DataSet();
  QString name = ds->FieldByName(QStringLiteral("sel_ContentFieldName"))->AsString(), desc;
  if (!TSalesExpTransListFieldSelDlg::Execute(SalesTransListFields(), name, desc))
    return;
  // Name and description sit in two fields of the line and are written together, so the text shown
  // keeps matching the name stored.
  EditRow(ds);
  ds->FieldByName(QStringLiteral("sel_ContentFieldName"))->SetAsString(name);
  field->SetAsString(desc);
}

void TSalesExportDD_DM::sel_ContentFieldDescCalc(TField* AField, TDDField*) {
  TDataSet* ds = AField->DataSet();
  if (ds->State() == TDataSetState::dsInternalCalc)
    return;
  // The name itself is the fallback. If the list pairs str_MatCode with "Goods code", a stored
  // STR_MATCODE shows "Goods code", while a name absent from the list shows unchanged.
  const QString name = ds->FieldByName(QStringLiteral("sel_ContentFieldName"))->AsString();
  QString desc = name;
  for (const auto& [fieldName, fieldDesc] : SalesTransListFields())
    if (fieldName.compare(name, Qt::CaseInsensitive) == 0)
      desc = fieldDesc;
  AField->SetAsString(desc);
}

void TSalesExportDD_DM::DateTimeDurFormatEditBtnClick(TObject* Sender) { EditDateTimeDurFormat(Sender); }

void TSalesExportDD_DM::sel_ContentTypeDecideByValue(TDDField*, TClientDataSet* ADataSet, TField* AField, bool) {
  // Type 1 enables the source field and type 11 the variable; any other type, or null taken as 0,
  // disables both.
  const int type = AField->IsNull() ? 0 : AField->AsInteger();
  EnableFieldControls(ADataSet, QStringLiteral("sel_ContentFieldDesc"), type == 1);
  EnableFieldControls(ADataSet, QStringLiteral("sel_ContentExpVar"), type == 11);
}

void TSalesExportDD_DM::FillDstFieldPickList(TDataSetDef* lines, const QString& fileName, const QString& tableName) {
  TDDField* f = lines->FindField(QStringLiteral("sel_DstFieldName"));
  // The old lists are emptied first: if reading the table then raises, no columns of the previous
  // method stay on offer. Only captions are added, so the value list remains empty.
  f->PickList()->Clear();
  f->ValueList()->Clear();
  for (const QString& name : AccessColumnPickList(fileName, tableName))
    f->PickList()->Add(name);
}

void TSalesExportDD_DM::FillExpVarPickList(TDataSetDef* lines, const QString& varsText) {
  TDDField* f = lines->FindField(QStringLiteral("sel_ContentExpVar"));
  f->PickList()->Clear();
  f->ValueList()->Clear();
  QVariantList values;
  QStringList names;
  // A stored text that does not read as variables offers none.
  TWExpVarCompPtr vars;
  // Only EReadError is absorbed; any other exception reaches the caller with the lists already
  // emptied.
  try {
    vars = ReadExpVarsText(varsText);
  } catch (const EReadError&) {
    vars = ReadExpVarsText(QString());
  }
  ExpVarPickList(*vars->ExpVars(), values, names);
  for (int i = 0; i < values.size(); ++i)
    f->AddPickItem(values[i].toInt(), names[i]);
}

TAccCltApp& RequireSalesExpApp() {
  TAccCltApp* a = AccCltApp();
  if (!a)
    throw Exception(QStringLiteral("No application object"));
  return *a;
}

// The application object owns the module, so callers never free it. Without an application this
// raises before anything is made.
TSalesExportDD_DM& SalesExportDD() {
  if (!salesExportDD)
    salesExportDD = Create<TSalesExportDD_DM>(static_cast<TComponent*>(&RequireSalesExpApp()));
  return *salesExportDD;
}
