/*
 * Holds strings with optional object pointers in one vector, items_, and offers them as a list, as
 * name and value lines and as delimited text. Add and AddStrings go through AddObject, which
 * appends, or hands over to insertSorted when sorted_ is set. The text readers clear the list and
 * then call Add, so sorting and the duplicate rule apply to them too. Find relies on items_ being
 * in the order CompareStrings gives. Objects are deleted through freeObject alone, and only while
 * OwnsObjects is set.
 */
#include "platform/rtl/StringList.h"

#include "platform/rtl/Exception.h"

#include <QFile>
#include <algorithm>

TStringList::TStringList(const TStringList& other) { Assign(other); }

TStringList& TStringList::operator=(const TStringList& other) {
  // Assign begins by clearing this list, so a self-assignment would lose the items it is about to
  // copy.
  if (this != &other)
    Assign(other);
  return *this;
}

TStringList::~TStringList() { Clear(); }

void TStringList::freeObject(TObject* o) {
  if (OwnsObjects)
    delete o;
}

void TStringList::checkIndex(int i) const {
  if (i < 0 || i >= Count())
    throw EStringListError(QStringLiteral("List index out of bounds (%1)").arg(i));
}

const QString& TStringList::Strings(int i) const {
  checkIndex(i);
  return items_[size_t(i)].str;
}

void TStringList::SetString(int i, const QString& s) {
  // A new text in place could break the order that Find searches by, so a sorted list refuses it.
  if (sorted_)
    throw EStringListError(QStringLiteral("Operation not allowed on sorted list"));
  checkIndex(i);
  items_[size_t(i)].str = s;
}

TObject* TStringList::Objects(int i) const {
  checkIndex(i);
  return items_[size_t(i)].obj;
}

void TStringList::SetObject(int i, TObject* o) {
  checkIndex(i);
  // Storing the pointer already held must not free it, or the list would keep a dangling one.
  if (items_[size_t(i)].obj != o)
    freeObject(items_[size_t(i)].obj);
  items_[size_t(i)].obj = o;
}

int TStringList::CompareStrings(const QString& a, const QString& b) const {
  return a.compare(b, caseSensitive_ ? Qt::CaseSensitive : Qt::CaseInsensitive);
}

bool TStringList::Find(const QString& s, int& index) const {
  int lo = 0, hi = Count() - 1;
  bool found = false;
  while (lo <= hi) {
    int mid = (lo + hi) / 2;
    int c = CompareStrings(items_[size_t(mid)].str, s);
    if (c < 0) {
      lo = mid + 1;
    } else {
      hi = mid - 1;
      if (c == 0) {
        found = true;
        // Where duplicates are accepted the search goes on leftwards to the first equal string.
        // Otherwise lo = mid, with hi already at mid - 1, ends the loop at this match.
        if (Duplicates != TDuplicates::dupAccept)
          lo = mid;
      }
    }
  }
  index = lo;
  return found;
}

// With dupIgnore the index of the string already there is returned, and an owned new object is
// freed unless it is the very one stored. With dupAccept the new item goes in front of its equals,
// since Find stops at the first of them.
int TStringList::insertSorted(const QString& s, TObject* o) {
  int idx;
  if (Find(s, idx)) {
    if (Duplicates == TDuplicates::dupIgnore) {
      if (o && o != items_[size_t(idx)].obj)
        freeObject(o);
      return idx;
    }
    if (Duplicates == TDuplicates::dupError)
      throw EStringListError(QStringLiteral("String list does not allow duplicates"));
  }
  items_.insert(items_.begin() + idx, Item{s, o});
  return idx;
}

int TStringList::Add(const QString& s) { return AddObject(s, nullptr); }

int TStringList::AddObject(const QString& s, TObject* o) {
  if (sorted_)
    return insertSorted(s, o);
  items_.push_back(Item{s, o});
  return Count() - 1;
}

void TStringList::AddStrings(const TStringList& other) {
  for (int i = 0; i < other.Count(); ++i)
    AddObject(other.items_[size_t(i)].str, other.items_[size_t(i)].obj);
}

void TStringList::Insert(int i, const QString& s) { InsertObject(i, s, nullptr); }

void TStringList::InsertObject(int i, const QString& s, TObject* o) {
  if (sorted_)
    throw EStringListError(QStringLiteral("Operation not allowed on sorted list"));
  if (i < 0 || i > Count())
    throw EStringListError(QStringLiteral("List index out of bounds (%1)").arg(i));
  items_.insert(items_.begin() + i, Item{s, o});
}

void TStringList::Delete(int i) {
  checkIndex(i);
  TObject* o = items_[size_t(i)].obj;
  // The item leaves the vector before its object is destroyed, so a destructor that looks at the
  // list no longer finds it.
  items_.erase(items_.begin() + i);
  freeObject(o);
}

void TStringList::Exchange(int i, int j) {
  checkIndex(i);
  checkIndex(j);
  std::swap(items_[size_t(i)], items_[size_t(j)]);
}

void TStringList::Move(int from, int to) {
  checkIndex(from);
  checkIndex(to);
  // `to` is the place in the finished list: moving 1 to 3 in a, b, c, d first leaves a, c, d and
  // then gives a, c, d, b.
  Item it = items_[size_t(from)];
  items_.erase(items_.begin() + from);
  items_.insert(items_.begin() + to, it);
}

void TStringList::Clear() {
  std::vector<Item> old;
  old.swap(items_);
  for (Item& it : old)
    freeObject(it.obj);
}

void TStringList::Assign(const TStringList& other) {
  Clear();
  Duplicates = other.Duplicates;
  sorted_ = other.sorted_;
  caseSensitive_ = other.caseSensitive_;
  Delimiter = other.Delimiter;
  QuoteChar = other.QuoteChar;
  NameValueSeparator = other.NameValueSeparator;
  StrictDelimiter = other.StrictDelimiter;
  LineBreak = other.LineBreak;
  // Objects are shared, never owned twice.
  items_ = other.items_;
  OwnsObjects = false;
}

int TStringList::IndexOf(const QString& s) const {
  if (sorted_) {
    int idx;
    return Find(s, idx) ? idx : -1;
  }
  for (int i = 0; i < Count(); ++i)
    if (CompareStrings(items_[size_t(i)].str, s) == 0)
      return i;
  return -1;
}

int TStringList::IndexOfObject(const TObject* o) const {
  for (int i = 0; i < Count(); ++i)
    if (items_[size_t(i)].obj == o)
      return i;
  return -1;
}

int TStringList::IndexOfName(const QString& name) const {
  for (int i = 0; i < Count(); ++i) {
    const QString& s = items_[size_t(i)].str;
    // The name ends at the first separator, so a=b=c has the name a and the value b=c. A line
    // without a separator matches no name, not even an empty one.
    int p = s.indexOf(NameValueSeparator);
    if (p >= 0 && CompareStrings(s.left(p), name) == 0)
      return i;
  }
  return -1;
}

QString TStringList::Names(int i) const {
  const QString& s = Strings(i);
  int p = s.indexOf(NameValueSeparator);
  return p >= 0 ? s.left(p) : QString();
}

QString TStringList::ValueFromIndex(int i) const {
  const QString& s = Strings(i);
  int p = s.indexOf(NameValueSeparator);
  return p >= 0 ? s.mid(p + 1) : QString();
}

QString TStringList::Values(const QString& name) const {
  int i = IndexOfName(name);
  return i >= 0 ? ValueFromIndex(i) : QString();
}

void TStringList::SetValue(const QString& name, const QString& value) {
  int i = IndexOfName(name);
  if (value.isEmpty()) {
    if (i >= 0)
      Delete(i);
    return;
  }
  QString line = name + NameValueSeparator + value;
  if (i < 0) {
    Add(line);
  } else if (sorted_) {
    // The changed line may belong elsewhere in the order, so it is taken out and inserted anew.
    // The erase bypasses Delete, which could free the object that goes along with the line.
    TObject* o = items_[size_t(i)].obj;
    items_.erase(items_.begin() + i);
    insertSorted(line, o);
  } else {
    items_[size_t(i)].str = line;
  }
}

QString TStringList::Text() const {
  QString out;
  for (const Item& it : items_) {
    out += it.str;
    out += LineBreak;
  }
  return out;
}

void TStringList::SetText(const QString& text) {
  Clear();
  int start = 0, n = text.size();
  // CR LF counts as one break, and a break at the very end adds no empty line: a CR LF CR LF b
  // gives a, an empty string and b, while a CR LF gives just a.
  while (start < n) {
    int i = start;
    while (i < n && text[i] != QLatin1Char('\r') && text[i] != QLatin1Char('\n'))
      ++i;
    Add(text.mid(start, i - start));
    if (i < n && text[i] == QLatin1Char('\r'))
      ++i;
    if (i < n && text[i] == QLatin1Char('\n'))
      ++i;
    start = i;
  }
}

QString TStringList::DelimitedText() const {
  QString out;
  for (int i = 0; i < Count(); ++i) {
    const QString& s = items_[size_t(i)].str;
    bool quote = s.isEmpty() ? false : s.contains(QuoteChar) || s.contains(Delimiter);
    if (!StrictDelimiter)
      for (QChar c : s)
        if (c.unicode() <= 0x20) {
          quote = true;
          break;
        }
    if (i)
      out += Delimiter;
    // A lone empty string is written as a pair of quotes, because an empty result would read back
    // as a list with no items.
    if (s.isEmpty() && Count() == 1)
      out += QString(2, QuoteChar);
    else if (quote) {
      QString d = s;
      d.replace(QuoteChar, QString(2, QuoteChar));
      out += QuoteChar + d + QuoteChar;
    } else {
      out += s;
    }
  }
  return out;
}

void TStringList::SetDelimitedText(const QString& text) {
  Clear();
  int i = 0, n = text.size();
  // Spaces and control characters separate items too unless StrictDelimiter is set, so a b gives
  // two items. A delimiter that is itself a blank is left out here and handled as a delimiter.
  auto isSpace = [&](QChar c) { return !StrictDelimiter && c.unicode() <= 0x20 && c != Delimiter; };
  while (i < n && isSpace(text[i]))
    ++i;
  while (i < n) {
    QString item;
    if (text[i] == QuoteChar) {
      ++i;
      while (i < n) {
        if (text[i] == QuoteChar) {
          if (i + 1 < n && text[i + 1] == QuoteChar) {
            item += QuoteChar;
            i += 2;
            continue;
          }
          ++i;
          break;
        }
        item += text[i++];
      }
      // Anything up to the next delimiter is appended, as on the platform.
      while (i < n && text[i] != Delimiter && !isSpace(text[i]))
        item += text[i++];
    } else {
      while (i < n && text[i] != Delimiter && !isSpace(text[i]))
        item += text[i++];
    }
    Add(item);
    while (i < n && isSpace(text[i]))
      ++i;
    if (i < n && text[i] == Delimiter) {
      ++i;
      // A delimiter as the last character has an empty item after it: a, b, gives a, b and an
      // empty string.
      if (i == n)
        Add(QString());
      while (i < n && isSpace(text[i]))
        ++i;
    }
  }
}

QString TStringList::CommaText() const {
  TStringList copy;
  // Only the items are taken over. OwnsObjects stays false in the copy, so its end frees no object
  // of this list.
  copy.items_ = items_;
  copy.Delimiter = QLatin1Char(',');
  copy.QuoteChar = QLatin1Char('"');
  copy.StrictDelimiter = false;
  QString s = copy.DelimitedText();
  copy.items_.clear();
  return s;
}

void TStringList::SetCommaText(const QString& text) {
  QChar d = Delimiter, q = QuoteChar;
  bool strict = StrictDelimiter;
  Delimiter = QLatin1Char(',');
  QuoteChar = QLatin1Char('"');
  StrictDelimiter = false;
  SetDelimitedText(text);
  Delimiter = d;
  QuoteChar = q;
  StrictDelimiter = strict;
}

void TStringList::LoadFromFile(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly))
    throw EInOutError(QStringLiteral("Cannot open file \"%1\". %2").arg(path, f.errorString()));
  QByteArray data = f.readAll();
  if (data.startsWith("\xEF\xBB\xBF"))
    data.remove(0, 3);
  SetText(QString::fromUtf8(data));
}

void TStringList::SaveToFile(const QString& path) const {
  QFile f(path);
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
    throw EInOutError(QStringLiteral("Cannot create file \"%1\". %2").arg(path, f.errorString()));
  QByteArray data = Text().toUtf8();
  if (f.write(data) != data.size())
    throw EInOutError(QStringLiteral("Cannot write file \"%1\". %2").arg(path, f.errorString()));
}

void TStringList::sortItems() {
  std::stable_sort(items_.begin(), items_.end(),
                   [this](const Item& a, const Item& b) { return CompareStrings(a.str, b.str) < 0; });
}

void TStringList::Sort() { sortItems(); }

void TStringList::CustomSort(const std::function<int(const TStringList&, int, int)>& compare) {
  if (sorted_)
    return;
  // Sort a permutation, comparing through the caller's function by index.
  std::vector<int> idx(items_.size());
  for (size_t i = 0; i < idx.size(); ++i)
    idx[i] = int(i);
  std::stable_sort(idx.begin(), idx.end(), [&](int a, int b) { return compare(*this, a, b) < 0; });
  std::vector<Item> sortedItems;
  sortedItems.reserve(items_.size());
  for (int i : idx)
    sortedItems.push_back(items_[size_t(i)]);
  // items_ changes only here, after the sort, so the indexes passed to compare stay valid
  // throughout.
  items_.swap(sortedItems);
}

void TStringList::SetSorted(bool sorted) {
  // Duplicates already in the list stay; the Duplicates rule applies to later additions.
  if (sorted && !sorted_)
    sortItems();
  sorted_ = sorted;
}

void TStringList::SetCaseSensitive(bool cs) {
  if (cs == caseSensitive_)
    return;
  caseSensitive_ = cs;
  // Other case rules can mean another order, and Find could miss strings in a list sorted by the
  // old one.
  if (sorted_)
    sortItems();
}

QStringList TStringList::toQStringList() const {
  QStringList out;
  out.reserve(Count());
  for (const Item& it : items_)
    out << it.str;
  return out;
}

void TStringList::setQStringList(const QStringList& list) {
  Clear();
  for (const QString& s : list)
    Add(s);
}
