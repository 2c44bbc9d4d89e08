// The aggregated payroll reports' definitions and their report manager.
#include "payroll/reports/ui/WAggedRepDD_DM.h"

#include "client/AccHU.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "core/ui/CommonDD_DM.h"
#include "payroll/language/WFieldDef.h"
#include "payroll/reports/ui/WARCalcer.h"
#include "payroll/reports/ui/WARModel.h"
#include "payroll/reports/ui/WAggedRepCDSFrame.h"
#include "payroll/reports/ui/WAggedRepPrnTmpl.h"
#include "payroll/runtime/ui/WCltFieldMngrs.h"
#include "payroll/runtime/ui/WDataSetDef.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/StringList.h"

#include <mutex>

// Supplies the aggregated reports' dataset definitions and the hooks that link their columns to
// the calculator. The data module holds the pattern definitions, and its two Make methods wrap one
// of them in a manager, whose BuildMasterDef copies the pattern's fields and adds a column for
// each numeric payroll field. When a form or an export then asks for such a column, WARUseField or
// WARXLUseField enters it in the report's conditions. The module must exist before a master
// definition is built, because WAggedRepDD() raises when it does not.
TWAggedRepDD_DM* WAggedRepDD_DM = nullptr;

VIVUR_DEFINE_CLASS(TWAggedRepDD_DM, TDataModule, CreatableFactory<TWAggedRepDD_DM>(),
                   [](TClassBuilder<TWAggedRepDD_DM>& b) {
                     using M = TWAggedRepDD_DM;
                     // These names are the link to the module's form text, so a renamed member or
                     // handler has to be renamed there too.
                     b.MemberField("dsd_WAggedRepPat", &M::dsd_WAggedRepPat);
                     b.MemberField("dd_WAggedRepPat", &M::dd_WAggedRepPat);
                     b.MemberField("dd_WTRAggedRepPat", &M::dd_WTRAggedRepPat);
                     b.Method("dd_WAggedRepPatGetVDataInFrame", &M::dd_WAggedRepPatGetVDataInFrame);
                     b.Method("dd_WAggedRepPatGetVDataInTmpl", &M::dd_WAggedRepPatGetVDataInTmpl);
                   })

static void initWAggedRepDDResources() { Q_INIT_RESOURCE(waggedrepdd); }

// ---- the report manager ----

void TWBaseARDDMngr::BuildMasterDef() {
  TWDataSetDef* def = MstDSD();
  const TDataSetDef* pat = WAggedRepDD().dsd_WAggedRepPat;
  def->MergeFields(pat);
  def->WhereClause = pat->WhereClause;
  const bool events = GetTransKindKey() > 0;
  TWCltFieldMngrs& m = WCltFieldMngrs();
  struct TGroup {
    int group;
    TWFieldMngr* mngr;
  };
  std::vector<TGroup> groups = {{wrkFix, &m.Fix}, {wrkWR, &m.WR}};
  if (events) {
    groups.push_back({wrkTrans, &m.Trans});
  } else {
    // The four groups share one field manager, so each numeric main field yields four columns,
    // told apart by the group in their names.
    for (int g : {wrkMain, wrkMainDiff, wrkMainOther, wrkMainRef})
      groups.push_back({g, &m.Main});
  }
  for (const TGroup& g : groups)
    for (int i = 0; i < g.mngr->Count(); ++i) {
      const TWFieldDef* fd = g.mngr->Items(i);
      // The range test relies on the declaration order of the data types from wdtAmount to
      // wdtInteger; duration lies apart and is tested by itself.
      if (!((fd->DataType >= wdtAmount && fd->DataType <= wdtInteger) || fd->DataType == wdtDuration))
        continue;
      // The group test must come first: only the event manager's fields may be cast to
      // TWTransFieldDef.
      if (g.group == wrkTrans && static_cast<const TWTransFieldDef*>(fd)->TransKindKey != GetTransKindKey())
        continue;
      auto* f = static_cast<TWDDField*>(def->Fields()->Add());
      // Suffix 0 marks the plain value column, the form warIsValueField looks for later.
      f->FieldName = WFieldColName(g.group, fd->Num, 0);
      f->Desc = fd->Name;
      f->SetKind(dfkData);
      f->ReadOnly = false;
      f->ProviderFlags = {};
      // The query yields only a typed null here; the values come from the calculator's rows.
      f->SQLExpr = QStringLiteral("cast(null as float)");
      f->SetDataType(fd->DataType == wdtDuration ? dftDuration : dftFloat);
      f->Group = g.group;
      // A borrowed pointer: the definition still belongs to its field manager.
      f->FieldDef = fd;
    }
  for (const char* prefix : {"agr_", "fi_", events ? "wtr_" : "mi_"})
    def->XL_ColPrefixes()->Add(QLatin1String(prefix));
}

void TWAggedRepDD_DM::dd_WAggedRepPatGetVDataInTmpl(TObject* ASender, TComponent* AComp, TVirtualField* VField,
                                                    QVariant& VData) {
  if (!VField)
    return;
  // The component's owner chain is searched before the sender's, and the first print template
  // found answers. With none, VData stays as it came.
  for (TComponent* start : {AComp, dynamic_cast<TComponent*>(ASender)})
    for (TComponent* c = start; c; c = c->Owner())
      if (auto* t = dynamic_cast<TWAggedRepPrnTmpl*>(c)) {
        t->GetReportVariable(VField->ContentId, VData);
        return;
      }
}

// ---- the module ----

void TWAggedRepDD_DM::dd_WAggedRepPatGetVDataInFrame(TObject*, TComponent* AComp, TVirtualField* VField,
                                                     QVariant& VData) {
  if (!VField)
    return;
  for (TComponent* c = AComp; c; c = c->Owner())
    if (auto* f = dynamic_cast<TWAggedRepCDSFrame*>(c)) {
      f->GetReportVariable(VField->ContentId, VData);
      return;
    }
}

TWAggedRepDD_DM::TWAggedRepDD_DM(TComponent* owner) : TDataModule(owner) {
  RegisterDataDefClasses();
  RegisterClass(StaticClassInfo());
  static std::once_flag once;
  std::call_once(once, initWAggedRepDDResources);
  // Only the first living instance becomes the global one; the destructor clears the pointer only
  // if it is its own.
  if (!WAggedRepDD_DM)
    WAggedRepDD_DM = this;
}

TWAggedRepDD_DM::~TWAggedRepDD_DM() {
  if (WAggedRepDD_DM == this)
    WAggedRepDD_DM = nullptr;
}

QStringList TWAggedRepDD_DM::DfmResources() const {
  return {DfmResourceText(QStringLiteral(":/waggedrepdd/TWAggedRepDD_DM.dfm"))};
}

TWAggedRepDD_DM& WAggedRepDD() {
  if (!WAggedRepDD_DM)
    throw Exception(QStringLiteral("Sys Error: TWAggedRepDD_DM is not made"));
  return *WAggedRepDD_DM;
}

void RegisterWAggedRepDDModule() {
  static std::once_flag once;
  std::call_once(
      once, [] { RegisterDDModule([](TComponent* owner) -> TDataModule* { return Create<TWAggedRepDD_DM>(owner); }); });
}

std::unique_ptr<TWDDMngr> TWAggedRepDD_DM::MakeARDDMngr() {
  TWDDParams p;
  p.DataDef = dd_WAggedRepPat;
  p.MstDesc = QStringLiteral("اطلاعات سرجمع فيلدها");
  p.MstBaseGroup = 1;
  // Bits 2 to 6 and 10, which is 1148; the event manager below has bit 7 in place of bits 3 to 6.
  p.MstGroups = (1u << 2) | (1u << 3) | (1u << 4) | (1u << 5) | (1u << 6) | (1u << 10);
  return TWDDMngr::New<TWARDDMngr>(p);
}

std::unique_ptr<TWDDMngr> TWAggedRepDD_DM::MakeTRARDDMngr(int transKindKey) {
  TWDDParams p;
  p.DataDef = dd_WTRAggedRepPat;
  p.MstDesc = QStringLiteral("اطلاعات سرجمع فيلدهاي رخداد");
  p.MstBaseGroup = 1;
  p.MstGroups = (1u << 2) | (1u << 7) | (1u << 10);
  p.TransKindKey = transKindKey;
  return TWDDMngr::New<TWTRARDDMngr>(p);
}

// ---- the columns of designed controls ----

namespace {

// A payroll value column's field: a payroll field's own column.
bool warIsValueField(const QString& fieldName) {
  int group = 0, num = 0, suffix = 0;
  try {
    // The parser raises on a name that is not a payroll column, which here simply means no.
    ParseWFieldColName(fieldName, group, num, suffix);
  } catch (const Exception&) {
    return false;
  }
  return group != 0 && suffix == 0;
}

}  // namespace

void WARUseField(TWARConds& conds, QString& fieldName, QString& sqlExpr, const TDDField* fieldDef,
                 const QString& paramText, bool& changed) {
  if (!warIsValueField(fieldName))
    return;
  TWARCond* c = conds.Use(fieldName, paramText);
  // The caller's name is overwritten with the condition's output column, so the request must go on
  // with the new name.
  fieldName = c->OutFieldName;
  // A count of durations is a plain number: 12 counted rows must show as 12, not as a time span,
  // hence the integer type.
  if (fieldDef && fieldDef->DataType() == dftDuration && c->Params.AggOp == waoCount) {
    // The copy the dataset definition hands over is its own, made for this use.
    const_cast<TDDField*>(fieldDef)->SetDataType(dftInteger);
    sqlExpr = QStringLiteral("null");
  }
  changed = true;
}

void WARXLUseField(TWARConds& conds, const QString& fieldName) {
  // Unlike WARUseField, this passes the column's own name as the output name, with no parameter
  // text, so nothing is renamed for the caller.
  if (warIsValueField(fieldName))
    conds.UseNamed(fieldName, QString(), fieldName);
}

void WARAddLevelDataFields(TDataSetDef& def, int levelCount) {
  for (int i = 0; i < levelCount; ++i) {
    const QString name = TWARCalcer::LevelDataFieldName(i);
    // Repeated calls are harmless: after a call for 2 levels, one for 3 adds only the field of
    // index 2. Surplus fields are not removed.
    if (def.FindField(name))
      continue;
    TDDField* f = def.Fields()->Add();
    f->FieldName = name;
    f->Desc = name;
    f->SetKind(dfkData);
    f->SetDataType(dftInteger);
    f->SQLExpr = QStringLiteral("null");
    f->ProviderFlags = {};
    // Keeps the hidden field in the dataset although no designed control asks for it.
    f->AlwaysUsed = true;
    f->Visible = false;
  }
}
