/*
 * Builds the data definition of a payroll screen from numbered field groups: a master dataset
 * definition and, with HasEffDet, a detail linked to it. build copies the parameters, then
 * buildDef passes the base group and each further group to addGroup, which joins tables, merges
 * pattern fields and adds the fields of the loaded field managers. The later methods read the same
 * params_, so build must come before them. A compiled program's symbols can then add variable
 * fields and mark columns as always used. The pattern source and the field chooser are
 * process-wide functions set from outside.
 */
#include "payroll/runtime/ui/WDDMngr.h"

#include "client/AccHU.h"
#include "client/ui/AccCltApp.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "core/ui/OrvaCDS.h"
#include "payroll/language/WFieldDef.h"
#include "payroll/language/WSymbols.h"
#include "payroll/runtime/WDEF.h"
#include "payroll/runtime/ui/WCltFieldMngrs.h"
#include "payroll/runtime/ui/WDataSetDef.h"
#include "platform/data/DataSet.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/Strings.h"

namespace {

TWDDPatternSource& patternSource() {
  static TWDDPatternSource source;
  return source;
}

[[noreturn]] void sysError(const char* text) {
  throw Exception(QStringLiteral("Sys Error: %1 (TWDDMngr).").arg(QLatin1String(text)));
}

// The column prefixes a group adds to the definition's Excel prefixes.
const char* xlPrefixOf(int group) {
  // Groups 3 to 6 share one prefix, which is why addGroup looks for it before adding. Groups 0, 9
  // and 10 have none and give null.
  switch (group) {
    case 1:
    case 2: return "fi_";
    case 3:
    case 4:
    case 5:
    case 6: return "mi_";
    case 7: return "wtr_";
    case 8: return "bpi_";
    default: return nullptr;
  }
}

bool isMainGroup(int g) { return g >= 3 && g <= 6; }
bool isFixGroup(int g) { return g == 1 || g == 2; }

}  // namespace

void SetWDDPatternSource(TWDDPatternSource source) { patternSource() = std::move(source); }

namespace {
TWFieldChooser& fieldChooser() {
  static TWFieldChooser chooser;
  return chooser;
}
}  // namespace

void SetWFieldChooser(TWFieldChooser chooser) { fieldChooser() = std::move(chooser); }
const TWFieldChooser& WFieldChooser() { return fieldChooser(); }

// False means that no chooser was shown, because none is set or the box is neither a combo nor a
// list box. After a chooser has run the result is true, even when the user chose nothing.
bool TWDDMngr::ShowFieldChooser(bool detail, TObject* box, QChar searchKey, const QString&) {
  if (!fieldChooser())
    return false;
  auto* combo = dynamic_cast<TComboBox*>(box);
  auto* list = combo ? nullptr : dynamic_cast<TListBox*>(box);
  if (!combo && !list)
    return false;
  TWFSParams p;
  p.Items = combo ? combo->Items() : list->Items();
  p.Mngr = this;
  p.Detail = detail;
  p.SearchKey = searchKey;
  const int at = combo ? combo->ItemIndex() : list->ItemIndex();
  QString current;
  if (at > 0 && at < p.Items->Count())
    if (const auto* f = dynamic_cast<const TDDField*>(p.Items->Objects(at)))
      current = f->FieldName;
  QList<TDDField*> chosen;
  if (!fieldChooser()(p, chosen))
    chosen.clear();
  // The first chosen field wins, then the one selected before, then item 0. Positions are searched
  // again by name, because the chooser is handed Items and can change them.
  int index = chosen.isEmpty() || !chosen.first() ? -1 : p.FindItemIndex(chosen.first()->FieldName);
  if (index < 0 && !current.isEmpty())
    index = p.FindItemIndex(current);
  if (index < 0)
    index = 0;
  if (combo) {
    // The handler is run here even when the index ends up where it was, so a cancelled choice also
    // notifies the box's owner.
    combo->SetItemIndex(index);
    if (combo->OnChange)
      combo->OnChange(combo);
  } else {
    list->SetItemIndex(index);
    list->Click();
  }
  return true;
}

TWDDMngr::~TWDDMngr() {
  // The definitions are the manager's: the data definition first lets go
  // of its master.
  if (dataDef_)
    dataDef_->Free();
  // The detail goes before the master, to which build linked it.
  if (det_)
    det_->Free();
  if (mst_)
    mst_->Free();
}

QString TWDDMngr::TableNameOf(int group, int transKindKey, bool useTmpMain) {
  return WDDTableNameOf(group, transKindKey, useTmpMain);
}

void TWDDMngr::build(const TWDDParams& params) {
  params_ = CreateParams();
  // The parameters are copied, so the caller's object need not outlive this call; the later
  // methods read the copy.
  params_->Assign(params);
  const TWDDParams& p = *params_;
  dataDef_ = Create<TDataDef>(nullptr);
  dataDef_->SetName(QStringLiteral("WDDDataDef"));
  if (const TDataDef* from = p.DataDef) {
    dataDef_->SetDesc(from->Desc());
    dataDef_->DescZfd = from->DescZfd;
    dataDef_->DescZpd = from->DescZpd;
    dataDef_->DDId = from->DDId;
    dataDef_->UpdateMode = from->UpdateMode;
    dataDef_->ProviderOptions = from->ProviderOptions;
    dataDef_->SendProviderOptions = from->SendProviderOptions;
    dataDef_->XL_BaseLOName = from->XL_BaseLOName;
    dataDef_->OnGetVirtualData = from->OnGetVirtualData;
    dataDef_->OnGetVDataInFrame = from->OnGetVDataInFrame;
    dataDef_->OnGetVDataInTmpl = from->OnGetVDataInTmpl;
    dataDef_->VirtualFields()->Assign(from->VirtualFields());
  }
  // Both definitions are made alike and differ only in names, description and base group. The
  // names are fixed because ResolveStoredName looks for them.
  auto newDef = [&](const char* name, const char* dsName, const QString& desc, int baseGroup) {
    auto* def = Create<TWDataSetDef>(nullptr, this);
    def->SetName(QLatin1String(name));
    def->DSName = QLatin1String(dsName);
    def->FieldsOnly = p.FieldsOnly;
    def->Desc = desc;
    def->TableName = TableNameOf(baseGroup, p.TransKindKey, p.UseTmpMain);
    return def;
  };
  mst_ = newDef("WDDMstDSD", "WDDMstDS", p.MstDesc, p.MstBaseGroup);
  dataDef_->SetDataSetDef(mst_);
  // The display order column goes into the definition that shows the rows: the master when it
  // stands alone, otherwise only the detail. It is added while the definition is still empty and
  // so comes first.
  if (!p.HasEffDet) {
    ApplyDisplayOrder(mst_);
    BuildMasterDef();
    return;
  }
  BuildMasterDef();
  det_ = newDef("WDDDetDSD", "WDDDetDS", p.DetDesc, p.DetBaseGroup);
  ApplyDisplayOrder(det_);
  BuildDetailDef();
  // The link waits until the detail's fields exist, since FindField must find the link field among
  // them. An empty or unknown name leaves that field without a master field, and nothing is
  // raised.
  det_->SetMasterDataSetDef(mst_);
  if (!p.DetLinkField.isEmpty())
    if (TDDField* link = det_->FindField(p.DetLinkField))
      link->MasterFieldName = p.MstLinkField;
}

void TWDDMngr::ApplyDisplayOrder(TWDataSetDef* def) {
  if (params_->FieldsOnly)
    return;
  TDDField* f = def->Fields()->Insert(0);
  f->FieldName = QStringLiteral("DisplayOrder");
  f->Desc = QString::fromUtf8(SWDisplayOrderCaption);
  f->SetDataType(dftInteger);
  f->SetKind(dfkOrder);
  // With no provider flags the column takes no part in updates or in finding the record.
  f->ProviderFlags = TProviderFlags();
}

void TWDDMngr::BuildMasterDef() { buildDef(mst_, params_->MstBaseGroup, params_->MstGroups, params_->MstEditable); }

void TWDDMngr::BuildDetailDef() { buildDef(det_, params_->DetBaseGroup, params_->DetGroups, params_->DetEditable); }

void TWDDMngr::buildDef(TWDataSetDef* def, int base, unsigned groups, bool editable) {
  // addGroup leaves out the join of group 3 when UseTmpMain is set, so it is made here, ahead of
  // the base group's fields.
  if (params_->UseTmpMain && (groups & (1u << 3)) && base != 3)
    addLinkJoin(def, base, 3);
  addGroup(def, base, base, editable, true);
  // Bit g of groups asks for group g: with base 7, a mask of 10 (bits 1 and 3) adds groups 1 and 3
  // after the base. Only the base can be editable. Groups 1 and 2 lie on one table, so either
  // counts as on the base when the other is the base, and no join is made.
  for (int g = 0; g <= 10; ++g) {
    if (g == base || !(groups & (1u << g)))
      continue;
    const bool onBase = isFixGroup(g) && isFixGroup(base);
    addGroup(def, g, base, false, onBase);
  }
}

void TWDDMngr::addLinkJoin(TWDataSetDef* def, int from, int to) {
  const QString table = TableNameOf(to, params_->TransKindKey, params_->UseTmpMain);
  // Groups whose names lead to the same table share one join.
  if (def->FindJoinTable(table))
    return;
  const char* exp = "Unknown";
  if (isFixGroup(to)) {
    exp = isMainGroup(from) ? "mi_FixKey = fi_Key"
          : from == 7       ? "wtr_FixKey = fi_Key"
          : from == 8       ? "bpi_FixKey = fi_Key"
          : from == 9       ? "bpwri_FixKey = fi_Key"
                            : "Unknown";
  } else if (isMainGroup(to)) {
    exp = isFixGroup(from) ? "mi_FixKey = fi_Key"
          : from == 7      ? "mi_FixKey = wtr_FixKey"
          : from == 8      ? "bpi_MainKey = mi_Key"
          : from == 9      ? "bpwri_MainKey = mi_Key"
                           : "Unknown";
  } else if (to == 7) {
    exp = isFixGroup(from) ? "wtr_FixKey = fi_Key" : isMainGroup(from) ? "mi_FixKey = wtr_FixKey" : "Unknown";
  }
  // The outer join keeps base rows that have no match in the joined table.
  def->AddJoin(table, QLatin1String(exp), QString(), QString(), true, jkLeftOuter);
}

void TWDDMngr::mergePattern(TWDataSetDef* def, const char* name, int group, bool onBase) {
  const TDataSetDef* pattern = patternSource() ? patternSource()(QLatin1String(name)) : nullptr;
  if (!pattern)
    throw Exception(QStringLiteral("Sys Error: pattern %1 not found (TWDDMngr).").arg(QLatin1String(name)));
  // The count before the merge marks where the pattern's fields begin, so that only they get this
  // group and table and the fields already there keep theirs.
  const int first = def->Fields()->Count();
  def->MergeDef(pattern);
  const QString table = TableNameOf(group, params_->TransKindKey, params_->UseTmpMain);
  // The patterns are made at start, before the application object: their
  // department lookups read its list from the copy on.
  TDataSet* depts = AccCltApp() ? AccCltApp()->DeptsDS() : nullptr;
  for (int i = first; i < def->Fields()->Count(); ++i) {
    TWDDField* f = def->WFields()->GetItem(i);
    f->Group = group;
    f->OnBaseTable = onBase;
    // A field off the base table must name its join; one whose pattern already names another keeps
    // it.
    if (!onBase && f->JoinTableName().isEmpty())
      f->SetJoinTableName(table);
    if (f->Kind() == dfkLookUp && !f->LookupDataSet && f->LookupKeyFields == QLatin1String("dpt_Num"))
      f->LookupDataSet = depts;
  }
}

void TWDDMngr::addGroup(TWDataSetDef* def, int g, int base, bool editable, bool onBase) {
  const TWDDParams& p = *params_;
  if (const char* prefix = xlPrefixOf(g))
    if (def->XL_ColPrefixes()->IndexOf(QLatin1String(prefix)) < 0)
      def->XL_ColPrefixes()->Add(QLatin1String(prefix));
  switch (g) {
    case 1: {
      if (editable && p.SimplifiedFix)
        sysError("SimplifiedFix can not be Editable");
      if (!onBase)
        addLinkJoin(def, base, 1);
      if (!p.FieldsOnly)
        mergePattern(def, editable ? "dsd_WFixInfPat" : "dsd_WFixInfPatRO", 1, onBase);
      // Counted after the pattern is merged, so that SimplifiedFix takes only the fields of
      // AddFixFields out of use and leaves the pattern's as they are.
      const int first = def->Fields()->Count();
      def->AddFixFields(onBase, editable, p.UseTmpMain);
      if (p.SimplifiedFix)
        for (int i = first; i < def->Fields()->Count(); ++i)
          def->Fields()->GetItem(i)->UsageCtrl = ducNone;
      break;
    }
    case 2:
      if (!onBase)
        addLinkJoin(def, base, 2);
      def->AddWRFields(onBase, editable);
      break;
    case 3:
      if (editable)
        sysError("NewMain should not be Editable");
      // With UseTmpMain the join already exists, made at the start of buildDef.
      if (!onBase && !p.UseTmpMain)
        addLinkJoin(def, base, 3);
      if (!p.FieldsOnly)
        mergePattern(def, "dsd_WMainInfPatRO", 3, onBase);
      def->AddMainFields(onBase, editable, p.UseTmpMain);
      break;
    case 4:
      if (editable)
        sysError("DiffMain should not be Editable");
      if (onBase && !p.FieldsOnly)
        sysError("DiffMain should not be BaseTable");
      // The back-pay sums are read only where a column or a condition
      // names them: their sub-query adds up every main field.
      if (!def->FindJoinTable(QStringLiteral("_BPSQ")))
        def->AddJoin(QStringLiteral("_BPSQ"), QString::fromLatin1(SWRunTime), QString(), QString::fromLatin1(SWRunTime),
                     false, jkLeftOuter);
      def->AddDiffMainFields(onBase, editable);
      break;
    case 5:
      if (editable)
        sysError("OldMain should not be Editable");
      if (onBase && !p.FieldsOnly)
        sysError("OldMain should not be BaseTable");
      def->AddOldMainFields(onBase, editable);
      break;
    case 6:
      // Stricter than groups 4 and 5, which may be the base when only fields are wanted; this one
      // never may.
      if (editable)
        sysError("RTMain should not be Editable");
      if (onBase)
        sysError("RTMain should not be BaseTable");
      def->AddRTMainFields(onBase, editable);
      break;
    case 7: {
      if (!onBase)
        addLinkJoin(def, base, 7);
      if (!p.FieldsOnly) {
        mergePattern(def, editable ? "dsd_WTransInfPat" : "dsd_WTransInfPatRO", 7, onBase);
        // The field comes from the pattern just merged, so its validation can be removed only now.
        // It stays in force when SimplifiedFix is set.
        if (!p.SimplifiedFix)
          if (TDDField* fixKey = def->FindField(QStringLiteral("wtr_FixKey")))
            fixKey->OnValidate.Clear();
      }
      def->AddTransFields(onBase, editable, p.TransKindKey);
      break;
    }
    case 8:
      if (editable)
        sysError("BP should not be Editable");
      if (!onBase)
        sysError("BP should always be BaseTable");
      if (!p.FieldsOnly)
        mergePattern(def, "dsd_WBPInfPatRO", 8, onBase);
      def->AddBPFields(onBase, editable);
      break;
    case 9:
      if (!onBase && !p.FieldsOnly)
        sysError("BPWR should always be BaseTable");
      if (!p.FieldsOnly)
        mergePattern(def, "dsd_WBPWRInfPatRO", 9, onBase);
      def->AddBPWRFields(onBase, editable);
      break;
    default: break;
  }
}

bool TWDDMngr::GetFieldGroupSet(int group, bool* inDetail, bool* editableBase) const {
  const TWDDParams& p = *params_;
  const bool mst = covers(p.MstGroups, p.MstBaseGroup, group);
  const bool det = p.HasEffDet && covers(p.DetGroups, p.DetBaseGroup, group);
  if (inDetail)
    *inDetail = det;
  // True only for the base group of an editable side. With an editable master on base 1 that also
  // carries group 2, asking for 2 gives false.
  if (editableBase)
    *editableBase =
        (p.MstEditable && p.MstBaseGroup == group) || (p.HasEffDet && p.DetEditable && p.DetBaseGroup == group);
  return mst || det;
}

bool TWDDMngr::DetailHasFix() const {
  const TWDDParams& p = *params_;
  return det_ && covers(p.DetGroups, p.DetBaseGroup, 1);
}

void TWDDMngr::LoadRunProgramVars(int otherPrgKey) {
  addGroupFields(params_->RunPrgOnDet && det_ ? det_ : mst_, otherPrgKey, false);
}

static TWFieldMngrSet clientMngrs() {
  TWCltFieldMngrs& m = WCltFieldMngrs();
  return {&m.Fix, &m.WR, &m.Main, &m.Trans};
}

void TWDDMngr::addGroupFields(TWDataSetDef* def, int otherPrgKey, bool markUsed) {
  QString symbols, name;
  int code = 0;
  if (otherPrgKey > 0) {
    auto q =
        OpenWCltQuery(QStringLiteral("op_Symbols, op_Code, op_Name from _WOtherPrgs where op_Key = ?"), {otherPrgKey});
    q->Open();
    if (q->RecordCount() == 0)
      throw Exception(QString::fromUtf8(SWRepPrgNotFound));
    symbols = q->Fields()[0]->AsString();
    code = q->Fields()[1]->AsInteger();
    name = q->Fields()[2]->AsString();
    if (symbols.trimmed().isEmpty())
      throw Exception(Format(QString::fromUtf8(SWPrgNotCompiled), {code, name}));
  }
  // A missing or uncompiled program has raised by now, so the definition still had its former
  // variable fields in those cases. When the check below fails they are already gone and
  // otherPrgKey_ is 0. A key of 0 or less just removes them.
  def->DeleteVarFields();
  otherPrgKey_ = 0;
  if (otherPrgKey <= 0)
    return;
  constexpr int otherPrgKind = 5;
  if (!TWDEF::CheckSymbols(symbols, otherPrgKind, clientMngrs()))
    throw Exception(Format(QString::fromUtf8(SWPrgFieldsChanged), {code, name}));
  TWSymbols list;
  list.LoadFromXMLText(symbols);
  def->AddVarFields(list);
  otherPrgKey_ = otherPrgKey;
  if (markUsed)
    MarkUsedFields(def, list);
}

void TWDDMngr::ApplySymbolsText(TWDataSetDef* def, const QString& prgDesc, int prgKind, bool markUsed, bool replaceVars,
                                const QString& symbolText) {
  // The check comes before any change, so a refused text leaves the definition as it was. A blank
  // text gives an empty list, and with replaceVars the variable fields are then removed and none
  // added.
  if (!TWDEF::CheckSymbols(symbolText, prgKind, clientMngrs()))
    throw Exception(Format(QString::fromUtf8(SWSymbolsFieldsChanged), {prgDesc}));
  TWSymbols list;
  if (!symbolText.trimmed().isEmpty())
    list.LoadFromXMLText(symbolText);
  if (replaceVars) {
    def->DeleteVarFields();
    def->AddVarFields(list);
  }
  if (markUsed)
    MarkUsedFields(def, list);
}

void TWDDMngr::MarkUsedFields(TWDataSetDef* def, const TWSymbols& symbols) {
  const TWDDParams& p = *params_;
  auto inMaster = [&](int g) { return covers(p.MstGroups, p.MstBaseGroup, g); };
  auto inDetail = [&](int g) { return p.HasEffDet && covers(p.DetGroups, p.DetBaseGroup, g); };
  const bool bpwrCovered = p.RunPrgOnDet ? inDetail(9) : inMaster(9);
  for (int i = 0; i < symbols.Count(); ++i) {
    const TWSymbol* s = symbols.Items(i);
    int g = 0;
    // Each symbol tag becomes a field group. The wstMainNM tag depends on the coverage worked out
    // above: group 9 where the side the program runs on has it, otherwise 3. Other tags name no
    // column and are passed over.
    switch (s->Tag) {
      case wstFix: g = 1; break;
      case wstWR: g = 2; break;
      case wstMain: g = 6; break;
      case wstMainOther: g = 5; break;
      case wstMainDiff: g = 4; break;
      case wstMainNM: g = bpwrCovered ? 9 : 3; break;
      case wstTrans: g = 7; break;
      default: continue;
    }
    // A run-time or old value the master lacks is its new value when the
    // master carries that.
    auto resolve = [&](const std::function<bool(int)>& has) {
      // A covered group is taken as it is. For example, wstMain asks for group 6; where only
      // groups 1 and 3 are covered it ends at 3, whereas wstMainDiff, group 4, has no such
      // fallback and gives 0.
      if (has(g))
        return g;
      if ((g == 6 || g == 5) && has(3))
        return 3;
      return 0;
    };
    TWDataSetDef* target = def;
    // The master is asked first, even for a program that runs on the detail; the column is then
    // marked in the master definition and not in def. The detail is tried only when the master has
    // neither the group nor its fallback.
    int group = resolve(inMaster);
    if (group) {
      if (p.RunPrgOnDet && def->MasterDataSetDef())
        target = static_cast<TWDataSetDef*>(def->MasterDataSetDef());
    } else if (p.RunPrgOnDet) {
      group = resolve(inDetail);
    }
    if (!group)
      continue;
    // A symbol whose column the definition lacks is skipped without an error.
    if (TDDField* f = target->FindField(WFieldColName(group, s->Num, 0)))
      f->AlwaysUsed = true;
  }
}

TComponent* TWDDMngr::ResolveStoredName(const QString& name) const {
  // The name may have other text around it and any letter case, since containing the fixed name is
  // enough.
  if (name.contains(QLatin1String("WDDDataDef"), Qt::CaseInsensitive))
    return dataDef_;
  if (name.contains(QLatin1String("WDDMstDSD"), Qt::CaseInsensitive))
    return mst_;
  if (name.contains(QLatin1String("WDDDetDSD"), Qt::CaseInsensitive))
    return det_;
  return nullptr;
}

// ---- TWFSParams ----

int TWFSParams::FindItemIndex(const QString& fieldName) const {
  if (!Items)
    return -1;
  // Items that carry no field are passed over, and the first match wins.
  for (int i = 0; i < Items->Count(); ++i)
    if (const auto* f = dynamic_cast<const TDDField*>(Items->Objects(i)))
      if (f->FieldName.compare(fieldName, Qt::CaseInsensitive) == 0)
        return i;
  return -1;
}

int TWFSParams::FieldCategory(const TWDDField* f) {
  // Having a field definition tells a manager's field from a fixed column of the same group: in
  // group 7 it gives 9, without it 8. Groups 4, 5, 6 and 10 have one category each, and the fixed
  // columns of groups 1 and 2 share category 0.
  const bool field = f->FieldDef != nullptr;
  switch (f->Group) {
    case 1: return field ? 1 : 0;
    case 2: return field ? 2 : 0;
    case 3: return field ? 4 : 3;
    case 4: return 5;
    case 5: return 6;
    case 6: return 7;
    case 7: return field ? 9 : 8;
    case 8: return field ? 11 : 10;
    case 9: return field ? 13 : 12;
    case 10: return 14;
    default: return 0;
  }
}
