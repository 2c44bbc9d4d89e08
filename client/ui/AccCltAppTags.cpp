// Field definitions whose captions, visibility and choices come from what the
// users define: the account and transaction tags, the check-mark names and
// the concepts of the comprehensive trial balance.
#include "client/ui/AccCltApp.h"

#include "core/DataSetDef.h"
#include "core/ui/DynamicCDS.h"
#include "platform/ui/DfmStream.h"
#include "platform/ui/Strings.h"

namespace {

// Caption parts, made once: a rebuild after every login reaches thousands
// of fields.
struct CaptionTexts {
  // TransOrAcc is put together from Trans and Acc. Members initialise in declaration order, so
  // those two must stay declared above it.
  QString Num = QString::fromUtf8("شماره "), Name = QString::fromUtf8("نام "),
          NumName = QString::fromUtf8("شماره و نام "), Acc = QString::fromUtf8(" حساب"),
          Trans = QString::fromUtf8(" رخداد");
  // " رخداد", " ", "يا", " ", " حساب"
  QString TransOrAcc = Trans + QStringLiteral(" ") + QString::fromUtf8("يا") + QStringLiteral(" ") + Acc;
  // Indexed by the owner code that ParseTagFieldName gives: 0 transaction, 1 account, 2 ad_, 3
  // rcv_, 4 pay_, 5 inh_. The first two are empty because the caption needs no further qualifier
  // there.
  QString Owner[6] = {QString(), QString(), QString::fromUtf8(" تفکيک شده"), QString::fromUtf8(" دريافتي"),
                      QString::fromUtf8(" پرداختي"), QString::fromUtf8(" موجودي")};
};

// Built on the first call and shared afterwards, so callers get a reference and must not expect a
// fresh object.
const CaptionTexts& captions() {
  static const CaptionTexts texts;
  return texts;
}

// Sets a list only when it differs: setting one tells its listeners.
void setList(TStrings* list, const QStringList& items) {
  // Differing counts settle it without touching the items; otherwise the loop stops at the first
  // text that differs.
  bool same = list->Count() == items.size();
  for (int i = 0; same && i < items.size(); ++i)
    same = list->Strings(i) == items[i];
  if (!same)
    list->SetStrings(items);
}

// The same rule for a source that is itself a TStrings. The texts alone decide whether the list is
// assigned.
void setList(TStrings* list, const TStrings* items) {
  bool same = list->Count() == items->Count();
  for (int i = 0; same && i < items->Count(); ++i)
    same = list->Strings(i) == items->Strings(i);
  if (!same)
    list->Assign(items);
}

// Equal texts, the shared buffer of a copy taken without comparing.
bool sameText(const QString& a, const QString& b) {
  // The pointer test is a shortcut for strings that share one buffer. Separate buffers still get a
  // full comparison, so a false shortcut never means "different".
  return (a.constData() == b.constData() && a.size() == b.size()) || a == b;
}

// After an assignment both strings share a buffer, so the next rebuild normally gets by with the
// pointer test in sameText.
void setText(QString& to, const QString& from) {
  if (!sameText(to, from))
    to = from;
}

void clearList(TStrings* list) {
  if (list->Count() > 0)
    list->Clear();
}

// Every dataset definition owned by a module.
template <class F>
void forEachDSD(TComponent* module, F&& f) {
  // The index runs over the live component list, so the callback must not add components to the
  // module or remove them.
  for (int i = 0; i < module->ComponentCount(); ++i)
    if (auto* dsd = dynamic_cast<TDataSetDef*>(module->Components(i)))
      f(dsd);
}

}  // namespace

// Splits a field name into owner, tag number and the PL mark of a name field. "tr_Tag7" gives
// owner 0, number 7; "acc_TagPL12" gives owner 1, number 12 and NameField true; "rcv_AccTag3"
// gives owner 3, number 3. On false, parsed is left as it was.
bool ParseTagFieldName(const QString& name, TTagFieldName& parsed) {
  int owner = -1;
  if (name.startsWith(QLatin1String("tr_Tag")))
    owner = 0;
  else if (name.startsWith(QLatin1String("acc_Tag")))
    owner = 1;
  else if (name.contains(QLatin1String("AccTag"))) {
    // A name that contains AccTag but has none of these four prefixes counts as a plain account
    // tag, owner 1.
    owner = name.startsWith(QLatin1String("ad_"))    ? 2
            : name.startsWith(QLatin1String("rcv_")) ? 3
            : name.startsWith(QLatin1String("pay_")) ? 4
            : name.startsWith(QLatin1String("inh_")) ? 5
                                                     : 1;
  } else {
    return false;
  }
  // Walks back from the end, so that digits becomes the index where the trailing number starts.
  // isDigit also accepts digits of other scripts, hence the limit to codes below 128.
  int digits = name.size();
  while (digits > 0 && name[digits - 1].isDigit() && name[digits - 1].unicode() < 128)
    --digits;
  // Rejects a name without a number, and one with more than four digits, which also keeps toInt
  // far from overflow.
  if (digits == name.size() || name.size() - digits > 4)
    return false;
  const int num = name.mid(digits).toInt();
  // Transaction tags run from 1 to 15, account tags from 1 to 30.
  if (num < 1 || num > (owner == 0 ? 15 : 30))
    return false;
  parsed.Owner = owner;
  parsed.Num = num;
  // In "tr_TagPL5" the number starts at index 8, so the letters tested are those at 6 and 7.
  parsed.NameField = digits >= 2 && name[digits - 2] == QLatin1Char('P') && name[digits - 1] == QLatin1Char('L');
  return true;
}

// A DefinitionModules function, when set, replaces the global module list for every walk and
// lookup in this code.
std::vector<TComponent*> TAccCltApp::modules() { return DefinitionModules ? DefinitionModules() : GlobalModules(); }

TDataSetDef* TAccCltApp::findDSD(const char* module, const char* dsd) {
  // The first module of that name decides: if it lacks the component, or the component is no
  // dataset definition, the result is null and later modules are not tried. Callers must test for
  // null.
  for (TComponent* m : modules())
    if (m->Name() == QLatin1String(module))
      return dynamic_cast<TDataSetDef*>(m->FindComponent(QString::fromLatin1(dsd)));
  return nullptr;  // the module's subsystem is not in this program
}

void TAccCltApp::ConfigureTagField(TDDField* field) {
  if (field->Tag != TagFieldMark)
    return;
  // Every rebuild starts from the field as designed; what the last rebuild
  // made of it is kept beside, so that an unchanged tag costs no formatting.
  auto st = tagOrigins_.find(field);
  // State is kept per field address. A changed FieldName means the stored design no longer belongs
  // to this field, so it is taken anew.
  if (st == tagOrigins_.end() || !sameText(st->second.FieldName, field->FieldName)) {
    TTagFieldName n;
    if (!ParseTagFieldName(field->FieldName, n))
      return;
    TagFieldState fresh;
    fresh.FieldName = field->FieldName;
    fresh.Parsed = n;
    // Expression and join must be saved before the code below first changes them. Taking them
    // again on a later rebuild would record a rebuilt expression as the design.
    fresh.SQLExpr = field->SQLExpr;
    fresh.JoinTableName = field->JoinTableName();
    if (st != tagOrigins_.end())
      st->second = fresh;
    else
      st = tagOrigins_.emplace(field, fresh).first;
  }
  TagFieldState& state = st->second;
  const TTagFieldName& n = state.Parsed;
  const TATTags* list = n.Owner == 0 ? tagsDef_->TransTags() : tagsDef_->AccTags();
  // Tag numbers start at 1 and list positions at 0. With ten tags defined, number 12 finds none,
  // and the null tag hides the field.
  const TATTag* tag = n.Num <= list->Count() ? list->Items(n.Num - 1) : nullptr;
  // A name field depends on the tag's IncludePickList, a number field on IncludeNum. Visible also
  // implies that tag is not null, which the dereference at the end relies on.
  field->Visible = tag && tag->Enabled && (n.NameField ? tag->IncludePickList : tag->IncludeNum);
  // A hidden field goes back to its designed expression and join and loses its choices, so nothing
  // from an earlier tag setting lingers in them. Its caption is not touched.
  if (!field->Visible) {
    setText(field->SQLExpr, state.SQLExpr);
    field->SetJoinTableName(state.JoinTableName);
    clearList(field->PickList());
    clearList(field->ValueList());
    return;
  }
  configureVisibleTagField(field, state, *tag);
}

void TAccCltApp::configureVisibleTagField(TDDField* field, TagFieldState& state, const TATTag& tag) {
  const TTagFieldName& n = state.Parsed;
  // Parallel applies to read-only transaction fields whose tag names an account tag, numbered from
  // 1. It always affects the caption, but the expression only where the design says NULL.
  const bool parallel = n.Owner == 0 && tag.ParallelTagNum >= 1 && field->ReadOnly;
  if (parallel && state.SQLExpr == QLatin1String("NULL")) {
    // The transaction's tag, or else its account's parallel tag.
    if (state.ExprFor != tag.ParallelTagNum) {
      // Tag 3 with parallel tag 5 gives "coalesce(tr_Tag3, ac.acc_Tag5)". The alias ac comes from
      // the join set below, so the two must change together. ExprFor need not hold the tag's own
      // number, since a new field name starts a new state.
      state.ParallelExpr = QStringLiteral("coalesce(tr_Tag%1, ac.acc_Tag%2)").arg(n.Num).arg(tag.ParallelTagNum);
      state.ExprFor = tag.ParallelTagNum;
    }
    static const QString accsJoin = QStringLiteral("_Accs ac");
    setText(field->SQLExpr, state.ParallelExpr);
    field->SetJoinTableName(accsJoin);
  } else {
    // Also undoes an earlier parallel setting, because the designed values are written back.
    setText(field->SQLExpr, state.SQLExpr);
    field->SetJoinTableName(state.JoinTableName);
  }
  // Packs both switches that shape the caption into 0 to 3; numbered names on a parallel field
  // give 3. Along with the tag's Desc this tells whether the cached caption still holds. Any new
  // input to the caption must join this test.
  const int descKey = (tag.PickListHasNumName ? 2 : 0) + (parallel ? 1 : 0);
  if (state.DescKey != descKey || state.DescFrom != tag.Desc) {
    const CaptionTexts& t = captions();
    QString desc = (n.NameField ? (tag.PickListHasNumName ? t.NumName : t.Name) : t.Num) + tag.Desc;
    if (n.Owner == 0)
      desc += parallel ? t.Trans + t.TransOrAcc : t.Trans;
    else
      desc += t.Acc;
    state.Desc = desc + t.Owner[n.Owner];
    state.DescFrom = tag.Desc;
    state.DescKey = descKey;
  }
  setText(field->Desc, state.Desc);
  if (n.NameField) {
    if (tag.PickListHasNumName) {
      // Works on a copy, so the tag's own list keeps its plain names. Value "12" and name "Cash"
      // become "12 - Cash"; names beyond the end of the value list stay plain.
      QStringList picks = tag.PickList()->ToStringList();
      for (int i = 0; i < picks.size() && i < tag.ValueList()->Count(); ++i)
        picks[i] = tag.ValueList()->Strings(i) + QStringLiteral(" - ") + picks[i];
      setList(field->PickList(), picks);
    } else {
      setList(field->PickList(), tag.PickList());
    }
    // The values stay bare even when the picks show them, and both lists keep the same order,
    // which pairs them by position.
    setList(field->ValueList(), tag.ValueList());
  }
}

void TAccCltApp::RebuildTagFields() {
  for (TComponent* m : modules())
    forEachDSD(m, [this](TDataSetDef* dsd) {
      TDDFields* fields = dsd->Fields();
      for (int i = 0; i < fields->Count(); ++i)
        ConfigureTagField(static_cast<TDDField*>(fields->Items(i)));
    });
  if (TDataSetDef* pats = findDSD("AccTreeDD_DM", "dsd_AccGovPats")) {
    // The kinds here run opposite to TTagFieldName::Owner: 0 goes with the account fields and 1
    // with the transaction fields.
    for (const char* name : {"ap_AccOpTags", "ap_AccManTags"})
      FillTagNameList(0, pats->FindField(QString::fromLatin1(name)));
    for (const char* name : {"ap_TransOpTags", "ap_TransManTags", "ap_RemTransTags"})
      FillTagNameList(1, pats->FindField(QString::fromLatin1(name)));
  }
}

// Does nothing for a field that was not found or before tag definitions exist, so callers pass the
// result of FindField untested.
void TAccCltApp::FillTagNameList(int kind, TDDField* field) {
  if (!field || !tagsDef_)
    return;
  const TATTags* tags = tagsDef_->TagsOfKind(kind);
  field->PickList()->Clear();
  field->ValueList()->Clear();
  // Disabled tags are left out but still count in the numbering: with tags 1 and 3 enabled out of
  // three, the values are "0" and "2".
  for (int i = 0; i < tags->Count(); ++i)
    if (tags->Items(i)->Enabled) {
      field->PickList()->Add(tags->Items(i)->Desc);
      field->ValueList()->Add(QString::number(i));  // tag number less one
    }
}

void TAccCltApp::FillCheckMarkNames(int kind, TDDField* field) {
  if (!field)
    return;
  TStrings* picks = field->PickList();
  TStrings* values = field->ValueList();
  // The mark number comes from the value list, not from the position, so a list may hold a
  // selection of marks in any order. Both lists keep their length.
  for (int i = 0; i < picks->Count() && i < values->Count(); ++i)
    picks->SetString(i, GetCheckMarkName(kind, values->Strings(i).toInt()));
}

void TAccCltApp::CheckMarkNamesChanged(int kind) {
  // -1 stands for both kinds, which is why the tests below read "not 4" and "not 0".
  if (kind != -1 && kind != 0 && kind != 4)
    return;
  // The pick lists keep their items; only the texts change.
  auto refresh = [this](TDDField* field, int from) {
    if (!field)
      return;
    // Here the position itself is the mark number, so these pick lists must hold the marks in
    // order from 0.
    for (int i = 0; i < field->PickList()->Count(); ++i)
      field->PickList()->SetString(i, GetCheckMarkName(from, i));
  };
  for (TComponent* m : modules())
    forEachDSD(m, [&](TDataSetDef* dsd) {
      if (kind != 4)
        refresh(dsd->FindField(QStringLiteral("tr_CheckMarks")), 0);
      if (kind != 0)
        refresh(dsd->FindField(QStringLiteral("tr_WageKind_CL")), 4);
    });
  // Collects the field names while the definitions are refreshed. The reload at the end must come
  // last, or open screens would copy the old texts.
  QStringList changed;
  if (kind != 4)
    changed << QStringLiteral("tr_CheckMarks");
  if (kind != 0) {
    changed << QStringLiteral("tr_WageKind_CL");
    const struct {
      const char *Module, *DSD, *Field;
    } wageKinds[] = {{"ArtMD_DD_DM", "dsd_WageTranses", "tr_WageKind"},
                     {"WPrgsDD_DM", "dsd_WFinPatLines", "fpl_TransWageKind"},
                     {"WPrgsDD_DM", "dsd_PrnWFinPatLines", "fpl_TransWageKind"},
                     {"WPrgsDD_DM", "dsd_WTransFinPatLines", "trfpl_TransWageKind"},
                     {"WPrgsDD_DM", "dsd_PrnWTransFinPatLines", "trfpl_TransWageKind"}};
    for (const auto& w : wageKinds) {
      if (TDataSetDef* dsd = findDSD(w.Module, w.DSD))
        refresh(dsd->FindField(QString::fromLatin1(w.Field)), 4);
      // The name is added even when its module is absent, and once only: the five rows hold three
      // names, so kind 4 reports four fields and kind -1 five.
      if (!changed.contains(QLatin1String(w.Field)))
        changed << QString::fromLatin1(w.Field);
    }
  }
  // Open screens work on copies of the definitions and take the new names
  // from them.
  TDynamicCDS::ReloadPickListsEverywhere(changed);
}

// Removes the concept columns of the last run before adding the current ones, so it can run
// repeatedly without piling up duplicates.
void TAccCltApp::RebuildTBLCptFields() {
  TDataSetDef* tbl = findDSD("MLBalDD_DM", "dsd_TBL");
  if (!tbl)
    return;
  TDDFields* fields = tbl->Fields();
  // Runs backwards because a deletion shifts the fields behind it.
  for (int i = fields->Count() - 1; i >= 0; --i) {
    const QString name = static_cast<TDDField*>(fields->Items(i))->FieldName;
    for (const char* prefix : {"tbl_GovCodeCpt", "tbl_GovDescCpt", "tbl_DetCpt"})
      if (name.startsWith(QLatin1String(prefix), Qt::CaseInsensitive)) {
        fields->Delete(i);
        // Field i is gone now; testing further prefixes could delete the one that moved into its
        // place.
        break;
      }
  }
  for (int i = 0; i < tblCptDef_->GovCodeCpts()->Count(); ++i) {
    const TTBLCpt* c = tblCptDef_->GovCodeCpts()->Items(i);
    // The field is named by the concept's own Num, not its position, so reordering the concepts
    // does not rename columns.
    AddTBLCaptionField(c->Desc, QStringLiteral("tbl_GovCodeCpt%1").arg(c->Num), dftString, 50, 0);
  }
  for (int i = 0; i < tblCptDef_->GovDescCpts()->Count(); ++i) {
    const TTBLCpt* c = tblCptDef_->GovDescCpts()->Items(i);
    AddTBLCaptionField(c->Desc, QStringLiteral("tbl_GovDescCpt%1").arg(c->Num), dftWideString, 255, 0);
  }
  const struct {
    const char *Suffix, *Prefix;
    TDDFieldDataType Type;
    int Size;
  } detParts[] = {{"Code", "کد ", dftCode, 255},
                  {"Name", "نام ", dftWideString, 255},
                  {"CodeName", "کد و نام ", dftWideString, 255},
                  {"OName", "نام ديگر (لاتين) ", dftWideString, 255},
                  {"GovCode", "شماره طبقهبندي دولتي ", dftString, 50}};
  // Each of these concepts yields five columns; Num 2 gives tbl_DetCpt2Code, tbl_DetCpt2Name and
  // so on to tbl_DetCpt2GovCode.
  for (int i = 0; i < tblCptDef_->DetCpts()->Count(); ++i) {
    const TTBLCpt* c = tblCptDef_->DetCpts()->Items(i);
    for (const auto& p : detParts)
      AddTBLCaptionField(QString::fromUtf8(p.Prefix) + c->Desc,
                         QStringLiteral("tbl_DetCpt%1%2").arg(c->Num).arg(QString::fromLatin1(p.Suffix)), p.Type,
                         p.Size, 1366);
  }
}

void TAccCltApp::AddTBLCaptionField(const QString& caption, const QString& fieldName, TDDFieldDataType type,
                                    int size, int tag) {
  // Looks the definition up itself and adds nothing when its module is absent.
  TDataSetDef* tbl = findDSD("MLBalDD_DM", "dsd_TBL");
  if (!tbl)
    return;
  TDDField* f = tbl->Fields()->Add();
  f->Desc = caption;
  f->SetDataType(type);
  f->Size = size;
  f->SetKind(dfkData);
  f->FieldName = fieldName;
  // The report fills these columns on the client; the server gives a typed
  // null (varchar holds Unicode text on both backends).
  f->SQLExpr = QStringLiteral("cast(null as varchar(%1))").arg(size);
  f->ProviderFlags = 0;
  f->Tag = tag;
}
