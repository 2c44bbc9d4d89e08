/*
 * Keeps a field manager's ordered list and its two lookups in step while single definitions are
 * added, reread, moved or deleted. In the lookup calls false selects the one by key and true the
 * one by number. All SQL goes through the two functions given to the constructor. Callers name a
 * field by its key, and needKey throws for an unknown one before anything changes.
 */
#include "payroll/runtime/WCltFieldMngr.h"

#include "platform/data/DataSet.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/SysUtils.h"

TWCltFieldMngr::TWCltFieldMngr(const TWFieldDefClass& defClass, TOpenQuery openQuery, TSetQuerySQL setQuerySQL,
                               TWCltFieldMngr* fix, TWCltFieldMngr* wr)
    : TWFieldMngr(defClass),
      openQuery_(std::move(openQuery)),
      setQuerySQL_(std::move(setQuerySQL)),
      fix_(fix),
      wr_(wr) {}

std::unique_ptr<TDataSet> TWCltFieldMngr::OpenQuery(const QString& sql, const QVariantList& params) {
  return openQuery_(sql, params);
}

void TWCltFieldMngr::SetQuerySQL(TDataSet& ds, const QString& sql, const QVariantList& params) {
  setQuerySQL_(ds, sql, params);
}

TWFieldDef* TWCltFieldMngr::needKey(int key) const {
  TWFieldDef* def = FindByKey(key);
  if (!def)
    throw Exception(FormatV(QString::fromLatin1(SWFieldKeyNotFound), key));
  return def;
}

void TWCltFieldMngr::AddField(int key) {
  std::unique_ptr<TDataSet> ds = OpenQuery(DefClass.GetSelectSQL(key));
  ds->Open();
  if (ds->Eof())
    throw Exception(FormatV(QString::fromLatin1(SWFieldKeyNotFound), key));
  const int before = Count();
  DefClass.CreateFromFields(*this, *ds);
  ds->Close();
  TWFieldDef* def = Items(Count() - 1);
  try {
    // CreateFromFields has already appended the definition, so a duplicate key or number shows up
    // only here. The lookups are filled after all checks and ResolveRefs have passed, so undoing a
    // failure means just taking the item off the list.
    if (Count() != before + 1 || HasLookup(false, def->Key) || HasLookup(true, def->Num))
      throw Exception(FormatV(QString::fromLatin1(SWFieldKeyNotFound), key));
    def->ResolveRefs();
  } catch (...) {
    if (Count() == before + 1)
      TakeItem(Count() - 1);
    throw;
  }
  InsertLookup(false, def->Key, def);
  InsertLookup(true, def->Num, def);
}

void TWCltFieldMngr::ReloadField(int key) {
  TWFieldDef* def = needKey(key);
  const int oldNum = def->Num;
  if (!HasLookup(true, oldNum))
    throw Exception(FormatV(QString::fromLatin1(SWFieldNumNotFound), oldNum));
  std::unique_ptr<TDataSet> ds = OpenQuery(DefClass.GetSelectSQL(key));
  ds->Open();
  if (ds->Eof())
    throw Exception(FormatV(QString::fromLatin1(SWFieldKeyNotFound), key));
  def->LoadFromFields(*ds);
  ds->Close();
  def->ResolveRefs();
  // A field renumbered from 4 to 6 leaves entry 4 and is entered under 6. The key never moves.
  if (def->Num != oldNum) {
    RemoveLookup(true, oldNum);
    InsertLookup(true, def->Num, def);
  }
}

void TWCltFieldMngr::MoveField(int key, bool up) {
  const int i = IndexOf(needKey(key));
  MoveItem(i, up ? i - 1 : i + 1);
}

void TWCltFieldMngr::DeleteField(int key) {
  TWFieldDef* def = needKey(key);
  if (!HasLookup(true, def->Num))
    throw Exception(FormatV(QString::fromLatin1(SWFieldNumNotFound), def->Num));
  // The lookup entries go while def can still be read for its key and number.
  RemoveLookup(false, def->Key);
  RemoveLookup(true, def->Num);
  TakeItem(IndexOf(def));
}
