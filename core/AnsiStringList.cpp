/*
 * Keeps 8-bit strings with attached object pointers in a vector and reads and writes them as lines
 * of text. Loading runs from file to stream to SetTextStr, which cuts the bytes into lines; saving
 * runs back through GetTextStr. Additions and insertions pass through InsertItem, which grows a
 * capacity counted separately from the vector's own. Sorting and searching share CompareStrings,
 * and Find gives meaningful results only while the list is in that order. Bad indexes raise
 * EStringListError, and file failures EInOutError.
 */
#include "core/AnsiStringList.h"

#include "platform/rtl/Exception.h"
#include "platform/ui/DfmText.h"

#include <QFile>
#include <QIODevice>

namespace {

// The pattern uses the "%1" of QString::arg. Being noreturn, it lets callers go straight on with
// code that relies on a valid value.
[[noreturn]] void listError(const char* pattern, int value) {
  throw EStringListError(QString::fromLatin1(pattern).arg(value));
}

// localeAwareCompare promises just a sign, not a size, so its result is brought to -1, 0 or 1.
int sign(int v) { return v < 0 ? -1 : v > 0 ? 1 : 0; }

}  // namespace

void TAnsiStringList::checkIndex(int index) const {
  if (index < 0 || index >= GetCount())
    listError("List index out of bounds (%1)", index);
}

AnsiString TAnsiStringList::Get(int index) const {
  checkIndex(index);
  return items_[size_t(index)].str;
}

TObject* TAnsiStringList::GetObject(int index) const {
  checkIndex(index);
  return items_[size_t(index)].obj;
}

// The last string gets a line break too, and SetTextStr adds no empty line for it, so a list whose
// strings hold no breaks or zero bytes comes back with the same count.
AnsiString TAnsiStringList::GetTextStr() const {
  AnsiString out;
  for (const Item& item : items_)
    out += item.str + "\r\n";
  return out;
}

void TAnsiStringList::Put(int index, const AnsiString& s) {
  checkIndex(index);
  items_[size_t(index)].str = s;
}

void TAnsiStringList::PutObject(int index, TObject* object) {
  checkIndex(index);
  items_[size_t(index)].obj = object;
}

// Capacity may not fall below the count. The vector is reserved upwards and is not shrunk here: a
// lower value changes the reported number and the moment of the next grow.
void TAnsiStringList::SetCapacity(int capacity) {
  if (capacity < GetCount() || capacity > MaxListSize)
    listError("List capacity out of bounds (%1)", capacity);
  capacity_ = capacity;
  if (size_t(capacity) > items_.capacity())
    items_.reserve(size_t(capacity));
}

void TAnsiStringList::grow() {
  // Starting from an empty list the capacity runs 4, 8, 12, 28, 44, 60, 76, 95: steps of 4 up to
  // 8, of 16 up to 64, then a quarter of the present size.
  const int delta = capacity_ > 64 ? capacity_ / 4 : capacity_ > 8 ? 16 : 4;
  SetCapacity(std::min(capacity_ + delta, MaxListSize));
}

void TAnsiStringList::SetTextStr(const AnsiString& text) {
  Clear();
  // Bytes from the first zero on are dropped, even when the text came from a file.
  const int end = text.indexOf('\0') >= 0 ? int(text.indexOf('\0')) : int(text.size());
  int start = 0, i = 0;
  while (i < end) {
    const char c = text[i];
    if (c != '\r' && c != '\n') {
      ++i;
      continue;
    }
    // Empty lines are kept: "a\n\nb" gives "a", "" and "b".
    Add(text.mid(start, i - start));
    ++i;
    // CR LF counts as one break. The reverse order, LF CR, is two breaks and so gives an extra
    // empty string.
    if (c == '\r' && i < end && text[i] == '\n')
      ++i;
    start = i;
  }
  // A last line without a break is still added; after a final break start equals end and nothing
  // is.
  if (start < end)
    Add(text.mid(start, end - start));
}

int TAnsiStringList::CompareStrings(const AnsiString& a, const AnsiString& b) const {
  // Both texts are lowered first, which makes the order case-insensitive. Zero therefore means
  // equal after lowering, so "ABC" and "abc" are the same string to IndexOf and Find.
  const QString ua = AnsiToUnicode(a).toLower(), ub = AnsiToUnicode(b).toLower();
  const int c = QString::localeAwareCompare(ua, ub);
  // A collation may call different texts equal; keep such texts apart.
  return sign(c != 0 ? c : ua.compare(ub));
}

// Does not check the index: callers pass 0 up to the count. The capacity is raised before the
// insert.
void TAnsiStringList::InsertItem(int index, const AnsiString& s, TObject* object) {
  if (GetCount() == capacity_)
    grow();
  items_.insert(items_.begin() + index, Item{s, object});
}

int TAnsiStringList::AddObject(const AnsiString& s, TObject* object) {
  const int index = GetCount();
  InsertItem(index, s, object);
  return index;
}

void TAnsiStringList::AddStrings(const TAnsiStringList& strings) {
  const int n = strings.GetCount();  // adding a list to itself copies it once
  for (int i = 0; i < n; ++i)
    AddObject(strings.Get(i), strings.GetObject(i));
}

// Resets the capacity as well, so the next addition starts again from 4. The attached objects are
// left alone.
void TAnsiStringList::Clear() {
  items_.clear();
  items_.shrink_to_fit();
  capacity_ = 0;
}

void TAnsiStringList::Delete(int index) {
  checkIndex(index);
  items_.erase(items_.begin() + index);
}

void TAnsiStringList::Exchange(int index1, int index2) {
  checkIndex(index1);
  checkIndex(index2);
  std::swap(items_[size_t(index1)], items_[size_t(index2)]);
}

// After a hit, l is i and h is i - 1, which ends the loop. Among duplicates the first one met is
// returned, not the first in the list: in b, b, b the search for b gives 1. Without a hit, l is
// the insertion point: b in a, c also gives 1.
bool TAnsiStringList::Find(const AnsiString& s, int& index) const {
  bool found = false;
  int l = 0, h = GetCount() - 1;
  while (l <= h) {
    const int i = (l + h) / 2;
    const int c = CompareStrings(items_[size_t(i)].str, s);
    if (c < 0) {
      l = i + 1;
    } else {
      h = i - 1;
      if (c == 0) {
        found = true;
        l = i;
      }
    }
  }
  index = l;
  return found;
}

// A plain scan that needs no order, unlike Find, and gives the first match.
int TAnsiStringList::IndexOf(const AnsiString& s) const {
  for (int i = 0; i < GetCount(); ++i)
    if (CompareStrings(items_[size_t(i)].str, s) == 0)
      return i;
  return -1;
}

int TAnsiStringList::IndexOfObject(const TObject* object) const {
  // Compares pointers; null finds the first string without an object.
  for (int i = 0; i < GetCount(); ++i)
    if (items_[size_t(i)].obj == object)
      return i;
  return -1;
}

// An index equal to the count is allowed and appends.
void TAnsiStringList::InsertObject(int index, const AnsiString& s, TObject* object) {
  if (index < 0 || index > GetCount())
    listError("List index out of bounds (%1)", index);
  InsertItem(index, s, object);
}

void TAnsiStringList::LoadFromFile(const QString& fileName) {
  // The file is opened without text translation, so line breaks arrive as stored. A failed open
  // raises before the list is cleared, and the strings stay.
  QFile file(fileName);
  if (!file.open(QIODevice::ReadOnly))
    throw EInOutError(QStringLiteral("Cannot open file \"%1\". %2").arg(fileName, file.errorString()));
  LoadFromStream(file);
}

void TAnsiStringList::LoadFromStream(QIODevice& stream) {
  SetTextStr(stream.readAll());
}

// newIndex is the place after the item has been taken out: moving 0 to 2 in a, b, c, d gives b, c,
// a, d. Equal indexes return before the range check.
void TAnsiStringList::Move(int curIndex, int newIndex) {
  if (curIndex == newIndex)
    return;
  checkIndex(curIndex);
  checkIndex(newIndex);
  Item item = items_[size_t(curIndex)];
  items_.erase(items_.begin() + curIndex);
  items_.insert(items_.begin() + newIndex, item);
}

void TAnsiStringList::SaveToFile(const QString& fileName) const {
  QFile file(fileName);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
    throw EInOutError(QStringLiteral("Cannot create file \"%1\". %2").arg(fileName, file.errorString()));
  SaveToStream(file);
  // QFile buffers its output, so a failure such as a full disk may show up only at the flush.
  if (!file.flush())
    throw EInOutError(QStringLiteral("Stream write error"));
}

void TAnsiStringList::SaveToStream(QIODevice& stream) const {
  const AnsiString data = GetTextStr();
  if (stream.write(data) != data.size())
    throw EInOutError(QStringLiteral("Stream write error"));
}

// A null pointer is taken as an empty text, which leaves the list empty.
void TAnsiStringList::SetText(const char* text) { SetTextStr(AnsiString(text ? text : "")); }

void TAnsiStringList::Sort() {
  CustomSort([](TAnsiStringList& list, int a, int b) {
    return list.CompareStrings(list.items_[size_t(a)].str, list.items_[size_t(b)].str);
  });
}

void TAnsiStringList::CustomSort(const TCompare& compare) {
  if (GetCount() > 1)
    quickSort(0, GetCount() - 1, compare);
}

// Recurses on the left part and loops on the right. compare receives positions, so the pivot is
// tracked by index through the swaps. The inner scans have no bounds test and stop on the
// comparison alone: compare must be a consistent order that gives 0 for an item against itself.
// Equal items may change places.
void TAnsiStringList::quickSort(int l, int r, const TCompare& compare) {
  int i;
  do {
    i = l;
    int j = r, p = (l + r) / 2;
    do {
      while (compare(*this, i, p) < 0)
        ++i;
      while (compare(*this, j, p) > 0)
        --j;
      if (i <= j) {
        if (i != j)
          std::swap(items_[size_t(i)], items_[size_t(j)]);
        // The pivot moves with its item.
        if (p == i)
          p = j;
        else if (p == j)
          p = i;
        ++i;
        --j;
      }
    } while (i <= j);
    if (l < j)
      quickSort(l, j, compare);
    l = i;
  } while (i < r);
}

// Exact bytes, so case matters here, unlike in CompareStrings; attached objects are not compared.
bool TAnsiStringList::Equals(const TAnsiStringList& other) const {
  if (GetCount() != other.GetCount())
    return false;
  for (int i = 0; i < GetCount(); ++i)
    if (items_[size_t(i)].str != other.items_[size_t(i)].str)
      return false;
  return true;
}

VIVUR_DEFINE_CLASS(TAnsiStringList, TPersistent, nullptr, [](auto&) {})

void TAnsiStringList::Assign(const TPersistent* source) {
  if (const auto* list = dynamic_cast<const TAnsiStringList*>(source)) {
    // Without this test, Clear would empty the source before it is copied.
    if (list == this)
      return;
    Clear();
    AddStrings(*list);
    return;
  }
  TPersistent::Assign(source);
}

void TAnsiStringList::DefineProperties(TFiler& filer) {
  // Decides whether the strings are written. With an ancestor they are written just when they
  // differ from it, so an emptied list is stored as an empty one and does not fall back to the
  // inherited strings.
  bool hasData = GetCount() > 0;
  if (filer.Ancestor) {
    const auto* ancestor = dynamic_cast<const TAnsiStringList*>(filer.Ancestor);
    hasData = !ancestor || !Equals(*ancestor);
  }
  filer.DefineProperty(
      QStringLiteral("Strings"),
      [this](const TDfmValue& v) {
        if (v.type != TDfmValue::List)
          throw EReadError(QStringLiteral("Invalid property value"));
        // Lines are collected first and the list is replaced afterwards, so an invalid item raises
        // with the old strings still in place. The stream holds Unicode, hence the conversions
        // both ways; attached objects are not stored.
        std::vector<AnsiString> lines;
        for (const TDfmValue& item : v.ListItems) {
          if (item.type != TDfmValue::String)
            throw EReadError(QStringLiteral("Invalid property value"));
          lines.push_back(UnicodeToAnsi(item.Str));
        }
        Clear();
        for (const AnsiString& line : lines)
          Add(line);
      },
      [this] {
        TDfmValue v;
        v.type = TDfmValue::List;
        for (const Item& item : items_)
          v.ListItems.push_back(TDfmValue::string(AnsiToUnicode(item.str)));
        return v;
      },
      hasData);
}
