#include "ui/framework/MstParams.h"

#include "client/ui/AccCltApp.h"
#include "client/ui/AccCltAppQuery_p.h"
#include "client/ui/MessageDlg.h"
#include "platform/rtl/Exception.h"
#include "ui/framework/SortDef.h"

#include <typeinfo>

namespace {

QString mpCond(const char* format, int n) { return QString::fromLatin1(format).arg(n); }

// "(x = n) or ((x < n) and (leaves))": a level with the leaves above it.
QString levelCond(const char* prefix, int level, bool upperLeaves) {
  const QString p = QString::fromLatin1(prefix);
  if (upperLeaves)
    return QStringLiteral("(%1_Level = %2) or ((%1_Level < %2) and (%1_ChildrenDigitCount = 0))").arg(p).arg(level);
  return QStringLiteral("%1_Level = %2").arg(p).arg(level);
}

}  // namespace

// ---- base ----

void TBaseMstParams::Assign(const TBaseMstParams& source) {
  MstKey = source.MstKey;
  FromCode = source.FromCode;
  ToCode = source.ToCode;
}

void TBaseMstParams::AddMasterOrder(QString& orderBy) const {
  const QString field = MasterOrderField();
  if (!field.isEmpty())
    AddOrderByField(orderBy, field, false);
}

void TBaseMstParams::addCodeRange(QString& where, const char* column) const {
  const QString c = QString::fromLatin1(column);
  if (!FromCode.isEmpty())
    AddAndCondition(where, c + QStringLiteral(" >= ") + SqlText(FromCode));
  if (!ToCode.isEmpty())
    AddAndCondition(where, c + QStringLiteral(" <= ") + SqlText(ToCode));
}

void TBaseMstParams::noMore(const char* message) {
  // Told to the user; the step ends without a further message.
  ShowMessageDlg(QString::fromUtf8(message), mtInformation, MsgBtn(mbOK));
  Abort();
}

// ---- accounts ----

TMstAccParams::TMstAccParams() {
  if (TAccCltApp* a = AccCltApp())
    Level = a->SysInf().AccMainLevel;
}

void TMstAccParams::SetAccKey(int key) {
  MstKey = key;
  if (key <= 0)
    return;
  FromCode.clear();
  ToCode.clear();
  LevelMode = 0;
  Level = 1;
  IncludeUpperLeaves = true;
  GovPatKey = RemCtrl = RemDets = RemTransTags = 0;
  QString code;
  int level = 1, accKind = 0;
  bool known = false;
  if (!TVivURParams::App().GetAccCodeLevel(key, code, level, accKind, known)) {
    MstKey = 0;
    return;
  }
  FromCode = ToCode = code;
  Level = level;
  // accKind: 0 a leaf, 1 a general account of its level, 2 another.
  LevelMode = accKind;
  // The operations pattern, and whether and by what it controls remainders.
  TReqQuery q(TVivURParams::App(),
              QStringLiteral("acc_GovPatKey, ap_RemCtrl, ap_RemDets, ap_RemTransTags from _Accs left outer join "
                             "_AccGovPats on ap_Key = acc_GovPatKey where acc_Key = ?"),
              {qpInt(key)});
  if (q.HasRow()) {
    GovPatKey = q.Int(0);
    RemCtrl = q.Int(1);
    RemDets = q.Int(2);
    RemTransTags = q.Int(3);
  }
}

void TMstTreeParams::Assign(const TBaseMstParams& source) {
  TBaseMstParams::Assign(source);
  if (typeid(source) != typeid(*this))
    return;
  const auto& s = static_cast<const TMstTreeParams&>(source);
  LevelMode = s.LevelMode;
  Level = s.Level;
  IncludeUpperLeaves = s.IncludeUpperLeaves;
  AllDepts = s.AllDepts;
  Dept = s.Dept;
}

void TMstAccParams::Assign(const TBaseMstParams& source) {
  TMstTreeParams::Assign(source);
  if (auto* s = dynamic_cast<const TMstAccParams*>(&source)) {
    GovPatKey = s->GovPatKey;
    RemCtrl = s->RemCtrl;
    RemDets = s->RemDets;
    RemTransTags = s->RemTransTags;
  }
}

void TMstAccParams::StepMaster(bool next) {
  int key = 0;
  QString code;
  if (!TVivURParams::App().GetAdjacentAcc(next, FromCode, AllDepts, Dept, LevelMode, Level, IncludeUpperLeaves, key, code))
    noMore(next ? SNoNextAcc : SNoPriorAcc);
  MstKey = key;
  FromCode = ToCode = code;
}

void TMstAccParams::GetMstLevelText(QString& text) const {
  switch (LevelMode) {
    case 0: text = QStringLiteral("عملياتي (سطح آخر)"); break;
    case 1: text = QStringLiteral("كل"); break;
    default:
      text = QStringLiteral("سطح %1 ").arg(Level);
      if (IncludeUpperLeaves)
        text += QStringLiteral("(يا عملياتي سطوح قبل)");
  }
}

void TMstAccParams::AddMasterWhere(QString& where, bool byRange) const {
  if (!byRange) {
    AddAndCondition(where, mpCond("acc_Key = %1", MstKey));
    return;
  }
  addCodeRange(where, "acc_Code");
  if (LevelMode == 0)
    AddAndCondition(where, QStringLiteral("acc_ChildrenDigitCount = 0"));
  else if (LevelMode == 1)
    AddAndCondition(where, levelCond("acc", TVivURParams::App().SysInf().AccMainLevel, true));
  else
    AddAndCondition(where, levelCond("acc", Level, IncludeUpperLeaves));
}

void TMstAccParams::AddDetailWhere(QString& where) const {
  if (LevelMode == 0)
    AddAndCondition(where, QStringLiteral("tr_AccKey = :acc_Key"));
  else
    AddAndCondition(where, CodePrefixCondition(QStringLiteral("acc_Code"), QStringLiteral("acc_Code")));
}

// ---- detail accounts ----

void TMstDetParams::SetDetKey(int key) {
  MstKey = key;
  if (key <= 0)
    return;
  QString code;
  int level = 1;
  bool hasChildren = false, known = false;
  if (!TVivURParams::App().GetDetCodeLevel(key, code, level, hasChildren, known)) {
    MstKey = 0;
    return;
  }
  FromCode = ToCode = code;
  Level = level;
  IncludeUpperLeaves = true;
  LevelMode = hasChildren ? 1 : 0;
}

void TMstDetParams::Assign(const TBaseMstParams& source) {
  TMstTreeParams::Assign(source);
  if (auto* s = dynamic_cast<const TMstDetParams*>(&source))
    LevelMask = s->LevelMask;
}

void TMstDetParams::StepMaster(bool next) {
  int key = 0;
  QString code;
  if (!TVivURParams::App().GetAdjacentDet(next, FromCode, AllDepts, Dept, LevelMode == 0 ? 0 : 1, Level, IncludeUpperLeaves, key,
                            code))
    noMore(next ? SNoNextDet : SNoPriorDet);
  MstKey = key;
  FromCode = ToCode = code;
}

void TMstDetParams::GetMstLevelText(QString& text) const {
  if (LevelMode == 0) {
    text = QStringLiteral("عملياتي (سطح آخر)");
    return;
  }
  text = QStringLiteral("سطح %1 ").arg(Level);
  if (IncludeUpperLeaves)
    text += QStringLiteral("(يا عملياتي سطوح قبل)");
}

void TMstDetParams::AddMasterWhere(QString& where, bool byRange) const {
  if (!byRange) {
    AddAndCondition(where, mpCond("det_Key = %1", MstKey));
    return;
  }
  addCodeRange(where, "det_Code");
  if (LevelMode == 0)
    AddAndCondition(where, QStringLiteral("det_ChildrenDigitCount = 0"));
  else
    AddAndCondition(where, levelCond("det", Level, IncludeUpperLeaves));
}

void TMstDetParams::AddDetailWhere(QString& where) const {
  AddAndCondition(where, BuildDetLevelsCondition(LevelMode, LevelMask, 0));
}

QString CodePrefixCondition(const QString& column, const QString& param) {
  return QStringLiteral(
             "%1 like replace(replace(replace(:%2, '\\', '\\\\'), '%', '\\%'), '_', '\\_') + '%' "
             "escape '\\'")
      .arg(column, param);
}

QString CodePrefixRangeOfParam(const QString& column, const QString& param) {
  // Codes compare by their bytes (the columns' collation is "C"): every code
  // that begins with the prefix lies below the prefix followed by the last
  // character there is.
  // A parameter has no type of its own on every database: cast where no
  // column gives it one.
  return QStringLiteral("(%1 >= :%2 and %1 < cast(:%2 as varchar(255)) + '%3')")
      .arg(column, param, QString::fromUcs4(U"\U0010FFFF", 1));
}

QString BuildDetLevelsCondition(int levelMode, int levelMask, int skipLevel) {
  QString any;
  for (int n = 1; n <= 5; ++n) {
    if (n == skipLevel || !(levelMask & (1 << (n - 1))))
      continue;
    if (levelMode == 0)
      TOrvaVQParams::AddOrCondition(any, QStringLiteral("tr_Det%1Key = :det_Key").arg(n));
    else
      TOrvaVQParams::AddOrCondition(
          any, CodePrefixCondition(QStringLiteral("d%1.det_Code").arg(n), QStringLiteral("det_Code")));
  }
  // No level to bind on: no row.
  return any.isEmpty() ? QStringLiteral("1 = 0") : any;
}

// ---- receipt and payment account packs ----

void TMstCFCAPParams::SetPackKey(int key) {
  MstKey = key;
  if (key <= 0)
    return;
  QString code;
  if (!TVivURParams::App().GetCFCAccPackCode(key, code)) {
    MstKey = 0;
    return;
  }
  FromCode = ToCode = code;
}

void TMstCFCAPParams::StepMaster(bool next) {
  int key = 0;
  QString code;
  if (!TVivURParams::App().GetAdjacentCFCAccPack(next, FromCode, key, code))
    noMore(next ? SNoNextPack : SNoPriorPack);
  MstKey = key;
  FromCode = ToCode = code;
}

void TMstCFCAPParams::AddMasterWhere(QString& where, bool byRange) const {
  if (byRange)
    addCodeRange(where, "cfcap_Code");
  else
    AddAndCondition(where, mpCond("cfcap_Key = %1", MstKey));
}

namespace {

// Past this many keys a level's prefix stays a subquery: a longer list
// costs more text than the read it saves.
constexpr int kMaxPackKeys = 1000;

// The keys of a table's codes that begin with the prefix, by the same range
// the subquery takes; false past kMaxPackKeys.
bool prefixKeys(const char* table, const char* prefix, const QString& code, QStringList& keys) {
  keys.clear();
  const QString p = QString::fromLatin1(prefix);
  TReqQuery q(TVivURParams::App(),
              QStringLiteral("%1_Key from %2 where %1_Code >= ? and %1_Code < ? order by %1_Key")
                  .arg(p, QString::fromLatin1(table)),
              {qpText(code), qpText(code + QString::fromUcs4(U"\U0010FFFF", 1))});
  for (; !q.Eof(); q.Next()) {
    if (keys.size() == kMaxPackKeys)
      return false;
    keys << QString::number(q.Int(0));
  }
  return true;
}

// "column in (keys)"; no key: no line.
QString keyListCondition(const QString& column, const QStringList& keys) {
  if (keys.isEmpty())
    return QStringLiteral("1 = 0");
  return QStringLiteral("%1 in (%2)").arg(column, keys.join(QLatin1Char(',')));
}

}  // namespace

// A line is the entity's when its account code and each detail code the
// entity names begin with the entity's. Each prefix is a range over the
// code, which the code's index serves (a "like" would read every line),
// and picks the keys the line's own key columns are tested against: the
// lines come by their account's index, with no join per line.
void TMstCFCAPParams::AddDetailWhere(QString& where) const {
  QString acc;
  QStringList dets;
  const bool known = MstKey > 0 && TVivURParams::App().GetCFCAccPackCodes(MstKey, acc, dets);
  if (known) {
    // One entity known by its key: its prefixes' keys are read once and
    // listed, so the database plans the lines' read on their key columns
    // with no subquery per statement; the levels it leaves empty hold for
    // every line and are left out. The text holds this entity only: it is
    // written again whenever the master changes.
    QStringList keys;
    QString c;
    if (acc.isEmpty())
      c = QStringLiteral("1 = 0");
    else if (prefixKeys("_Accs", "acc", acc, keys))
      c = keyListCondition(QStringLiteral("tr_AccKey"), keys);
    else
      c = QStringLiteral("tr_AccKey in (select acc_Key from _Accs where %1)")
              .arg(CodePrefixRangeOfParam(QStringLiteral("acc_Code"), QStringLiteral("acc_Code")));
    for (int n = 1; n <= 5; ++n) {
      const QString code = dets.value(n - 1);
      if (code.isEmpty())
        continue;
      const QString column = QStringLiteral("tr_Det%1Key").arg(n);
      c += QStringLiteral(" and (%1)")
               .arg(prefixKeys("_Dets", "det", code, keys)
                        ? keyListCondition(column, keys)
                        : QStringLiteral("%1 in (select det_Key from _Dets where %2)")
                              .arg(column, CodePrefixRangeOfParam(QStringLiteral("det_Code"),
                                                                  QStringLiteral("cfcap_Det%1Code").arg(n))));
    }
    AddAndCondition(where, QStringLiteral("(%1)").arg(c));
    return;
  }
  // A print's range: each master row binds its own codes, every level.
  QString c = QStringLiteral("(tr_AccKey in (select acc_Key from _Accs where %1))")
                  .arg(CodePrefixRangeOfParam(QStringLiteral("acc_Code"), QStringLiteral("acc_Code")));
  for (int n = 1; n <= 5; ++n)
    c += QStringLiteral(
             " and ((cast(:cfcap_Det%1Code as varchar(255)) is null) or (tr_Det%1Key in (select det_Key from _Dets "
             "where %2)))")
             .arg(n)
             .arg(CodePrefixRangeOfParam(QStringLiteral("det_Code"), QStringLiteral("cfcap_Det%1Code").arg(n)));
  AddAndCondition(where, c);
}

// ---- sets ----

namespace {

// Steps a set master or a set ledger to the adjacent set by order.
bool stepSet(bool accSets, int& order, bool next, int& key, QString& name) {
  int found = 0, k = 0;
  QString n;
  const bool ok = accSets ? TVivURParams::App().GetAdjacentAccSet(order, next, k, n, found)
                          : TVivURParams::App().GetAdjacentDetSet(order, next, k, n, found);
  if (ok) {
    order = found;
    key = k;
    name = n;
  }
  return ok;
}

}  // namespace

void TMstSetParams::SetSetKey(int key) {
  MstKey = key;
  if (key <= 0)
    return;
  QString name;
  const bool found = accountSets_ ? TVivURParams::App().GetAccSetInf(key, name, SetOrder)
                                  : TVivURParams::App().GetDetSetInf(key, name, SetOrder);
  if (!found)
    MstKey = 0;
}

void TMstSetParams::Assign(const TBaseMstParams& source) {
  TBaseMstParams::Assign(source);
  if (typeid(source) == typeid(*this))
    SetOrder = static_cast<const TMstSetParams&>(source).SetOrder;
}

void TMstSetParams::StepMaster(bool next) {
  QString name;
  if (!stepSet(accountSets_, SetOrder, next, MstKey, name))
    noMore(next ? SNoNextSet : SNoPriorSet);
}

void TMstSetParams::AddMasterWhere(QString& where, bool) const {
  AddAndCondition(where, mpCond(accountSets_ ? "as_Key = %1" : "ds_Key = %1", MstKey));
}

void TMstSetParams::AddDetailWhere(QString& where) const {
  AddAndCondition(where, accountSets_ ? QStringLiteral("asl_SetKey = :as_Key") : QStringLiteral("dsl_SetKey = :ds_Key"));
}

// ---- brief set ledgers ----

QString GetPeriodGroupingCaption(int groupKind, int dayCount) {
  switch (groupKind & 0x7F) {
    case 0: return QStringLiteral("سرجمع برحسب ماههاي سال شمسي");
    case 1: return QStringLiteral("سرجمع برحسب ماههاي سال ميلادي");
    case 2: return QStringLiteral("سرجمع برحسب فصلهاي سال شمسي");
    case 3: return QStringLiteral("سرجمع برحسب دورههاي 3 ماهه در سال مالي");
    case 4: return QStringLiteral("سرجمع برحسب روزهاي سال");
    case 5: return QStringLiteral("سرجمع برحسب \"هفته - شنبه تا جمعه\"");
    case 6: return QStringLiteral("سرجمع برحسب \"هفته - دوشنبه تا يكشنبه\"");
    case 7: return QStringLiteral("سرجمع برحسب سالهاي مالي");
    default: return QStringLiteral("سرحمع برحسب محدودههاي %1 روزه").arg(dayCount);
  }
}

TSetBrfLedgerParams::TSetBrfLedgerParams() {
  if (TAccCltApp* a = AccCltApp()) {
    TSettings* s = a->GetSettings();
    ShowDates = s->SetBrfShowDates;
    DayCount = s->SetBrfDayCount;
    GroupKind = uint8_t(s->GetSetBrfDateLedgerKind());
    OmitEmptyCols = s->SetBrfOmitEmptyCols;
    OmitEmptyRows = s->SetBrfOmitEmptyRows;
  }
}

void TSetBrfLedgerParams::Assign(const TSetBrfLedgerParams& s) {
  SetKey = s.SetKey;
  GroupKind = s.GroupKind;
  DayCount = s.DayCount;
  ShowDates = s.ShowDates;
  OmitEmptyCols = s.OmitEmptyCols;
  OmitEmptyRows = s.OmitEmptyRows;
  RowsMode = s.RowsMode;
}

namespace {

void checkSet(bool accSets, int key, QString& name, int& order) {
  const bool found = accSets ? TVivURParams::App().GetAccSetInf(key, name, order) : TVivURParams::App().GetDetSetInf(key, name, order);
  if (found)
    return;
  ShowMessageDlg(QString::fromUtf8(accSets ? SAccSetDeleted : SDetSetDeleted), mtError, MsgBtn(mbOK));
  Abort();
}

}  // namespace

void TAccSetBrfLedgerParams::StepSet(bool next) {
  if (!stepSet(true, SetOrder, next, SetKey, SetName))
    TBaseMstParams::noMore(next ? SNoNextSet : SNoPriorSet);
}

void TAccSetBrfLedgerParams::CheckSet() { checkSet(true, SetKey, SetName, SetOrder); }

void TDetSetBrfLedgerParams::StepSet(bool next) {
  if (!stepSet(false, SetOrder, next, SetKey, SetName))
    TBaseMstParams::noMore(next ? SNoNextSet : SNoPriorSet);
}

void TDetSetBrfLedgerParams::CheckSet() { checkSet(false, SetKey, SetName, SetOrder); }
