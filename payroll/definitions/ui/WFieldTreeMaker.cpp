/*
 * Turns the columns of a payroll data definition into the grouped rows of a tree and hangs them in
 * a tree view. Each accepted column gets five group keys and a depth, MakeItems orders the columns
 * and puts a group row wherever the keys change, and BuildTree makes nodes of the rows. Event
 * kinds supply codes, names and rights, so they have to be loaded before MakeItems runs if events
 * are to be grouped by kind. A column's node carries the column itself, which WFieldOfNode reads
 * back; a group's node carries null.
 */
#include "payroll/definitions/ui/WFieldTreeMaker.h"

#include "client/AccHU.h"
#include "client/RequestEval.h"
#include "client/ui/AccCltApp.h"
#include "core/ui/OrvaCDS.h"
#include "payroll/language/WFieldDef.h"
#include "payroll/runtime/ui/WDDMngr.h"
#include "payroll/runtime/ui/WDataSetDef.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/Forms.h"

#include <algorithm>
#include <climits>

namespace {

QString wft(const char* s) { return QString::fromUtf8(s); }
// The right-to-left mark, put before a short code so that a code in Latin letters does not upset
// the right-to-left order of the caption.
const QChar kWftRLM(0x200F);

// A range test: it relies on the main record kinds being numbered without a gap, so a kind
// numbered between the two ends counts as main too.
bool isMainRecKind(int g) { return g >= wrkMain && g <= wrkMainRef; }
// The record kinds whose defined fields are main salary fields.
bool hasMainKind(int g) { return isMainRecKind(g) || g == wrkBPInf || g == wrkBPWRInf; }
bool isCodedType(int t) { return t == wdtEnum || t == wdtCurrUnit || t == wdtAmntUnit; }

// Gives 0 both for a column without a definition and for a definition of another class.
int fixKindOf(const TWDDField* f) {
  const auto* d = dynamic_cast<const TWFixFieldDef*>(f->FieldDef);
  return d ? d->Kind : 0;
}

int mainKindOf(const TWDDField* f) {
  const auto* d = dynamic_cast<const TWMainFieldDef*>(f->FieldDef);
  return d ? d->Kind : 0;
}

// The table a column without a definition is looked up in: its own lookup
// table, else the table its value is joined from.
QString lookupTableOf(const TWDDField* f) { return f->LookupTable.isEmpty() ? f->JoinTableName() : f->LookupTable; }

bool startsWithAny(const QString& s, std::initializer_list<const char*> prefixes) {
  for (const char* p : prefixes)
    if (s.startsWith(QLatin1String(p), Qt::CaseInsensitive))
      return true;
  return false;
}

bool endsWith(const QString& s, const char* tail) { return s.endsWith(QLatin1String(tail), Qt::CaseInsensitive); }

}  // namespace

// ---- event kinds ----

void TWTransKindNames::Load() {
  kinds_.clear();
  // Set before the login test, so a load without a login leaves an empty table that still counts
  // as loaded.
  loaded_ = true;
  TAccCltApp* app = AccCltApp();
  if (!app || !app->IsLoggedIn())
    return;
  app->OpenReqSQL(QStringLiteral("trk_Key, trk_Code, trk_Name, trk_Restricted from _WTransKinds order by trk_Code"));
  TOrvaCDS* ds = app->ReqCDS();
  for (ds->First(); !ds->Eof(); ds->Next())
    Add(ds->GetFieldInt(QStringLiteral("trk_Key")), ds->GetFieldInt(QStringLiteral("trk_Code")),
        ds->GetFieldStr(QStringLiteral("trk_Name")), ds->GetFieldInt(QStringLiteral("trk_Restricted")) != 0);
  ds->Close();
}

void TWTransKindNames::Add(int key, int code, const QString& name, bool restricted) {
  kinds_.insert(key, TKind{code, name, restricted});
  loaded_ = true;
}

// The pointer leads into the table itself, so it must not be kept across a Load or an Add.
const TWTransKindNames::TKind* TWTransKindNames::Find(int key) const {
  auto it = kinds_.constFind(key);
  return it == kinds_.constEnd() ? nullptr : &it.value();
}

// An unknown or unrestricted kind is open to everyone; a restricted one needs a logged-in user who
// holds the kind's key as a right.
bool TWTransKindNames::MayUse(int key) const {
  const TKind* k = Find(key);
  if (!k || !k->Restricted)
    return true;
  TAccCltApp* app = AccCltApp();
  return app && app->IsLoggedIn() && app->GetUserInf().HasAuxItem(auxWTransKinds, key);
}

// ---- the tree ----

int TWFieldTreeMaker::Depth(const TWDDField* f) {
  // The depth is the level of the column's own node, so it has depth - 1 group levels above it. A
  // defined field stands at 4, below record group, state and kind; its parts at 5, below the
  // field; parts 7 to 12 at 6, below the account or detail group.
  if (f->Group == 0)
    return 1;
  if (f->Group == wrkVar)
    return 2;
  if (f->FieldDef) {
    if (f->SubKind >= 7 && f->SubKind <= 12)
      return 6;
    return f->SubKind != 0 ? 5 : 4;
  }
  // These tables are the ones Keys numbers 3 to 7 and must stay in step with it. An ou_DefDept
  // column of _Depts gets depth 4 but key 8, whose caption is empty, so it simply moves up a
  // level.
  if (endsWith(f->FieldName, "DeptNameLU") ||
      startsWithAny(lookupTableOf(f), {"_Dets", "_AddressBook", "_GeoLocs", "_InvCenters", "_Depts", "_WOrgUnits"}))
    return 4;
  return 3;
}

// Element n - 1 is the key of level n, and GroupCaption turns it into text, so a new number here
// needs a caption there. The fourth key is the field's number plus one, which keeps field number 0
// apart from the 0 of columns that have no such field.
std::array<int, 5> TWFieldTreeMaker::Keys(const TWDDField* f) const {
  std::array<int, 5> k{};
  const bool defined = f->FieldDef != nullptr;
  // The record group.
  if (f->Kind() == dfkOrder) {
    k[0] = 1;
  } else {
    switch (f->Group) {
      case wrkFix: k[0] = 2; break;
      case wrkWR: k[0] = 3; break;
      case wrkMain:
      case wrkMainDiff:
      case wrkMainRef: k[0] = 4; break;
      case wrkMainOther: k[0] = PreBPGroup ? 9 : 4; break;
      case wrkTrans: {
        const TWTransKindNames::TKind* kind =
            defined && GroupTransByKind && TransKinds ? TransKinds->Find(f->TransKindKey) : nullptr;
        // Negated so that kinds with positive codes cannot meet the fixed numbers 1 to 9: code 12
        // gives -12. A kind that is not found, or not grouped, falls into the common event group
        // 5.
        k[0] = kind ? -kind->Code : 5;
        break;
      }
      case wrkBPInf: k[0] = 7; break;
      case wrkBPWRInf: k[0] = 6; break;
      case wrkVar: k[0] = 8; break;
      default: k[0] = 0; break;
    }
  }
  // The state.
  if (defined) {
    switch (f->Group) {
      case wrkMainDiff: k[1] = 2; break;
      case wrkMainOther: k[1] = 3; break;
      case wrkMainRef: k[1] = 4; break;
      default: k[1] = 1; break;
    }
  }
  // The field kind, or the table a fixed column is looked up in.
  if (defined) {
    if (f->Group == wrkFix)
      k[2] = fixKindOf(f);
    else if (hasMainKind(f->Group))
      k[2] = mainKindOf(f);
  } else {
    const QString table = lookupTableOf(f);
    if (startsWithAny(table, {"_Dets"}))
      k[2] = 3;
    else if (startsWithAny(table, {"_AddressBook", "_GeoLocs"}))
      k[2] = 4;
    else if (startsWithAny(table, {"_InvCenters"}))
      k[2] = 5;
    else if (endsWith(f->FieldName, "DeptNameLU") ||
             (startsWithAny(table, {"_Depts"}) && !f->FieldName.startsWith(QLatin1String("ou_DefDept"))))
      k[2] = 6;
    else if (startsWithAny(table, {"_WOrgUnits"}))
      k[2] = 7;
    else
      k[2] = 8;
  }
  // The determinant, currency or unit field a part belongs to, and the
  // account or detail part.
  if (defined && isCodedType(f->FieldDef->DataType))
    k[3] = f->FieldDef->Num + 1;
  // The same ranges that give depth 6 in Depth: part 8 gets key 1 and lands in the account group,
  // part 11 gets key 2 and lands in the detail group.
  if (f->SubKind >= 7 && f->SubKind <= 9)
    k[4] = 1;
  else if (f->SubKind >= 10 && f->SubKind <= 12)
    k[4] = 2;
  return k;
}

QString TWFieldTreeMaker::stateCaption(int state) const {
  // The state before the arrears then has a record group of its own (key 9), so the state level is
  // dropped by giving it no caption.
  if (PreBPGroup)
    return QString();
  const char* s = nullptr;
  switch (state) {
    case 1: s = "آخرين حقوق ثبت شده"; break;
    case 2: s = "تفاوت ناشي از معوقه"; break;
    case 3: s = "وضعيت پيش از معوقه"; break;
    case 4: s = "وضعيت دلخواه"; break;
    default: return QString();
  }
  return FieldsOnly ? wft(s) : wft("فيلدهاي قابل تعريف - ") + wft(s);
}

// An empty caption means that the level gets no node and its content moves up to the level above.
// The row passed in must still have its field, since the names of event kinds and determinants
// come from it.
QString TWFieldTreeMaker::GroupCaption(int level, const TFieldInf& fi) const {
  const TWDDField* f = fi.Field;
  const int key = fi.Keys[size_t(level - 1)];
  switch (level) {
    case 1:
      if (key < 0) {
        const TWTransKindNames::TKind* kind = TransKinds ? TransKinds->Find(f->TransKindKey) : nullptr;
        return wft("رخداد") + QLatin1Char(' ') + (kind ? kind->Name : QString());
      }
      switch (key) {
        case 2: return wft("مشخصات پايه پرسنلي");
        case 3: return FieldsOnly ? wft("اطلاعات متغير ماهانه") : wft("اطلاعات متغير ماهانه - فيلدهاي قابل تعريف");
        case 4: return wft("اطلاعات اصلي حقوق");
        case 5: return wft("رخداد");
        case 6: return wft("کاربرگ معوقه");
        case 7: return wft("سوابق اجراي معوقه");
        case 8: return wft("متغيرهاي برنامه");
        case 9: return wft("اطلاعات اصلي حقوق - وضعيت پيش از معوقه");
        default: return QString();
      }
    case 2:
      if (key == 0)
        return FieldsOnly || f->Group == wrkWR ? QString() : wft("فيلدهاي ثابت");
      if (key == 1) {
        // The first-level caption of this group already says that the fields are definable.
        if (f->Group == wrkWR)
          return QString();
        if (isMainRecKind(f->Group))
          return stateCaption(1);
        return FieldsOnly ? QString() : wft("فيلدهاي قابل تعريف");
      }
      return stateCaption(key);
    case 3:
      switch (key) {
        case 3: return wft("تفصيلي");
        case 4: return wft("تلفن و نشاني");
        case 5: return wft("مرکز مصرف کالا يا انجام خدمات");
        case 6: return wft("بخش");
        case 7: return wft("واحد سازماني");
        case 8: return QString();
        default:
          if (f->Group == wrkFix)
            return WFixFieldKindName(key);
          if (hasMainKind(f->Group))
            return WMainFieldKindName(key);
          return QString();
      }
    case 4: {
      if (!f->FieldDef)
        return QString();
      QString caption = f->FieldDef->Name;
      const QString symbol = f->GetShortCode();
      if (!symbol.isEmpty())
        caption += QStringLiteral(" - ") + kWftRLM + symbol;
      return caption;
    }
    case 5: return key == 1 ? wft("حساب") : key == 2 ? wft("تفصيلي") : QString();
    default: return QString();
  }
}

// The cast back goes through TObject because BuildTree stores the column as a TObject pointer;
// casting the untyped pointer straight to TWDDField could give a wrong address.
TWDDField* WFieldOfNode(const TTreeNode* node) {
  return node ? dynamic_cast<TWDDField*>(static_cast<TObject*>(node->Data)) : nullptr;
}

QString TWFieldTreeMaker::FieldCaption(const TWDDField* f) const {
  if (f->FieldDef) {
    // A part is named by its role alone, as the group above it already bears the field's name.
    if (f->SubKind != 0)
      return WFieldColCaption(f->SubKind, QString()).trimmed();
    QString caption = f->FieldDef->Name;
    const QString symbol = f->GetShortCode();
    if (!symbol.isEmpty())
      caption += QStringLiteral(" - ") + kWftRLM + symbol;
    return caption;
  }
  // Key 8 means no table group above, so the column needs its full description. Under a table
  // group the short "کد" or "نام" is enough.
  if (Keys(f)[2] == 8 || f->FieldName == QLatin1String("ab_GeoLocCode_Fix"))
    return f->Desc;
  if (f->DataType() == dftInteger || f->DataType() == dftCode)
    return wft("کد");
  if (f->Kind() == dfkLookUp)
    return wft("نام (قابل انتخاب)");
  // Must come before the test for "Name", which every name ending in "OName" would pass as well.
  if (endsWith(f->FieldName, "OName") || f->FieldName == QLatin1String("ab_DetOName_Fix"))
    return wft("نام ديگر (لاتين)");
  if (endsWith(f->FieldName, "Name") || f->FieldName == QLatin1String("ab_DetName_Fix"))
    return wft("نام");
  return f->Desc;
}

std::vector<TWFieldTreeMaker::TFieldInf> TWFieldTreeMaker::MakeItems(TWDataSetDef* def, const TAccept& accept) {
  HasPrgVars = false;
  // The manager's setting wins over the definition's own. It has to be settled before the groups
  // are made, because their captions depend on it.
  if (def && def->Mngr())
    FieldsOnly = def->Mngr()->IsFieldsOnly();
  else if (def)
    FieldsOnly = def->FieldsOnly;
  std::vector<TFieldInf> fields;
  if (!def)
    return fields;
  TWDDFields* all = def->WFields();
  for (int i = 0; i < all->Count(); ++i) {
    TWDDField* f = all->GetItem(i);
    if (accept && !accept(f))
      continue;
    if (GroupTransByKind && f->Group == wrkTrans && f->FieldDef && TransKinds && !TransKinds->MayUse(f->TransKindKey))
      continue;
    if (f->Group == wrkVar)
      HasPrgVars = true;
    TFieldInf fi;
    fi.Field = f;
    fi.Position = i;
    fi.Depth = Depth(f);
    fi.Keys = Keys(f);
    fields.push_back(fi);
  }
  // Defined fields of one record kind by their personnel or main kind
  // (events by their kind's code); everything else, and ties, in the
  // definition's order. The order asked is not a strict weak order across
  // kinds, so the fields are placed one by one, stably.
  auto before = [](const TFieldInf& a, const TFieldInf& b) {
    const TWDDField *x = a.Field, *y = b.Field;
    if (x->FieldDef && y->FieldDef && x->Group == y->Group) {
      int ka = 0, kb = 0;
      if (x->Group == wrkFix) {
        ka = fixKindOf(x);
        kb = fixKindOf(y);
      } else if (hasMainKind(x->Group)) {
        ka = mainKindOf(x);
        kb = mainKindOf(y);
      } else if (x->Group == wrkTrans) {
        // Undoes the negation in Keys, so kinds sort by code. The common group's key 5 becomes -5
        // and sorts before the positive codes.
        ka = -a.Keys[0];
        kb = -b.Keys[0];
      }
      if (ka != kb)
        return ka < kb;
    }
    return a.Position < b.Position;
  };
  for (size_t i = 1; i < fields.size(); ++i) {
    TFieldInf cur = fields[i];
    size_t j = i;
    // Stops at the first field that cur does not precede, so a field of another record kind acts
    // as a barrier. With kind 2 at position 0 and kind 1 at position 1 the two swap; with a
    // foreign field between them, all three stay put.
    while (j > 0 && before(cur, fields[j - 1])) {
      fields[j] = fields[j - 1];
      --j;
    }
    fields[j] = cur;
  }
  // The groups: where a field's keys first differ from the previous
  // field's, one group for each level from there down to the field's own.
  // A level the previous field did not reach has no group open: a
  // determinant's code and name, which follow its value column with the
  // same keys, still get the group named after the field.
  std::vector<TFieldInf> items;
  std::array<int, 5> prev;
  // A value no key takes, so the first field opens all its groups from level 1.
  prev.fill(INT_MIN);
  int prevDepth = 6;
  for (const TFieldInf& fi : fields) {
    int first = 6;
    for (int level = 1; level <= 5; ++level)
      if (fi.Keys[size_t(level - 1)] != prev[size_t(level - 1)]) {
        first = level;
        break;
      }
    // A determinant at depth 4 followed by its code at depth 5 with equal keys gives first = 6,
    // cut to 4, so the level 4 group opens. The name after it gives 5, opens nothing and joins the
    // same group.
    first = std::min(first, prevDepth);
    for (int level = first; level < fi.Depth; ++level) {
      TFieldInf g;
      g.Level = level;
      g.Keys = fi.Keys;
      g.Position = fi.Position;
      g.Field = fi.Field;
      g.Caption = GroupCaption(level, fi);
      // A null field is what tells a group row from a column row in BuildTree.
      g.Field = nullptr;
      items.push_back(g);
    }
    items.push_back(fi);
    prev = fi.Keys;
    prevDepth = fi.Depth;
  }
  return items;
}

// Only adds nodes below parent and removes none, so a caller that rebuilds must clear the old ones
// first. The nodes hold plain pointers to the columns of def and must not be used after those are
// gone.
void TWFieldTreeMaker::BuildTree(TTreeView* tree, TTreeNode* parent, const TAccept& accept, int groupImage,
                                 int fieldImage, TWDataSetDef* def) {
  const std::vector<TFieldInf> items = MakeItems(def, accept);
  struct Hourglass {
    int was = Screen::Cursor();
    Hourglass() { Screen::SetCursor(crHourGlass); }
    ~Hourglass() { Screen::SetCursor(was); }
  } hourglass;
  TTreeNodes* nodes = tree->Items();
  nodes->BeginUpdate();
  struct EndUpdate {
    TTreeNodes* n;
    ~EndUpdate() { n->EndUpdate(); }
  } endUpdate{nodes};
  // The parent of each level, 1 to 6.
  std::array<TTreeNode*, 7> parents{};
  parents[1] = parent;
  for (const TFieldInf& fi : items) {
    if (!fi.Field) {
      TTreeNode* up = parents[size_t(fi.Level)];
      if (fi.Caption.isEmpty()) {
        // Hands the upper node down. A defined monthly field has empty captions at levels 2 and 3,
        // so parents[4] ends up as the level 1 group's node and the field hangs directly under it.
        parents[size_t(fi.Level + 1)] = up;
        continue;
      }
      TTreeNode* n = nodes->AddChildObject(up, fi.Caption, nullptr);
      n->SetImageIndex(groupImage);
      n->SetSelectedIndex(groupImage);
      parents[size_t(fi.Level + 1)] = n;
      continue;
    }
    TTreeNode* n =
        nodes->AddChildObject(parents[size_t(fi.Depth)], FieldCaption(fi.Field), static_cast<TObject*>(fi.Field));
    n->SetImageIndex(fieldImage);
    n->SetSelectedIndex(fieldImage);
  }
}
