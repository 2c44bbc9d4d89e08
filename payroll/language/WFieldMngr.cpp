/*
 * Keeps one kind of field definitions in an owning list and answers look-ups by number and by key
 * from two sorted vectors of pointers into that list. Load fills the list from the definition
 * table, builds the vectors and then lets the definitions resolve their references. The
 * single-item helpers change either the list or a lookup, so a caller that edits a definition must
 * keep the two in step itself. The text builders walk the list, so their columns come out in list
 * order.
 */
#include "payroll/language/WFieldMngr.h"

#include "client/AccHU.h"
#include "platform/data/DataSet.h"

#include <algorithm>

TWFieldMngr::TWFieldMngr(const TWFieldDefClass& defClass) : DefClass(defClass) {}
TWFieldMngr::~TWFieldMngr() = default;

TWFieldDef* TWFieldMngr::Add(std::unique_ptr<TWFieldDef> def) {
  items_.push_back(std::move(def));
  return items_.back().get();
}

void TWFieldMngr::Clear() {
  // The lookups hold bare pointers into items_, so they are emptied before the definitions are
  // freed.
  byNum_.clear();
  byKey_.clear();
  items_.clear();
}

void TWFieldMngr::Load() {
  Clear();
  std::unique_ptr<TDataSet> ds = OpenQuery(DefClass.GetSelectSQL(-1));
  ds->Open();
  for (; !ds->Eof(); ds->Next())
    DefClass.CreateFromFields(*this, *ds);
  ds->Close();
  ds.reset();
  // ResolveRefs finds unit fields by key, and a field may refer to one loaded after it, so the
  // lookups must cover the whole list first.
  RebuildLookups();
  for (const auto& def : items_)
    def->ResolveRefs();
}

void TWFieldMngr::RebuildLookups() {
  byNum_.clear();
  byKey_.clear();
  for (const auto& def : items_) {
    byNum_.emplace_back(def->Num, def.get());
    byKey_.emplace_back(def->Key, def.get());
  }
  auto less = [](const auto& a, const auto& b) { return a.first < b.first; };
  // Stability keeps repeated values in list order, and the lower_bound in find then returns the
  // earliest of them.
  std::stable_sort(byNum_.begin(), byNum_.end(), less);
  std::stable_sort(byKey_.begin(), byKey_.end(), less);
}

TWFieldDef* TWFieldMngr::find(const TLookup& lookup, int value) {
  if (value <= 0)
    return nullptr;
  auto it =
      std::lower_bound(lookup.begin(), lookup.end(), value, [](const auto& entry, int v) { return entry.first < v; });
  return it != lookup.end() && it->first == value ? it->second : nullptr;
}

int TWFieldMngr::IndexOf(const TWFieldDef* def) const {
  for (size_t i = 0; i < items_.size(); ++i)
    if (items_[i].get() == def)
      return int(i);
  return -1;
}

void TWFieldMngr::MoveItem(int from, int to) {
  auto item = std::move(items_.at(size_t(from)));
  items_.erase(items_.begin() + from);
  // The target index counts after the removal: moving 0 to 2 in A, B, C, D gives B, C, A, D.
  items_.insert(items_.begin() + std::clamp(to, 0, int(items_.size())), std::move(item));
}

// Hands ownership to the caller; lookup entries for the definition stay until RemoveLookup drops
// them.
std::unique_ptr<TWFieldDef> TWFieldMngr::TakeItem(int index) {
  auto item = std::move(items_.at(size_t(index)));
  items_.erase(items_.begin() + index);
  return item;
}

bool TWFieldMngr::HasLookup(bool byNum, int value) const { return find(byNum ? byNum_ : byKey_, value) != nullptr; }

void TWFieldMngr::RemoveLookup(bool byNum, int value) {
  TLookup& lookup = byNum ? byNum_ : byKey_;
  auto it =
      std::lower_bound(lookup.begin(), lookup.end(), value, [](const auto& entry, int v) { return entry.first < v; });
  if (it != lookup.end() && it->first == value)
    lookup.erase(it);
}

void TWFieldMngr::InsertLookup(bool byNum, int value, TWFieldDef* def) {
  TLookup& lookup = byNum ? byNum_ : byKey_;
  // upper_bound puts a repeated value behind its equals, the same order RebuildLookups gives.
  auto it =
      std::upper_bound(lookup.begin(), lookup.end(), value, [](int v, const auto& entry) { return v < entry.first; });
  lookup.emplace(it, value, def);
}

TWFieldDef* TWFieldMngr::FindByKey(int key) const { return find(byKey_, key); }
TWFieldDef* TWFieldMngr::FindByNum(int num) const { return find(byNum_, num); }

void TWFieldMngr::GetCaptionByKey(int key, QString& text) const {
  const TWFieldDef* def = FindByKey(key);
  text = def ? QStringLiteral("(%1) %2").arg(def->Num).arg(def->Name) : QString();
}

void TWFieldMngr::AppendKeys(QList<int>& list) const {
  for (const auto& def : items_)
    list.append(def->Key);
}

void TWFieldMngr::BuildColumnList(QString& text, int recKind, int& count, int transKindKey) const {
  count = 0;
  for (const auto& def : items_) {
    if (def->DataType == wdtText)
      continue;
    if (recKind == wrkTrans) {
      const auto* trans = dynamic_cast<const TWTransFieldDef*>(def.get());
      if (!trans || trans->TransKindKey != transKindKey)
        continue;
    } else if (recKind == wrkBPWRInf) {
      const auto* main = dynamic_cast<const TWMainFieldDef*>(def.get());
      if (!main || !main->IsRefField())
        continue;
    }
    // Text may arrive with columns already in it, as from TWAuxTRRecMngr, so the comma depends on
    // the text and not on count.
    if (!text.isEmpty())
      text += QStringLiteral(", ");
    text += WFieldColName(recKind, def->Num, 0);
    ++count;
  }
}

void TWFieldMngr::BuildSumList(QString& text, int& count) const {
  count = 0;
  for (const auto& def : items_) {
    if (def->DataType == wdtText)
      continue;
    const QString column = WFieldColName(wrkBPInf, def->Num, 0);
    if (!text.isEmpty())
      text += QStringLiteral(", ");
    text += QStringLiteral("%1 = Sum(%1)").arg(column);
    ++count;
  }
}
