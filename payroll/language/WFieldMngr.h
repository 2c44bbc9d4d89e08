// The manager of one kind of payroll fields: it owns the kind's definitions
// in the order of the table's Order column and finds them by key and by
// number. How a select text becomes rows is the concrete manager's (the
// client's through the application server, the server's over its
// connection): the four abstract slots.
#pragma once

#include "payroll/language/WFieldDef.h"

#include <QList>
#include <QString>
#include <QVariantList>
#include <memory>
#include <utility>
#include <vector>

class TWFieldMngr {
 public:
  explicit TWFieldMngr(const TWFieldDefClass& defClass);
  virtual ~TWFieldMngr();
  TWFieldMngr(const TWFieldMngr&) = delete;
  TWFieldMngr& operator=(const TWFieldMngr&) = delete;

  // ---- the object list ----
  int Count() const { return int(items_.size()); }
  TWFieldDef* Items(int i) const { return items_.at(size_t(i)).get(); }
  TWFieldDef* Add(std::unique_ptr<TWFieldDef> def);
  void Clear();

  // ---- slots of the concrete manager ----
  // A new, closed dataset for a select text (without "select"); the caller
  // owns it. Values the text names by "?" go as parameters.
  virtual std::unique_ptr<TDataSet> OpenQuery(const QString& sql, const QVariantList& params = {}) = 0;
  // Replaces the text and parameters of a dataset OpenQuery made.
  virtual void SetQuerySQL(TDataSet& ds, const QString& sql, const QVariantList& params = {}) = 0;
  virtual TWFieldMngr* GetFixFieldMngr() = 0;
  virtual TWFieldMngr* GetWRFieldMngr() = 0;

  // All rows of the definition table, in order; then the lookups, then the
  // references (a main manager needs its personnel and monthly-variable
  // managers loaded first). A failure leaves the manager partly filled.
  void Load();
  // nullptr for a key or number of 0 or less, or one no field has.
  TWFieldDef* FindByKey(int key) const;
  TWFieldDef* FindByNum(int num) const;
  // "(%d) %s" with the field's number and name; empty when no field has the key.
  void GetCaptionByKey(int key, QString& text) const;
  void AppendKeys(QList<int>& list) const;
  // The value columns (no text fields) of the record kind, appended to text
  // separated by ", ": record kind 7 only the fields of the event kind,
  // record kind 9 only referenced main fields.
  void BuildColumnList(QString& text, int recKind, int& count, int transKindKey = 0) const;
  // "%s = Sum(%s)" over the back-pay difference columns of the same fields.
  void BuildSumList(QString& text, int& count) const;

  const TWFieldDefClass& DefClass;

 protected:
  // Rebuilds both lookups from the list (Load's fifth step).
  void RebuildLookups();
  // One definition's maintenance, for the managers that follow the edits of
  // the definitions: its place in the list (-1 when not there), moving and
  // taking it out, and its entries in the lookups by number or by key.
  int IndexOf(const TWFieldDef* def) const;
  void MoveItem(int from, int to);
  std::unique_ptr<TWFieldDef> TakeItem(int index);
  bool HasLookup(bool byNum, int value) const;
  void RemoveLookup(bool byNum, int value);
  void InsertLookup(bool byNum, int value, TWFieldDef* def);

 private:
  // Ordered by the value, a repeated value in the order it came.
  using TLookup = std::vector<std::pair<int, TWFieldDef*>>;
  static TWFieldDef* find(const TLookup& lookup, int value);
  std::vector<std::unique_ptr<TWFieldDef>> items_;
  TLookup byNum_, byKey_;
};
