/*
 * Holds a trial balance definition: one default conversion pack plus an ordered list of rules,
 * each pairing code conditions with a pack of its own. LoadByKey fills a definition from its
 * stored row by reading the text into a temporary and assigning it. For a row's codes FindCnvPack
 * then picks the pack of the first matching rule, or the default. GetUsedParts gathers what the
 * packs and conditions need into a bit mask, and GetSelectLists turns that mask into the columns
 * of the statement. The account stands apart from the numbered details, which are reached through
 * two tables of member pointers.
 */
#include "accounting/balances/ui/TBLDef.h"

#include "client/TextFilters.h"
#include "client/ui/OrvaCltApp.h"
#include "client/ui/OrvaInstance.h"
#include "controls/ZfdTypes.h"
#include "platform/rtl/DirMarks.h"
#include "platform/rtl/Literal.h"
#include "platform/rtl/SysUtils.h"

// The declared defaults describe a pack that takes the account and detail 1 as operational, leaves
// details 2 to 5 out and has 1 for each level.
VIVUR_DEFINE_CLASS(TTBLCnvPack, TPersistent, nullptr, [](TClassBuilder<TTBLCnvPack>& b) {
  b.Field("AccApp", TPropKind::Integer, &TTBLCnvPack::AccApp).Def(taaOperational);
  b.Field("AccLevel", TPropKind::Integer, &TTBLCnvPack::AccLevel).Def(1);
  b.Field("Det1App", TPropKind::Integer, &TTBLCnvPack::Det1App).Def(tdaOperational);
  b.Field("Det1Level", TPropKind::Integer, &TTBLCnvPack::Det1Level).Def(1);
  b.Field("Det2App", TPropKind::Integer, &TTBLCnvPack::Det2App).Def(tdaNone);
  b.Field("Det2Level", TPropKind::Integer, &TTBLCnvPack::Det2Level).Def(1);
  b.Field("Det3App", TPropKind::Integer, &TTBLCnvPack::Det3App).Def(tdaNone);
  b.Field("Det3Level", TPropKind::Integer, &TTBLCnvPack::Det3Level).Def(1);
  b.Field("Det4App", TPropKind::Integer, &TTBLCnvPack::Det4App).Def(tdaNone);
  b.Field("Det4Level", TPropKind::Integer, &TTBLCnvPack::Det4Level).Def(1);
  b.Field("Det5App", TPropKind::Integer, &TTBLCnvPack::Det5App).Def(tdaNone);
  b.Field("Det5Level", TPropKind::Integer, &TTBLCnvPack::Det5Level).Def(1);
})

VIVUR_DEFINE_CLASS(TTBLRule, TCollectionItem, nullptr, [](TClassBuilder<TTBLRule>& b) {
  b.Field("AccStCode", TPropKind::WideString, &TTBLRule::AccStCode);
  b.Field("AccEndCode", TPropKind::WideString, &TTBLRule::AccEndCode);
  b.Field("AccCodePat", TPropKind::WideString, &TTBLRule::AccCodePat);
  b.Field("Det1StCode", TPropKind::WideString, &TTBLRule::Det1StCode);
  b.Field("Det1EndCode", TPropKind::WideString, &TTBLRule::Det1EndCode);
  b.Field("Det1CodePat", TPropKind::WideString, &TTBLRule::Det1CodePat);
  b.Field("Det2StCode", TPropKind::WideString, &TTBLRule::Det2StCode);
  b.Field("Det2EndCode", TPropKind::WideString, &TTBLRule::Det2EndCode);
  b.Field("Det2CodePat", TPropKind::WideString, &TTBLRule::Det2CodePat);
  b.Field("Det3StCode", TPropKind::WideString, &TTBLRule::Det3StCode);
  b.Field("Det3EndCode", TPropKind::WideString, &TTBLRule::Det3EndCode);
  b.Field("Det3CodePat", TPropKind::WideString, &TTBLRule::Det3CodePat);
  b.Field("Det4StCode", TPropKind::WideString, &TTBLRule::Det4StCode);
  b.Field("Det4EndCode", TPropKind::WideString, &TTBLRule::Det4EndCode);
  b.Field("Det4CodePat", TPropKind::WideString, &TTBLRule::Det4CodePat);
  b.Field("Det5StCode", TPropKind::WideString, &TTBLRule::Det5StCode);
  b.Field("Det5EndCode", TPropKind::WideString, &TTBLRule::Det5EndCode);
  b.Field("Det5CodePat", TPropKind::WideString, &TTBLRule::Det5CodePat);
  b.Object("CnvPack", &TTBLRule::CnvPack);
})

VIVUR_DEFINE_CLASS(TTBLDef, TComponent, CreatableFactory<TTBLDef>(), [](TClassBuilder<TTBLDef>& b) {
  // DefName and DefKey are not registered as fields; LoadByKey takes them from the row and its
  // argument, and Assign copies them.
  b.Object("CnvPack", &TTBLDef::CnvPack);
  b.Object("Rules", &TTBLDef::Rules, TPropKind::Collection);
})

namespace {

const QString Bullet = QStringLiteral(" • ");

// The members of detail level n (1 to 5), in one table so that every
// per-level operation reads the same places.
struct TDetPackMembers {
  int TTBLCnvPack::*App;
  int TTBLCnvPack::*Level;
};
// The position gives the level, so detail 3 is entry 2 and the order must not change. If
// TBLDetCount grew without new entries here, the extra ones would hold null member pointers.
constexpr TDetPackMembers DetPackMembers[TBLDetCount] = {
    {&TTBLCnvPack::Det1App, &TTBLCnvPack::Det1Level}, {&TTBLCnvPack::Det2App, &TTBLCnvPack::Det2Level},
    {&TTBLCnvPack::Det3App, &TTBLCnvPack::Det3Level}, {&TTBLCnvPack::Det4App, &TTBLCnvPack::Det4Level},
    {&TTBLCnvPack::Det5App, &TTBLCnvPack::Det5Level}};

struct TDetRuleMembers {
  QString TTBLRule::*St;
  QString TTBLRule::*End;
  QString TTBLRule::*Pat;
};
// Ordered by level in the same way as DetPackMembers; both are indexed with n - 1.
constexpr TDetRuleMembers DetRuleMembers[TBLDetCount] = {
    {&TTBLRule::Det1StCode, &TTBLRule::Det1EndCode, &TTBLRule::Det1CodePat},
    {&TTBLRule::Det2StCode, &TTBLRule::Det2EndCode, &TTBLRule::Det2CodePat},
    {&TTBLRule::Det3StCode, &TTBLRule::Det3EndCode, &TTBLRule::Det3CodePat},
    {&TTBLRule::Det4StCode, &TTBLRule::Det4EndCode, &TTBLRule::Det4CodePat},
    {&TTBLRule::Det5StCode, &TTBLRule::Det5EndCode, &TTBLRule::Det5CodePat}};

// Levels count from 1, so callers must pass this check before indexing a table with n - 1. The
// account is not a level and has members of its own.
bool validLevel(int n) { return n >= 1 && n <= TBLDetCount; }

// One part of a rule's condition text: the label and the values set.
QString condPart(const QString& label, const QString& st, const QString& end, const QString& pat) {
  // With no value set, the label is dropped too, and appendPart then skips the empty result.
  if (st.isEmpty() && end.isEmpty() && pat.isEmpty())
    return {};
  QString s = label;
  if (!st.isEmpty())
    s += u(" از ") + st;
  if (!end.isEmpty())
    s += u(" تا ") + end;
  // The pattern is kept with SQL wildcards and converted for display only. The direction marks
  // keep it reading left to right inside the right-to-left sentence, and the last one returns to
  // that direction.
  if (!pat.isEmpty())
    s += u(" با الگوي ") + LRMChar + QChar(0x206E) + SQLToWildcards(pat) + LRMChar + RLMChar;
  return s;
}

// The bullet goes in only between two non-empty parts, so callers can pass empty ones without
// testing them.
void appendPart(QString& text, const QString& part) {
  if (part.isEmpty())
    return;
  if (!text.isEmpty())
    text += Bullet;
  text += part;
}

// Frees a temporary component whatever happens.
struct TFreeOnExit {
  TComponent* c;
  ~TFreeOnExit() { c->Free(); }
};

}  // namespace

// ---- TTBLCnvPack ----

void TTBLCnvPack::Assign(const TPersistent* source) {
  const auto* other = dynamic_cast<const TTBLCnvPack*>(source);
  // A null source or one of another class ends up here and is left to the base class.
  if (!other) {
    TPersistent::Assign(source);
    return;
  }
  AccApp = other->AccApp;
  AccLevel = other->AccLevel;
  for (const TDetPackMembers& m : DetPackMembers) {
    this->*m.App = other->*m.App;
    this->*m.Level = other->*m.Level;
  }
}

// An n outside the levels leaves choice as the caller had it, so a caller that may pass one should
// set choice beforehand.
void TTBLCnvPack::GetDetChoice(int n, TTBLChoice& choice) const {
  if (!validLevel(n))
    return;
  choice = {this->*DetPackMembers[n - 1].App, this->*DetPackMembers[n - 1].Level};
}

void TTBLCnvPack::SetDetChoice(int n, const TTBLChoice& choice) {
  if (!validLevel(n))
    return;
  this->*DetPackMembers[n - 1].App = choice.App;
  this->*DetPackMembers[n - 1].Level = choice.Level;
}

// Bit 0 stands for the account and bit n for detail n. Bits are only added, so several packs can
// share one mask: the account with details 1 and 3 gives 1 + 2 + 8 = 11.
void TTBLCnvPack::AddUsedParts(TTBLPartMask& mask) const {
  if (AccApp != taaNone)
    mask |= 1;
  for (int n = 1; n <= TBLDetCount; ++n)
    if (this->*DetPackMembers[n - 1].App != tdaNone)
      mask |= 1 << n;
}

QString TTBLCnvPack::GetContentText() const {
  QString text;
  QString acc;
  switch (AccApp) {
    case taaOperational: acc = u("عملياتي"); break;
    case taaGeneral: acc = u("کل"); break;
    case taaLevel: acc = Format(u("سطح %d"), {AccLevel}); break;
    // taaNone and unknown values leave the text empty, which drops the account part.
    default: break;
  }
  if (!acc.isEmpty())
    appendPart(text, u("حساب ") + acc);
  for (int n = 1; n <= TBLDetCount; ++n) {
    TTBLChoice c;
    GetDetChoice(n, c);
    QString det;
    if (c.App == tdaOperational)
      det = u("عملياتي");
    else if (c.App == tdaLevel)
      det = Format(u("سطح %d"), {c.Level});
    if (!det.isEmpty())
      appendPart(text, Format(u("تفصيلي %d "), {n}) + det);
  }
  // The heading is put only before a non-empty list, so a pack that takes nothing gives an empty
  // text.
  return text.isEmpty() ? text : Format(u("اخذ تراز از: %s "), {text});
}

// ---- TTBLRule ----

TTBLRule::TTBLRule(TCollection* collection) : TCollectionItem(collection), pack_(new TTBLCnvPack) {}

// The rule owns its pack, created in the constructor.
TTBLRule::~TTBLRule() { delete pack_; }

void TTBLRule::Assign(const TPersistent* source) {
  const auto* other = dynamic_cast<const TTBLRule*>(source);
  if (!other) {
    TCollectionItem::Assign(source);
    return;
  }
  AccStCode = other->AccStCode;
  AccEndCode = other->AccEndCode;
  AccCodePat = other->AccCodePat;
  for (const TDetRuleMembers& m : DetRuleMembers) {
    this->*m.St = other->*m.St;
    this->*m.End = other->*m.End;
    this->*m.Pat = other->*m.Pat;
  }
  // Copies the contents into this rule's own pack; sharing the pointer would make both destructors
  // delete the same object.
  pack_->Assign(other->pack_);
}

// An n outside the levels gives an empty string, which CodeMatches treats as no condition.
QString TTBLRule::GetDetStCode(int n) const { return validLevel(n) ? this->*DetRuleMembers[n - 1].St : QString(); }
QString TTBLRule::GetDetEndCode(int n) const { return validLevel(n) ? this->*DetRuleMembers[n - 1].End : QString(); }
QString TTBLRule::GetDetCodePat(int n) const { return validLevel(n) ? this->*DetRuleMembers[n - 1].Pat : QString(); }

void TTBLRule::SetDetCodes(int n, const QString& stCode, const QString& endCode, const QString& codePat) {
  if (!validLevel(n))
    return;
  this->*DetRuleMembers[n - 1].St = stCode;
  this->*DetRuleMembers[n - 1].End = endCode;
  this->*DetRuleMembers[n - 1].Pat = codePat;
}

// Both bounds are inclusive, an empty one is open, and all conditions set must hold. The order is
// that of text, not of numbers: for "10" to "19", "105" is inside, but "195" is outside because it
// sorts after its own prefix "19".
bool TTBLRule::CodeMatches(const QString& code, const QString& stCode, const QString& endCode,
                           const QString& pattern) {
  // QString::compare is by UTF-16 code unit, the order the rule list shows.
  if (!stCode.isEmpty() && QString::compare(code, stCode, Qt::CaseSensitive) < 0)
    return false;
  if (!endCode.isEmpty() && QString::compare(code, endCode, Qt::CaseSensitive) > 0)
    return false;
  return pattern.isEmpty() || MatchWildcard(code, pattern, QLatin1Char('_'), QLatin1Char('%'));
}

bool TTBLRule::Matches(const QString& accCode, const QStringList& detCodes) const {
  if (!CodeMatches(accCode, AccStCode, AccEndCode, AccCodePat))
    return false;
  for (int n = 1; n <= TBLDetCount; ++n) {
    // detCodes starts with detail 1 at index 0, and a missing entry counts as an empty code. Such
    // a code fails any start code, since it sorts before it, but passes when only an end code is
    // set.
    const QString code = n - 1 < detCodes.size() ? detCodes.at(n - 1) : QString();
    if (!CodeMatches(code, GetDetStCode(n), GetDetEndCode(n), GetDetCodePat(n)))
      return false;
  }
  return true;
}

// A part counts as used when the rule merely tests its code, even if the pack leaves it out,
// because Matches needs that code from the row.
void TTBLRule::AddUsedParts(TTBLPartMask& mask) const {
  if (!AccStCode.isEmpty() || !AccEndCode.isEmpty() || !AccCodePat.isEmpty())
    mask |= 1;
  for (int n = 1; n <= TBLDetCount; ++n)
    if (!GetDetStCode(n).isEmpty() || !GetDetEndCode(n).isEmpty() || !GetDetCodePat(n).isEmpty())
      mask |= 1 << n;
  pack_->AddUsedParts(mask);
}

// Joins the parts that carry a condition; a rule without conditions, which matches every row,
// gives an empty text.
QString TTBLRule::GetCondText() const {
  QString text;
  appendPart(text, condPart(u("كد حساب"), AccStCode, AccEndCode, AccCodePat));
  for (int n = 1; n <= TBLDetCount; ++n)
    appendPart(text, condPart(Format(u("كد تفصيلي %d"), {n}), GetDetStCode(n), GetDetEndCode(n), GetDetCodePat(n)));
  return text;
}

// ---- TTBLDef ----

TTBLDef::TTBLDef(TComponent* owner) : TComponent(owner), pack_(new TTBLCnvPack), rules_(new TTBLRules(this)) {}

TTBLDef::~TTBLDef() {
  // Both objects belong to the definition and go before the TComponent base, while the owner given
  // to the rules still exists.
  delete rules_;
  delete pack_;
}

void TTBLDef::Assign(const TPersistent* source) {
  const auto* other = dynamic_cast<const TTBLDef*>(source);
  if (!other) {
    TComponent::Assign(source);
    return;
  }
  DefName = other->DefName;
  DefKey = other->DefKey;
  pack_->Assign(other->pack_);
  rules_->Assign(other->rules_);
}

// DefName goes into the message passed along for a refused text, so it should be set before this
// call.
void TTBLDef::ReadDfmText(const QString& text) {
  ReadInstanceText(text, this, Format(u(SInstanceTextRefused), {DefName}));
}

QString TTBLDef::ToDfmText() { return ComponentToDfmText(this, nullptr); }

void TTBLDef::LoadByKey(int key) {
  TOrvaCltApp* app = OrvaCltApp();
  app->OpenReqSQL(u(STBLDefNotFoundQuery), {key});
  TOrvaCDS* ds = app->ReqCDS();
  // The dataset is closed before the throw, and nothing in this definition has changed yet.
  if (ds->RecordCount() == 0) {
    ds->Close();
    throw ETBLDefNotFound(Format(u(STBLDefNotFound), {u(STBLDefKind)}));
  }
  // Both values are copied out before Close, as the dataset is the application's request dataset
  // and not a private one.
  const QString name = ds->FieldByName(QStringLiteral("ins_Name"))->AsString();
  const QString dfm = ds->FieldByName(QStringLiteral("ins_Dfm"))->AsString();
  ds->Close();
  // Read into a temporary so that a refused text leaves this one whole.
  auto* tmp = Create<TTBLDef>(nullptr);
  // Frees the temporary also when ReadDfmText throws.
  TFreeOnExit guard{tmp};
  tmp->DefName = name;
  tmp->DefKey = key;
  // An empty text is not read, so the temporary keeps the pack and rules its constructor made, and
  // these are assigned.
  if (!dfm.isEmpty())
    tmp->ReadDfmText(dfm);
  Assign(tmp);
}

// Adds to the caller's mask without clearing it, so start from 0. The default pack and all rules
// count, since which pack applies is known only once a row's codes are there.
void TTBLDef::GetUsedParts(TTBLPartMask& mask) const {
  pack_->AddUsedParts(mask);
  for (int i = 0; i < rules_->Count(); ++i)
    rules_->Items(i)->AddUsedParts(mask);
}

// The order of the rules matters: with a rule for "1" to "5" ahead of one for "3" to "3", code "3"
// takes the first. The pack returned stays the property of the definition or its rule, so the
// caller must not delete it or keep it longer than them.
const TTBLCnvPack* TTBLDef::FindCnvPack(const QString& accCode, const QStringList& detCodes) const {
  for (int i = 0; i < rules_->Count(); ++i)
    if (rules_->Items(i)->Matches(accCode, detCodes))
      return rules_->Items(i)->CnvPack();
  return pack_;
}

void TTBLDef::GetSelectLists(QString& selectList, QString& columnList) const {
  // The expressions rely on the statement naming the account table ac, the detail tables d1 to d5
  // and the key columns tr_AccKey and tr_Det1Key onwards.
  static const char* const accItems[][2] = {
      {"tbl_AccKey", "tr_AccKey"},           {"tbl_AccCode", "ac.acc_Code"},
      {"tbl_AccOCode", "ac.acc_OCode"},      {"tbl_AccName", "ac.acc_Name"},
      {"tbl_AccOName", "ac.acc_OtherName"},  {"tbl_AccParentKey", "ac.acc_ParentKey"},
      {"tbl_AccLevel", "ac.acc_Level"},      {"tbl_AccRC1", "ac.acc_RC1"},
      {"tbl_AccRC2", "ac.acc_RC2"},          {"tbl_AccRC3", "ac.acc_RC3"},
      {"tbl_AccRC4", "ac.acc_RC4"},          {"tbl_AccGovCode", "ac.acc_GovCode"},
      {"tbl_AccGovDesc", "ac.acc_GovDesc"},  {"tbl_AccShaba", "ac.acc_Shaba"},
      {"tbl_AccGovAccCode", "ac.acc_GovAccCode"}};
  // %1 is the level: "tbl_Det1Key" = "tr_Det1Key", "tbl_Det1Code" = "d1.det_Code" ...
  static const char* const detItems[][2] = {
      {"tbl_Det%1Key", "tr_Det%1Key"},     {"tbl_Det%1Code", "d%1.det_Code"},
      {"tbl_Det%1Name", "d%1.det_Name"},   {"tbl_Det%1OName", "d%1.det_OtherName"},
      {"tbl_Det%1ParentKey", "d%1.det_ParentKey"}, {"tbl_Det%1Level", "d%1.det_Level"},
      {"tbl_Det%1RC1", "d%1.det_RC1"},     {"tbl_Det%1RC2", "d%1.det_RC2"},
      {"tbl_Det%1RC3", "d%1.det_RC3"},     {"tbl_Det%1RC4", "d%1.det_RC4"},
      {"tbl_Det%1GovCode", "d%1.det_GovCode"}};
  QStringList select, columns;
  // Both lists grow together, so the names in columnList keep the order of the select items.
  auto add = [&](const QString& alias, const QString& expr) {
    select << alias + QStringLiteral(" = ") + expr;
    columns << alias;
  };
  TTBLPartMask mask = 0;
  GetUsedParts(mask);
  if (mask & 1)
    for (const auto& item : accItems)
      add(QString::fromLatin1(item[0]), QString::fromLatin1(item[1]));
  // For n = 2 the first item becomes "tbl_Det2Key = tr_Det2Key". QString::arg reads up to two
  // digits after the percent sign, so a digit must not directly follow %1 in a new item.
  for (int n = 1; n <= TBLDetCount; ++n)
    if (mask & (1 << n))
      for (const auto& item : detItems)
        add(QString::fromLatin1(item[0]).arg(n), QString::fromLatin1(item[1]).arg(n));
  // If no part is used, both lists come out empty, and the caller must allow for that when placing
  // commas around them.
  selectList = select.join(QStringLiteral(", "));
  columnList = columns.join(QStringLiteral(", "));
}
