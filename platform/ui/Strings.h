// String lists as published sub-objects, written as "Strings = (...)" in
// DFM text. Part of the component model without Qt Gui: definitions that a
// server reads publish string lists too.
#pragma once

#include "platform/rtl/StringList.h"
#include "platform/ui/Registry.h"

#include <QStringList>
#include <functional>

// A string list as a sub-object: "Lines.Strings = ('a' 'b')".
class TStrings : public TPersistent {
  VIVUR_CLASS(TStrings)
 public:
  TStrings() = default;
  void Assign(const TPersistent* source) override;
  void DefineProperties(TFiler& filer) override;

  int Count() const { return list_.Count(); }
  QString Strings(int i) const { return list_.Strings(i); }
  void SetString(int i, const QString& s);
  int Add(const QString& s);
  int AddObject(const QString& s, TObject* o);
  void Insert(int i, const QString& s);
  void Delete(int i);
  void Clear();
  int IndexOf(const QString& s) const { return list_.IndexOf(s); }
  TObject* Objects(int i) const { return list_.Objects(i); }
  QString Text() const { return list_.Text(); }
  void SetText(const QString& t);
  QStringList ToStringList() const;
  void SetStrings(const QStringList& l);
  const TStringList& List() const { return list_; }
  void BeginUpdate() { ++update_; }
  void EndUpdate();
  // Grows with every change, so that a reader can tell that the list
  // changed without comparing it line by line.
  quint64 ChangeCount() const { return changes_; }

  std::function<void()> OnChange;

 private:
  void Changed();
  TStringList list_;
  int update_ = 0;
  quint64 changes_ = 0;
};
