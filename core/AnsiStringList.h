// TAnsiStringList: a list of 8-bit strings in the system code page, each
// with an attached object (never freed by the list), for text files read
// and written line by line in an 8-bit code page. Strings are never
// converted: what is loaded is saved byte for byte.
#pragma once

#include "platform/rtl/AnsiString.h"
#include "platform/ui/Component.h"
#include "platform/ui/Registry.h"

#include <QString>
#include <functional>
#include <vector>

class QIODevice;

class TAnsiStringList : public TPersistent {
  VIVUR_CLASS(TAnsiStringList)

 public:
  using TCompare = std::function<int(TAnsiStringList& list, int index1, int index2)>;
  static constexpr int MaxListSize = 134217727;

  TAnsiStringList() = default;
  TAnsiStringList(const TAnsiStringList&) = delete;
  TAnsiStringList& operator=(const TAnsiStringList&) = delete;

  // Index errors raise EStringListError "List index out of bounds (%d)".
  virtual AnsiString Get(int index) const;
  virtual int GetCapacity() const { return capacity_; }
  virtual int GetCount() const { return int(items_.size()); }
  virtual TObject* GetObject(int index) const;
  // Every string followed by CR LF; empty for an empty list.
  virtual AnsiString GetTextStr() const;
  virtual void Put(int index, const AnsiString& s);
  virtual void PutObject(int index, TObject* object);
  // Count .. MaxListSize, else "List capacity out of bounds (%d)".
  virtual void SetCapacity(int capacity);
  // Clears, then one string per line (CR, LF or CR LF ends a line; the text
  // ends at its first zero byte; a final break adds no empty line).
  virtual void SetTextStr(const AnsiString& text);
  // Case-insensitive comparison in the user's locale: -1, 0 or 1.
  virtual int CompareStrings(const AnsiString& a, const AnsiString& b) const;
  virtual int Add(const AnsiString& s) { return AddObject(s, nullptr); }
  virtual int AddObject(const AnsiString& s, TObject* object);
  virtual void AddStrings(const TAnsiStringList& strings);
  virtual void Clear();
  virtual void Delete(int index);
  virtual void Exchange(int index1, int index2);
  // Binary search of a list the caller keeps in order: whether an equal
  // string was found, and where it is or would be inserted.
  virtual bool Find(const AnsiString& s, int& index) const;
  // GetTextStr; the returned bytes are always zero-terminated.
  virtual AnsiString GetText() const { return GetTextStr(); }
  virtual int IndexOf(const AnsiString& s) const;
  virtual int IndexOfObject(const TObject* object) const;
  virtual void Insert(int index, const AnsiString& s) { InsertObject(index, s, nullptr); }
  virtual void InsertObject(int index, const AnsiString& s, TObject* object);
  // Raise EInOutError when the file cannot be opened, read or written.
  virtual void LoadFromFile(const QString& fileName);
  // Everything from the device's present position to its end.
  virtual void LoadFromStream(QIODevice& stream);
  virtual void Move(int curIndex, int newIndex);
  virtual void SaveToFile(const QString& fileName) const;
  virtual void SaveToStream(QIODevice& stream) const;
  // Up to the first zero byte.
  virtual void SetText(const char* text);
  virtual void Sort();
  virtual void CustomSort(const TCompare& compare);

  // Same count and the same bytes in every string.
  bool Equals(const TAnsiStringList& other) const;
  // From another TAnsiStringList: its strings and objects; from anything
  // else the persistent base's assignment error.
  void Assign(const TPersistent* source) override;
  // The strings as the list property "Strings" of a component stream.
  void DefineProperties(TFiler& filer) override;

  int Count() const { return GetCount(); }
  AnsiString operator[](int index) const { return Get(index); }

 protected:
  virtual void InsertItem(int index, const AnsiString& s, TObject* object);

 private:
  struct Item {
    AnsiString str;
    TObject* obj = nullptr;
  };
  void checkIndex(int index) const;
  void grow();
  void quickSort(int l, int r, const TCompare& compare);

  std::vector<Item> items_;
  int capacity_ = 0;
};
