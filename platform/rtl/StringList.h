// TObject, the root of the program's own class tree, and TStringList: an
// ordered list of strings, each with an optional object, sorted or not, with
// the name=value, Text and CommaText views the program relies on.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

class TObject {
 public:
  virtual ~TObject() = default;
};

enum class TDuplicates { dupIgnore, dupAccept, dupError };

class TStringList {
 public:
  TStringList() = default;
  TStringList(const TStringList& other);
  TStringList& operator=(const TStringList& other);
  virtual ~TStringList();

  int Count() const { return int(items_.size()); }
  bool isEmpty() const { return items_.empty(); }
  const QString& operator[](int i) const { return Strings(i); }
  const QString& Strings(int i) const;
  void SetString(int i, const QString& s);
  TObject* Objects(int i) const;
  void SetObject(int i, TObject* o);

  // Adds in order, or at the sorted place when Sorted; returns the index.
  int Add(const QString& s);
  int AddObject(const QString& s, TObject* o);
  void AddStrings(const TStringList& other);
  void Append(const QString& s) { Add(s); }
  void Insert(int i, const QString& s);
  void InsertObject(int i, const QString& s, TObject* o);
  void Delete(int i);
  void Exchange(int i, int j);
  void Move(int from, int to);
  void Clear();
  void Assign(const TStringList& other);

  int IndexOf(const QString& s) const;
  int IndexOfObject(const TObject* o) const;
  int IndexOfName(const QString& name) const;
  // Binary search of a sorted list: true when found; `index` is where the
  // string is or would be inserted.
  bool Find(const QString& s, int& index) const;

  QString Names(int i) const;
  QString ValueFromIndex(int i) const;
  QString Values(const QString& name) const;
  // Setting an empty value deletes the line, as on the platform.
  void SetValue(const QString& name, const QString& value);

  // Lines joined by LineBreak (each line followed by it); setting splits on
  // CR LF, LF or CR.
  QString Text() const;
  void SetText(const QString& text);
  QString CommaText() const;
  void SetCommaText(const QString& text);
  QString DelimitedText() const;
  void SetDelimitedText(const QString& text);

  void LoadFromFile(const QString& path);  // UTF-8 (with or without BOM)
  void SaveToFile(const QString& path) const;

  void Sort();
  void CustomSort(const std::function<int(const TStringList&, int, int)>& compare);

  bool Sorted() const { return sorted_; }
  void SetSorted(bool sorted);
  bool CaseSensitive() const { return caseSensitive_; }
  void SetCaseSensitive(bool cs);
  TDuplicates Duplicates = TDuplicates::dupIgnore;
  // The list frees its objects when they are removed or it is destroyed.
  bool OwnsObjects = false;
  QChar Delimiter = QLatin1Char(',');
  QChar QuoteChar = QLatin1Char('"');
  QChar NameValueSeparator = QLatin1Char('=');
  bool StrictDelimiter = false;
  QString LineBreak = QStringLiteral("\r\n");

  QStringList toQStringList() const;
  void setQStringList(const QStringList& list);

  virtual int CompareStrings(const QString& a, const QString& b) const;

 private:
  struct Item {
    QString str;
    TObject* obj = nullptr;
  };
  void freeObject(TObject* o);
  void checkIndex(int i) const;
  void sortItems();
  int insertSorted(const QString& s, TObject* o);

  std::vector<Item> items_;
  bool sorted_ = false;
  bool caseSensitive_ = false;
};
