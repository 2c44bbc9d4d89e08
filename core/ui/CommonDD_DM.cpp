/*
 * Builds the field definitions shared by the screens and reports, then answers the handlers those
 * definitions name. DataModuleCreate first replaces the placeholder fields inside the small groups
 * with copies of template fields or generated tag pairs, and then merges the finished groups into
 * the complete definitions. Merging copies, so a group has to be finished before it is merged. The
 * handlers share one service pointer, pass it the value of the edit or field that called them, and
 * write the answer back. CreateDDModules makes the data core ahead of the registered modules, and
 * FreeDDModules takes down those that have no owner in reverse order.
 */
#include "core/ui/CommonDD_DM.h"

#include "core/ui/ForcedField.h"
#include "core/ui/InstancesDD_DM.h"
#include "platform/data/DataSet.h"
#include "platform/ui/StdCtrls.h"

#include <vector>

// Q_INIT_RESOURCE declares an external function, so it has to be used outside a namespace; that is
// why this stands alone above the anonymous one.
static void initDDResources() { Q_INIT_RESOURCE(dd); }

namespace {

// Borrowed, not owned: nothing here deletes it. It stays null until SetCommonDDServices is called,
// and the handlers test it before use.
ICommonDDServices* gServices = nullptr;

// The list is a local static, so it is constructed on first use and RegisterDDModule may be called
// from the static initialisers of other source files, whatever order they run in.
std::vector<TDDModuleFactory>& factories() {
  static std::vector<TDDModuleFactory> list;
  return list;
}
// Modules made without an owner, in the order of their creation; FreeDDModules relies on that
// order.
std::vector<TComponent*>& unownedModules() {
  static std::vector<TComponent*> list;
  return list;
}

// Names of the placeholder fields. An expansion looks one up, deletes it and inserts the real
// fields at the index it had.
const QString kAccGovFields = QStringLiteral("AccGovFields");
const QString kDetGovFields = QStringLiteral("DetGovFields");
const QString kAccTags = QStringLiteral("AccTags");
const QString kTransTags = QStringLiteral("TransTags");
// Put on both fields of a tag pair before the caller's onField runs, so that callback can still
// replace it.
constexpr int kTagFieldTag = -1364;

// A copy of a template field at `index`, with the common rules of the
// government fields applied.
TDDField* insertGovCopy(TDataSetDef* dest, int index, const TDDField* tmpl, int tag, bool editable,
                        const QString& descSuffix) {
  TDDField* f = dest->Fields()->Insert(index);
  // The template is copied first, so that the tag, the read-only state and the description suffix
  // set below have the last word.
  f->Assign(tmpl);
  f->Tag = tag;
  if (!editable) {
    f->ReadOnly = true;
    f->ProviderFlags = 0;
  }
  f->Desc += descSuffix;
  return f;
}

// "_Accs" with alias "ac" gives "_Accs ac"; with an empty alias the table name stands alone.
QString joinedTable(const QString& table, const QString& alias) {
  return alias.isEmpty() ? table : table + QLatin1Char(' ') + alias;
}
// "ac" and "acc_Tag7" give "ac.acc_Tag7"; an empty alias leaves the bare column.
QString aliased(const QString& alias, const QString& column) {
  return alias.isEmpty() ? column : alias + QLatin1Char('.') + column;
}

// The OnChange of an editable tag choice: the chosen value goes into the
// tag's value field, named by replacing the first `cut` characters of the
// choice field's name by `valuePrefix`.
TDDFieldNotifyEvent tagChoiceChange(int cut, const QString& valuePrefix) {
  // Both settings are captured by value, because the handler is called long after this function
  // has returned. With a cut of 9 and the prefix "acc_Tag", the sender "acc_TagPL7" leaves "7" and
  // so finds "acc_Tag7".
  return [cut, valuePrefix](TField* Sender) {
    TDataSet* ds = Sender->DataSet();
    TField* value = ds ? ds->FindField(valuePrefix + Sender->FieldName.mid(cut)) : nullptr;
    // Without a dataset, or when the dataset has no such value field, the choice has no effect.
    if (!value) return;
    // An empty choice is written as an invalid QVariant instead of a number, which keeps "no tag"
    // apart from a tag whose value is 0.
    ForceFieldValue(value,
                    Sender->IsNull() || Sender->AsString().isEmpty() ? QVariant() : QVariant(Sender->AsInteger()));
  };
}

// Adds a value field and its choice field for one tag.
void addTagPair(TDataSetDef* dest, int& at, const QString& valueName, const QString& choiceName,
                const QString& column, bool joined, const QString& joinTable, const QString& alias, bool editable,
                const TDDFieldNotifyEvent& onChange, const TDDFieldProc& onField) {
  // The settings both fields of the pair share. Only joined fields get a table and an expression
  // here; the unjoined value field needs neither, since its own name is the column.
  auto common = [&](TDDField* f, const QString& name) {
    f->FieldName = name;
    f->Desc = name;
    f->SetDataType(dftInteger);
    f->SetKind(dfkData);
    f->Tag = kTagFieldTag;
    if (joined) {
      f->SetJoinTableName(joinTable);
      f->SQLExpr = aliased(alias, column);
    }
  };
  // The caller's position moves on with each insertion, so value and choice stand side by side and
  // the next pair follows them.
  TDDField* v = dest->Fields()->Insert(at++);
  common(v, valueName);
  // The choice's OnChange looks the value field up by name and gives up when it is absent, so an
  // editable pair marks it as always used.
  v->AlwaysUsed = editable;
  if (!editable) {
    v->ReadOnly = true;
    v->ProviderFlags = 0;
  }
  if (onField) onField(v);

  TDDField* c = dest->Fields()->Insert(at++);
  common(c, choiceName);
  // An unjoined choice field shows the value's column under a second name: "acc_TagPL7" reads
  // "acc_Tag7". A joined one already got its expression from common.
  if (!joined) c->SQLExpr = column;
  c->SetEditStyle(desPickListOnly);
  // Cleared for editable choices too: an edit is carried by the value field, which OnChange fills.
  c->ProviderFlags = 0;
  if (editable)
    c->OnChange = onChange;
  else
    c->ReadOnly = true;
  if (onField) onField(c);
}

}  // namespace

ICommonDDServices* CommonDDServices() { return gServices; }
void SetCommonDDServices(ICommonDDServices* services) { gServices = services; }

TCommonDD_DM* CommonDD_DM = nullptr;

// Ties each definition member to its published name. The compiler checks the member pointer but
// not the string, so renaming a member means changing both.
static void bindGroups(TClassBuilder<TCommonDD_DM>& b) {
  b.MemberField("dsd_ArtInTransBase", &TCommonDD_DM::dsd_ArtInTransBase);
  b.MemberField("dsd_MstArtInf", &TCommonDD_DM::dsd_MstArtInf);
  b.MemberField("dsd_ArtInTransUsers", &TCommonDD_DM::dsd_ArtInTransUsers);
  b.MemberField("dsd_TransBase", &TCommonDD_DM::dsd_TransBase);
  b.MemberField("dsd_TransAmounts", &TCommonDD_DM::dsd_TransAmounts);
  b.MemberField("dsd_TransCurrUnit", &TCommonDD_DM::dsd_TransCurrUnit);
  b.MemberField("dsd_TransAcc", &TCommonDD_DM::dsd_TransAcc);
  b.MemberField("dsd_TransDets", &TCommonDD_DM::dsd_TransDets);
  b.MemberField("dsd_TransOtherInf", &TCommonDD_DM::dsd_TransOtherInf);
  b.MemberField("dsd_TransComplete", &TCommonDD_DM::dsd_TransComplete);
  b.MemberField("dsd_AccBaseInf", &TCommonDD_DM::dsd_AccBaseInf);
  b.MemberField("dsd_AccDeptUnit", &TCommonDD_DM::dsd_AccDeptUnit);
  b.MemberField("dsd_AccCtrlInf", &TCommonDD_DM::dsd_AccCtrlInf);
  b.MemberField("dsd_AccComplete", &TCommonDD_DM::dsd_AccComplete);
  b.MemberField("dsd_AccAux", &TCommonDD_DM::dsd_AccAux);
  b.MemberField("dsd_DetBaseInf", &TCommonDD_DM::dsd_DetBaseInf);
  b.MemberField("dsd_DetDeptUnit", &TCommonDD_DM::dsd_DetDeptUnit);
  b.MemberField("dsd_DetCtrlInf", &TCommonDD_DM::dsd_DetCtrlInf);
  b.MemberField("dsd_DetAux", &TCommonDD_DM::dsd_DetAux);
  b.MemberField("dsd_DetComplete", &TCommonDD_DM::dsd_DetComplete);
  b.MemberField("dsd_TransCFCDocInf", &TCommonDD_DM::dsd_TransCFCDocInf);
  b.MemberField("dsd_CFCDocInfComplete", &TCommonDD_DM::dsd_CFCDocInfComplete);
  b.MemberField("dsd_CFCJointDocInf", &TCommonDD_DM::dsd_CFCJointDocInf);
  b.MemberField("dsd_DetABInf", &TCommonDD_DM::dsd_DetABInf);
  b.MemberField("dsd_TransListAux", &TCommonDD_DM::dsd_TransListAux);
  b.MemberField("dsd_AccGovFieldsTmpl", &TCommonDD_DM::dsd_AccGovFieldsTmpl);
  b.MemberField("dsd_DetGovFieldsTmpl", &TCommonDD_DM::dsd_DetGovFieldsTmpl);
}


// Besides the groups, the handlers are published under their names, because field definitions
// refer to them by text. Renaming one here breaks those references without a compile error.
VIVUR_DEFINE_CLASS(TCommonDD_DM, TDataModule, CreatableFactory<TCommonDD_DM>(), [](TClassBuilder<TCommonDD_DM>& b) {
  bindGroups(b);
  b.Method("acc_CodeEditBtnClick", &TCommonDD_DM::acc_CodeEditBtnClick);
  b.Method("tr_AccCodeEditBtnClick", &TCommonDD_DM::tr_AccCodeEditBtnClick);
  b.Method("det_CodeEditBtnClick", &TCommonDD_DM::det_CodeEditBtnClick);
  b.Method("tr_DetCodeEditBtnClick", &TCommonDD_DM::tr_DetCodeEditBtnClick);
  b.Method("ap_CodeEditBtnClick", &TCommonDD_DM::ap_CodeEditBtnClick);
  b.Method("cfccb_DescEditBtnClick", &TCommonDD_DM::cfccb_DescEditBtnClick);
  b.Method("op_CodeEditBtnClick", &TCommonDD_DM::op_CodeEditBtnClick);
  b.Method("gl_CodeEditBtnClick", &TCommonDD_DM::gl_CodeEditBtnClick);
  b.Method("tr_ArtBaseNumCalc", &TCommonDD_DM::tr_ArtBaseNumCalc);
  b.Method("DataModuleCreate", &TCommonDD_DM::DataModuleCreate);
})

TCommonDD_DM::TCommonDD_DM(TComponent* owner) : TDataModule(owner) {
  RegisterDataDefClasses();
  RegisterClass(StaticClassInfo());
  // Resources linked in from a static library have to be initialised before a path such as the one
  // in DfmResources can be opened.
  initDDResources();
  // The first instance becomes the shared one; a further instance leaves the pointer alone.
  if (!CommonDD_DM) CommonDD_DM = this;
}

TCommonDD_DM::~TCommonDD_DM() {
  // Only the shared instance clears the pointer. CreateDDModules takes the null as the sign that
  // the data core has to be made again.
  if (CommonDD_DM == this) CommonDD_DM = nullptr;
}

QStringList TCommonDD_DM::DfmResources() const {
  return {DfmResourceText(QStringLiteral(":/dd/TCommonDD_DM.dfm"))};
}

// The false leaves the group's join tables out of the merge, hence the demand that ADest has them
// already.
void TCommonDD_DM::ExpandGroup(const TDataSetDef* AGroup, TDataSetDef* ADest) { ADest->MergeGroup(AGroup, false); }

// Groups are merged in the order listed. dsd_MstArtInf, dsd_TransCFCDocInf and dsd_TransListAux
// are not in the list and have to be merged separately.
void TCommonDD_DM::ExpandTransGroups(TDataSetDef* ADest) {
  for (TDataSetDef* g : {dsd_ArtInTransBase, dsd_ArtInTransUsers, dsd_TransBase, dsd_TransAmounts, dsd_TransCurrUnit,
                         dsd_TransAcc, dsd_TransDets, dsd_TransOtherInf})
    ExpandGroup(g, ADest);
}

void TCommonDD_DM::ExpandAccGroups(TDataSetDef* ADest) {
  for (TDataSetDef* g : {dsd_AccBaseInf, dsd_AccDeptUnit, dsd_AccCtrlInf, dsd_AccAux}) ExpandGroup(g, ADest);
}

void TCommonDD_DM::ExpandDetGroups(TDataSetDef* ADest) {
  for (TDataSetDef* g : {dsd_DetBaseInf, dsd_DetDeptUnit, dsd_DetCtrlInf, dsd_DetAux}) ExpandGroup(g, ADest);
  // True here, unlike in ExpandGroup, brings the join tables along with the fields.
  ADest->MergeGroup(dsd_DetABInf, true);
}

void TCommonDD_DM::ExpandAccGovFields(TDataSetDef* ADest, bool AJoined, bool AEditable, const QString& ANamePrefix,
                                      const QString& ADescSuffix, const QString& AAlias, int ATag,
                                      bool AWithoutGovDesc, const TDDFieldProc& AOnField) {
  int at = ADest->IndexOfField(kAccGovFields);
  // No placeholder means nothing to do. Since the placeholder is deleted below, a second call on a
  // definition that had one changes nothing.
  if (at < 0) return;
  ADest->Fields()->Delete(at);
  for (int i = 0; i < dsd_AccGovFieldsTmpl->Fields()->Count(); ++i) {
    const TDDField* t = dsd_AccGovFieldsTmpl->Fields()->GetItem(i);
    if (AWithoutGovDesc && t->FieldName.compare(QLatin1String("acc_GovDesc"), Qt::CaseInsensitive) == 0) continue;
    TDDField* f = insertGovCopy(ADest, at++, t, ATag, AEditable, ADescSuffix);
    // The expression keeps the template's name, which is the column in the table, while the field
    // gets a new one. With prefix "tr_" and alias "ac", "acc_GovDesc" loses its first four
    // characters and becomes "tr_AccGovDesc", reading "ac.acc_GovDesc".
    if (AJoined) {
      f->SetJoinTableName(joinedTable(QStringLiteral("_Accs"), AAlias));
      f->SQLExpr = aliased(AAlias, t->FieldName);
      f->FieldName = ANamePrefix + QStringLiteral("Acc") + t->FieldName.mid(4);
    }
    // Called last, so the callback sees the final name and may override what was set above.
    if (AOnField) AOnField(f);
  }
}

void TCommonDD_DM::ExpandDetGovFields(TDataSetDef* ADest, bool AJoined, bool AEditable, const QString& ANamePrefix,
                                      const QString& ADescSuffix, const QString& AAlias, int ATag, int ALevel,
                                      const TDDFieldProc& AOnField) {
  int at = ADest->IndexOfField(kDetGovFields);
  if (at < 0) return;
  ADest->Fields()->Delete(at);
  // The level number goes into both the description and the joined name. Level 2 adds " 2" before
  // the caller's suffix and puts "Det2" after the prefix; level 0 adds no number to either.
  const QString level = ALevel > 0 ? QString::number(ALevel) : QString();
  const QString suffix = ALevel > 0 ? QLatin1Char(' ') + level + ADescSuffix : ADescSuffix;
  for (int i = 0; i < dsd_DetGovFieldsTmpl->Fields()->Count(); ++i) {
    const TDDField* t = dsd_DetGovFieldsTmpl->Fields()->GetItem(i);
    TDDField* f = insertGovCopy(ADest, at++, t, ATag, AEditable, suffix);
    if (AJoined) {
      f->SetJoinTableName(joinedTable(QStringLiteral("_Dets"), AAlias));
      f->SQLExpr = aliased(AAlias, t->FieldName);
      f->FieldName = ANamePrefix + QStringLiteral("Det") + level + t->FieldName.mid(4);
    }
    if (AOnField) AOnField(f);
  }
}

void TCommonDD_DM::ExpandAccTags(TDataSetDef* ADest, bool AJoined, bool AEditable, const QString& ANamePrefix,
                                 const QString& AAlias, const TDDFieldProc& AOnField) {
  int at = ADest->IndexOfField(kAccTags);
  if (at < 0) return;
  ADest->Fields()->Delete(at);
  const QString table = joinedTable(QStringLiteral("_Accs"), AAlias);
  // 9 is the length of "acc_TagPL". One handler serves the 30 pairs, because it works out its
  // target from the name of the field that changed.
  const TDDFieldNotifyEvent onChange = tagChoiceChange(9, QStringLiteral("acc_Tag"));
  for (int n = 1; n <= 30; ++n) {
    const QString value = QStringLiteral("acc_Tag%1").arg(n);
    const QString choice = QStringLiteral("acc_TagPL%1").arg(n);
    // Joined with prefix "tr_", tag 7 becomes the fields "tr_AccTag7" and "tr_AccTagPL7", both
    // reading "ac.acc_Tag7" when the alias is "ac". Unjoined names stay as they are.
    auto name = [&](const QString& base) {
      return AJoined ? ANamePrefix + QStringLiteral("Acc") + base.mid(4) : base;
    };
    addTagPair(ADest, at, name(value), name(choice), value, AJoined, table, AAlias, AEditable, onChange, AOnField);
  }
}

// Works like ExpandAccTags for 15 tags, but without joins, so the table and alias are passed
// empty. The cut of 8 is the length of "tr_TagPL".
void TCommonDD_DM::ExpandTransTags(TDataSetDef* ADest, bool AEditable, const TDDFieldProc& AOnField) {
  int at = ADest->IndexOfField(kTransTags);
  if (at < 0) return;
  ADest->Fields()->Delete(at);
  const TDDFieldNotifyEvent onChange = tagChoiceChange(8, QStringLiteral("tr_Tag"));
  for (int n = 1; n <= 15; ++n) {
    const QString value = QStringLiteral("tr_Tag%1").arg(n);
    addTagPair(ADest, at, value, QStringLiteral("tr_TagPL%1").arg(n), value, false, QString(), QString(), AEditable,
               onChange, AOnField);
  }
}

void TCommonDD_DM::SetOwnerSWPickList(TDDField* AField) {
  ICommonDDServices* s = CommonDDServices();
  for (int n = 0; n <= 4; ++n) {
    // Names and values are parallel lists, so a name is added even when no service is there to
    // supply it, as an empty string. DataModuleCreate calls this, so the names come from the
    // service installed by then.
    AField->PickList()->Add(s ? s->GetSWName(n) : QString());
    AField->ValueList()->Add(QString::number(n));
  }
}

// ---- handlers

// A code edit's button: the picker's choice replaces the edit's code.
static void pickCode(TObject* Sender, bool (ICommonDDServices::*select)(int, int, QString&, int&)) {
  // A cross-cast from the sender to the editor interface; a sender that does not implement it is
  // ignored.
  auto* edit = dynamic_cast<IZfdCodeEditor*>(Sender);
  if (!edit || !CommonDDServices()) return;
  QString code = edit->GetCode();
  int key = 0;
  // Both pickers have the same signature, so the caller chooses one by member pointer. The picker
  // starts from the edit's present code; when it returns false the edit stays untouched, and the
  // chosen key is dropped.
  if ((CommonDDServices()->*select)(0, -1, code, key)) edit->SetCode(code);
}

void TCommonDD_DM::acc_CodeEditBtnClick(TObject* Sender) { pickCode(Sender, &ICommonDDServices::SelectAcc); }

void TCommonDD_DM::tr_AccCodeEditBtnClick(TObject* Sender) { acc_CodeEditBtnClick(Sender); }

void TCommonDD_DM::det_CodeEditBtnClick(TObject* Sender) { pickCode(Sender, &ICommonDDServices::SelectDet); }

void TCommonDD_DM::tr_DetCodeEditBtnClick(TObject* Sender) { det_CodeEditBtnClick(Sender); }

void TCommonDD_DM::ap_CodeEditBtnClick(TObject* Sender) {
  auto* edit = dynamic_cast<IZfdNumEditor*>(Sender);
  if (!edit || !CommonDDServices()) return;
  int num = edit->GetAsInteger();
  if (CommonDDServices()->SelectAccGovPat(num)) edit->SetAsInteger(num);
}

void TCommonDD_DM::cfccb_DescEditBtnClick(TObject* Sender) {
  auto* edit = dynamic_cast<TEdit*>(Sender);
  if (!edit || !CommonDDServices()) return;
  // The chooser gets an empty text and not the edit's present one, which is replaced only when a
  // book is chosen.
  QString text;
  if (CommonDDServices()->SelectChequeBook(-1, text)) edit->SetText(text);
}

void TCommonDD_DM::op_CodeEditBtnClick(TObject* Sender) {
  auto* edit = dynamic_cast<IZfdCodeEditor*>(Sender);
  if (!edit || !CommonDDServices()) return;
  QString code = edit->GetCode();
  // This picker takes its key first and by reference, which does not fit pickCode, so the same
  // steps are repeated here.
  int key = -1;
  if (CommonDDServices()->SelectOpCenter(key, code, -1)) edit->SetCode(code);
}

void TCommonDD_DM::gl_CodeEditBtnClick(TObject* Sender) {
  if (CommonDDServices()) CommonDDServices()->GeoLocCodeEditBtnClick(Sender);
}

void TCommonDD_DM::tr_ArtBaseNumCalc(TField* Field, TDDField*) {
  TDataSet* ds = Field->DataSet();
  // Computed once per record, with the internally calculated fields.
  if (!ds || ds->State() == TDataSetState::dsCalcFields || !CommonDDServices()) return;
  // One handler serves two kinds of field: art_MstArtBaseNum is worked out from art_MstArtKey, and
  // a field of another name from tr_EffArtKey. The comparison ignores case.
  const bool mst = Field->FieldName.compare(QLatin1String("art_MstArtBaseNum"), Qt::CaseInsensitive) == 0;
  TField* key = ds->FindField(mst ? QStringLiteral("art_MstArtKey") : QStringLiteral("tr_EffArtKey"));
  // A missing or null key leaves the field as it was.
  if (!key || key->IsNull()) return;
  ForceFieldValue(Field, CommonDDServices()->ArtKeyToBaseNum(key->AsInteger()));
}

void TCommonDD_DM::DataModuleCreate(TObject*) {
  // The groups' placeholders are filled before the merges at the end, because the complete
  // definitions receive copies and would not see a later change.
  ExpandAccGovFields(dsd_AccBaseInf, false, false, QString(), QString(), QString(), 0, false);
  ExpandAccGovFields(dsd_TransAcc, true, false, QStringLiteral("tr_"), QString(), QStringLiteral("ac"), 66901, false);
  ExpandAccTags(dsd_AccBaseInf, false, false, QString(), QString());
  ExpandAccTags(dsd_TransAcc, true, false, QStringLiteral("tr_"), QStringLiteral("ac"));
  ExpandDetGovFields(dsd_DetBaseInf, false, false, QString(), QString(), QString(), 0, 0);
  // Each pass uses up one DetGovFields placeholder, so dsd_TransDets needs one per level, in level
  // order. The aliases run from d1 to d5.
  for (int level = 1; level <= 5; ++level)
    ExpandDetGovFields(dsd_TransDets, true, false, QStringLiteral("tr_"), QString(), QStringLiteral("d%1").arg(level),
                       level == 1 ? 66902 : 66903, level);
  ExpandTransTags(dsd_TransComplete, false);
  // Set ahead of the merge into dsd_CFCJointDocInf, so the copy has it too. For the name Main,
  // series A, first number 101 and count 25 it yields "Main [(A) 101-125]". A null series makes
  // the bracketed part null, and IsNull turns that into nothing: "Main [101-125]".
  dsd_CFCDocInfComplete->FindField(QStringLiteral("cfccb_Desc"))->SQLExpr = QStringLiteral(
      "op_Name + ' [' + IsNull('(' + cfccb_Series + ') ', '') + LTrim(Str(cfccb_StNum)) + '-' + "
      "LTrim(Str(cfccb_StNum + cfccb_Count - 1)) + ']'");
  SetOwnerSWPickList(dsd_ArtInTransBase->FindField(QStringLiteral("art_OwnerSW")));
  SetOwnerSWPickList(dsd_TransOtherInf->FindField(QStringLiteral("tr_OwnerSW")));

  // The document fields travel in two steps: into the joint definition, where they become
  // read-only, and from there into the transaction group.
  ExpandGroup(dsd_CFCDocInfComplete, dsd_CFCJointDocInf);
  for (int i = 0; i < dsd_CFCJointDocInf->Fields()->Count(); ++i) {
    TDDField* f = dsd_CFCJointDocInf->Fields()->GetItem(i);
    f->ReadOnly = true;
    f->ProviderFlags = 0;
    // Fields without a join table belonged to the definition's own table, which is itself a joined
    // one here. Those that already name a table keep it.
    if (f->JoinTableName().isEmpty()) f->SetJoinTableName(QStringLiteral("_CFCDocs"));
  }
  ExpandGroup(dsd_CFCJointDocInf, dsd_TransCFCDocInf);
  // Their tables are not joined to the lines.
  for (const char* name : {"cfccb_Desc", "cfcd_CurrName", "cfccb_Series", "cfccb_StNum", "cfccb_Count", "op_Code",
                           "op_Name", "op_OName", "op_RefStr", "op_BankName", "op_BankBranch", "op_BankAccKind",
                           "op_BankAccNum", "op_PersonInCharge"})
    dsd_TransCFCDocInf->RemoveField(QString::fromLatin1(name));

  // Comes last, when the groups have their final fields.
  ExpandTransGroups(dsd_TransComplete);
  ExpandAccGroups(dsd_AccComplete);
  ExpandDetGroups(dsd_DetComplete);
}

// ---- the modules of the process

void RegisterDDModule(const TDDModuleFactory& factory) { factories().push_back(factory); }

void CreateDDModules(TComponent* owner) {
  // The factories already run for the data core of now: a later call makes
  // only the modules registered since.
  static size_t made = 0;
  // With an owner, the modules are left to it; only ownerless ones are remembered for
  // FreeDDModules.
  auto keep = [owner](TComponent* m) {
    if (!owner) unownedModules().push_back(m);
  };
  // True on the first call and again after the data core has been destroyed. Resetting the count
  // then makes the registered modules anew, so that they copy from the new groups.
  if (!CommonDD_DM) {
    made = 0;
    keep(Create<TCommonDD_DM>(owner));
    keep(Create<TInstancesDD_DM>(owner));
  }
  // The count goes up only after a factory has returned, so one that throws is run again by the
  // next call.
  for (; made < factories().size(); ++made) keep(factories()[made](owner));
}

void FreeDDModules() {
  auto& list = unownedModules();
  // Takes the newest first, so modules go before the data core they were made after. Each pointer
  // leaves the list before Free, and the list never holds a freed module.
  while (!list.empty()) {
    TComponent* m = list.back();
    list.pop_back();
    m->Free();
  }
}
