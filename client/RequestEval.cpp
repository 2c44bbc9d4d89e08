/*
 * Works out what a user may do from his own record, the records of his groups and a control level
 * for each software kind. MergeGroup() adds a group's entries, sets and levels to the user's;
 * Finish() then settles them and has to follow the last merge. The evaluator holds that record
 * beside the levels, which ReadXML() and WriteXML() carry in an SWS element. HasFacility() answers
 * from the levels and the virtual checks, and GetRefusalText() compares the levels held here with
 * those of a reply.
 */
#include "client/RequestEval.h"

#include "core/XMLUtils.h"
#include "platform/db/DbReadScope.h"
#include "platform/rtl/SysUtils.h"
#include "platform/xml/DOMDocument.h"

#include <QRegularExpression>
#include <QStringList>
#include <algorithm>

// ---- auxiliary list ----

QString TUserAuxList::ToText() const {
  QStringList lines;
  for (const auto& e : items_)
    lines << QStringLiteral("%1=%2,%3").arg(e->Id).arg(e->Grant ? -e->Data : e->Data).arg(e->Text);
  return lines.join(QLatin1Char('\r'));
}

// Replaces the whole list. "104=-7,A,B" becomes a grant with Id 104, Data 7 and Text "A,B": the
// minus sign carries the grant, and just the first comma after the equals sign separates, so the
// text may hold more of them.
void TUserAuxList::FromText(const QString& text) {
  Clear();
  const QStringList lines = text.split(QRegularExpression(QStringLiteral("[\r\n]+")), Qt::SkipEmptyParts);
  for (const QString& line : lines) {
    const int eq = line.indexOf(QLatin1Char('='));
    const int comma = line.indexOf(QLatin1Char(','), eq + 1);
    if (eq < 0 || comma < 0)
      continue;
    int id, data;
    if (!TryStrToInt(line.left(eq), id) || !TryStrToInt(line.mid(eq + 1, comma - eq - 1), data))
      continue;
    const bool grant = data < 0;
    Add(std::make_unique<TUserAuxInf>(grant, id, grant ? -data : data, line.mid(comma + 1).left(100)));
  }
}

void TUserAuxList::Assign(const TUserAuxList& other) {
  if (&other == this)
    return;
  Clear();
  AddCopies(other);
}

// Copies come from the virtual CreateCopy(), so entries of a derived class keep their class. The
// count is fixed beforehand; a list added to itself would otherwise grow under the loop without
// end.
void TUserAuxList::AddCopies(const TUserAuxList& other) {
  const int n = other.Count();  // other may be this list
  for (int i = 0; i < n; ++i)
    Add(other[i].CreateCopy());
}

void TUserAuxList::Normalize() {
  // Entries of a kind matched by code (inventory centres) all carry key 0 and
  // differ by their code, so the code takes part: a grant cancels only the
  // entries of its own kind, key and code, never every centre at once.
  std::stable_sort(items_.begin(), items_.end(), [](const auto& a, const auto& b) {
    if (a->Id != b->Id)
      return a->Id < b->Id;
    if (a->Data != b->Data)
      return a->Data < b->Data;
    if (a->Text != b->Text)
      return a->Text < b->Text;
    // Within a run of equal Id, Data and Text the grants come first, so the loop below can tell
    // from the head of a run whether it is cancelled.
    return a->Grant && !b->Grant;
  });
  std::vector<std::unique_ptr<TUserAuxInf>> kept;
  size_t i = 0;
  while (i < items_.size()) {
    // A grant at the head drops its whole run. With a grant (104, 7) and plain entries (104, 7)
    // and (104, 8), all of equal text, just (104, 8) is kept. A run without a grant keeps its
    // entries, duplicates included.
    if (items_[i]->Grant) {
      const TUserAuxInf& g = *items_[i];
      size_t j = i + 1;
      while (j < items_.size() && items_[j]->Id == g.Id && items_[j]->Data == g.Data && items_[j]->Text == g.Text)
        ++j;
      i = j;
    } else {
      kept.push_back(std::move(items_[i]));
      ++i;
    }
  }
  items_.swap(kept);
}

bool TUserAuxList::Contains(int id, int data) const {
  return std::any_of(items_.begin(), items_.end(), [&](const auto& e) { return e->Id == id && e->Data == data; });
}

// ---- user record ----

TUserInf::TUserInf(int facilityCount) : GrantSet(facilityCount), DenySet(facilityCount) {}

void TUserInf::AssignRecord(const TUserInf& s) {
  Num = s.Num;
  Name = s.Name;
  Sid = s.Sid;
  Dept = s.Dept;
  Password = s.Password;
  AuxList.Assign(s.AuxList);
  GrantSet.AssignSet(s.GrantSet);
  DenySet.AssignSet(s.DenySet);
  ClearLevels();
  Levels = s.Levels;
}

void TUserInf::Assign(const TUserInf& s) {
  AssignRecord(s);
  IsGroup = s.IsGroup;
  GroupCount = s.GroupCount;
  GroupNums = s.GroupNums;
  NTName = s.NTName;
  IsOwner = s.IsOwner;
}

void TUserInf::Clear() {
  IsGroup = false;
  Num = -1;
  Sid.clear();
  Name.clear();
  NTName.clear();
  Password.clear();
  AuxList.Clear();
  GrantSet.Clear();
  DenySet.Clear();
  GroupCount = 0;
  GroupNums.clear();
  IsOwner = false;
  Dept = 0;
  ClearLevels();
}

namespace {

// Strength of a level when groups are merged: no access beats full use,
// which beats reports only, which beats "not set".
int strength(unsigned char level) {
  // The numbers do not rank by size: merging levels 3 and 1 gives 1, merging 2 and 3 gives 3.
  // Anything outside 1 to 3 ranks with 0 and so replaces nothing.
  switch (level) {
    case 1:
      return 3;
    case 3:
      return 2;
    case 2:
      return 1;
    default:
      return 0;
  }
}

}  // namespace

void TUserInf::MergeGroup(const TUserInf& g) {
  if (IsOwner)
    return;
  AuxList.AddCopies(g.AuxList);
  GrantSet.Union(g.GrantSet);
  // Denials are gathered beside the grants and taken off in Finish(), so a facility denied by one
  // group is lost even when a group merged later grants it.
  DenySet.Union(g.DenySet);
  ++GroupCount;
  GroupNums.append(g.Num);
  // The user's own department stands; without one, the first merged group that has one supplies
  // it.
  if (Dept == 0)
    Dept = g.Dept;
  for (int k = 0; k < SWKindCount; ++k)
    if (strength(g.Levels[size_t(k)]) > strength(Levels[size_t(k)]))
      Levels[size_t(k)] = g.Levels[size_t(k)];
}

void TUserInf::Finish(const QString& sid, const QString& ntName) {
  if (IsOwner) {
    AuxList.Clear();
    GrantSet.Fill();
    DenySet.Clear();
  } else {
    AuxList.Normalize();
    GrantSet.Subtract(DenySet);
  }
  NTName = ntName;
  Sid = sid;
  // A level still unset becomes 1, no access, for an owner too. This has to wait until the merges
  // are over, because 1 is the strongest level in strength() and would keep out the groups'
  // levels.
  for (auto& l : Levels)
    if (l == 0)
      l = 1;
}

bool TUserInf::HasAuxItem(int kind, int key) const {
  if (IsOwner)
    return true;
  for (int i = 0; i < AuxList.Count(); ++i)
    if (AuxList[i].Id == kind && AuxList[i].Data == key && !AuxList[i].Grant)
      return true;
  return false;
}

bool TUserInf::HasAuxText(int kind, const QString& text, bool prefixMatch) const {
  if (IsOwner)
    return true;
  for (int i = 0; i < AuxList.Count(); ++i) {
    const TUserAuxInf& e = AuxList[i];
    if (e.Id != kind || e.Grant)
      continue;
    // The entry is the prefix, not the text asked for: with prefixMatch an entry "12" covers
    // "1205", but an entry "1205" does not cover "12".
    if (e.Text == text || (prefixMatch && text.startsWith(e.Text)))
      return true;
  }
  return false;
}

// ---- evaluator ----

TRequestEval::TRequestEval(IRequestEnv* env) : env_(env), userInf_(env->CreateUserInf()) {}

TSWInf& TRequestEval::GetSWInf(int kind) {
  if (kind < 0 || kind >= SWKindCount)
    throw ERangeError(QStringLiteral("Sys Error: TRequestEval.GetSWInf - kind %1 out of range").arg(kind));
  return swInfs_[size_t(kind)];
}

std::unique_ptr<TRequestEval> TRequestEval::NewInstance(IRequestEnv* env) const {
  return std::make_unique<TRequestEval>(env);
}

std::unique_ptr<TRequestEval> TRequestEval::Clone() const { return NewInstance(env_); }

void TRequestEval::Assign(const TRequestEval& s) {
  userInf_->Assign(*s.userInf_);
  AssignSWInfs(s);
  SessionFYStart = s.SessionFYStart;
  SessionFYEnd = s.SessionFYEnd;
}

void TRequestEval::AssignSWInfs(const TRequestEval& s) {
  for (int k = 0; k < SWKindCount; ++k)
    swInfs_[size_t(k)].AssignFrom(s.swInfs_[size_t(k)]);
}

void TRequestEval::ResetSWInfs() {
  userInf_->Clear();
  for (auto& sw : swInfs_)
    sw.Clear();
  SessionFYStart = SessionFYEnd = 0;
}

void TRequestEval::FillReadScope(DbReadScope& scope) { scope = DbReadScope::unconfined(); }

void TRequestEval::SetSWLevel(int kind, unsigned char level) { GetSWInf(kind).Level = level; }

bool TRequestEval::IsSWFullUse(int kind) const {
  return kind >= 0 && kind < SWKindCount && swInfs_[size_t(kind)].Level == 3;
}

bool TRequestEval::HasAnyFullSW() const {
  for (int k = 0; k < SWKindCount; ++k)
    if (IsSWFullUse(k))
      return true;
  return false;
}

bool TRequestEval::HasUsableSW() const {
  return std::any_of(swInfs_.begin(), swInfs_.end(), [](const TSWInf& s) { return s.IsUsable(); });
}

// A free facility needs just one usable kind (level 2 or 3) and skips IsGranted(); any other needs
// the grant and a usable kind it belongs to. With the base class's answers this comes down to
// whether there is a usable kind.
bool TRequestEval::HasFacility(int facility) {
  for (int k = 0; k < SWKindCount; ++k)
    if (swInfs_[size_t(k)].IsUsable() && IsFreeFacility(k, facility))
      return true;
  if (!IsGranted(facility))
    return false;
  for (int k = 0; k < SWKindCount; ++k)
    if (swInfs_[size_t(k)].IsUsable() && IsSWFacility(k, facility))
      return true;
  return false;
}

// ---- the SWS element ----

void TRequestEval::ReadXML(const TDOMDocument& doc) {
  // Kinds missing from the document are left at 0. The user record and the fiscal year are emptied
  // as well, so they have to be filled after this call.
  ResetSWInfs();
  const TDOMNode root = doc.documentElement();
  if (!root)
    return;
  for (const TDOMNode& sw : root.selectNodes(QStringLiteral("SWS/SW"))) {
    const int kind = GetXMLAttrInt(sw, QStringLiteral("Idx"));
    // Clamped before the cast below: 258 becomes 255, which is not usable, where a bare cast would
    // wrap it to 2, a usable level.
    const int level = GetXMLAttrInt(sw, QStringLiteral("Ctrl"));
    // An index outside the 16 slots is the peer's protocol error: ignored.
    if (kind >= 0 && kind < SWKindCount)
      swInfs_[size_t(kind)].Level = (unsigned char)std::clamp(level, 0, 255);
  }
}

void TRequestEval::WriteXML(TDOMDocument& doc) {
  const TDOMNode root = doc.documentElement();
  if (!root)
    throw Exception(QStringLiteral("Sys Error: TRequestEval.WriteXML - the document has no root element"));
  TDOMNode sws = doc.createElement(QStringLiteral("SWS"));
  for (int k = 0; k < SWKindCount; ++k) {
    if (!env_->IsSWActive(k))
      continue;
    TDOMNode sw = doc.createElement(QStringLiteral("SW"));
    sw.setAttribute(QStringLiteral("Idx"), k);
    sw.setAttribute(QStringLiteral("Ctrl"), int(swInfs_[size_t(k)].Level));
    sws.appendChild(sw);
  }
  root.appendChild(sws);
}

// The levels held here must still be the requested ones, so this has to run before ReadXML()
// replaces them with those of the reply.
QString TRequestEval::GetRefusalText(const TDOMDocument& reply) {
  const TDOMNode root = reply.documentElement();
  const TDOMNodeList sws = root ? root.selectNodes(QStringLiteral("SWS/SW")) : TDOMNodeList();
  const QString twoCR = QStringLiteral("\r\r");
  if (sws.empty())
    return QStringLiteral("هيچيك از نرمافزارهاي درخواست شده در \"سرور\" فعال نميباشند.") + twoCR;
  QString text;
  for (const TDOMNode& sw : sws) {
    const int kind = GetXMLAttrInt(sw, QStringLiteral("Idx"));
    if (kind < 0 || kind >= SWKindCount || !env_->IsSWActive(kind))
      continue;
    const int requested = swInfs_[size_t(kind)].Level;
    if (requested == 0)
      continue;
    const int granted = GetXMLAttrInt(sw, QStringLiteral("Ctrl"));
    // With 3 requested, a reply of 2 gives the reports-only message and 1 or 0 the other one; with
    // 2 requested and 3 granted there is no message.
    if (granted >= requested)
      continue;
    const QString name = env_->GetSWName(kind);
    if (granted == 2)
      text += QStringLiteral("استفاده از %1 فقط به منظور اخذ گزارش در اختيارات شما تعريف شده است.").arg(name);
    else
      text += QStringLiteral("استفاده از %1 در اختيارات شما تعريف نشده است.").arg(name);
    text += twoCR;
  }
  return text;
}
