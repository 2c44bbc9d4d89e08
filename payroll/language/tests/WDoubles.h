// In-memory doubles of the engine's abstract slots: queries answered from
// rows the test gives (keyed by the start of their select text), field
// managers and an environment over them.
#pragma once

#include "client/RequestEval.h"
#include "payroll/language/WCPUEnv.h"
#include "payroll/language/WConsts.h"
#include "payroll/language/WFieldMngr.h"
#include "payroll/language/WQueryDataSet.h"
#include "payroll/language/WRecMngr.h"
#include "payroll/language/WTRFuncMngr.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Exception.h"

#include <functional>
#include <map>

namespace wtest {

using TFetch = std::function<TWQueryDataSet::TRows(const QString& sql, const QVariantList& params)>;

class TFetchQuery : public TWQueryDataSet {
 public:
  explicit TFetchQuery(TFetch fetch) : fetch_(std::move(fetch)) {}

 protected:
  TRows Fetch(const QString& sql, const QVariantList& params) override { return fetch_(sql, params); }

 private:
  TFetch fetch_;
};

inline TFieldDef column(const char* name, TFieldType type) {
  TFieldDef d;
  d.Name = QString::fromLatin1(name);
  d.DataType = type;
  return d;
}

// Tables of rows by the start of the select text; a text no table starts
// raises, as a query of a missing table does. Every text asked is kept.
class TTables {
 public:
  std::map<QString, TWQueryDataSet::TRows> Rows;
  QStringList Asked;
  std::vector<QVariantList> AskedParams;
  int FailuresLeft = 0;
  TWQueryDataSet::TRows operator()(const QString& sql, const QVariantList& params) {
    Asked << sql;
    AskedParams.push_back(params);
    if (FailuresLeft > 0) {
      --FailuresLeft;
      throw Exception(QStringLiteral("the query failed"));
    }
    for (const auto& [start, rows] : Rows)
      if (sql.startsWith(start))
        return rows;
    throw Exception(QStringLiteral("no table for ") + sql);
  }
  TFetch fetch() {
    return [this](const QString& sql, const QVariantList& params) { return (*this)(sql, params); };
  }
};

class TMemFieldMngr : public TWFieldMngr {
 public:
  TMemFieldMngr(const TWFieldDefClass& c, TTables& tables, TWFieldMngr* fix = nullptr, TWFieldMngr* wr = nullptr)
      : TWFieldMngr(c), tables_(tables), fix_(fix), wr_(wr) {}
  std::unique_ptr<TDataSet> OpenQuery(const QString& sql, const QVariantList& params = {}) override {
    auto q = std::make_unique<TFetchQuery>(tables_.fetch());
    q->SQL = sql;
    q->Params = params;
    return q;
  }
  void SetQuerySQL(TDataSet& ds, const QString& sql, const QVariantList& params = {}) override {
    auto& q = dynamic_cast<TWQueryDataSet&>(ds);
    q.SQL = sql;
    q.Params = params;
  }
  TWFieldMngr* GetFixFieldMngr() override { return fix_; }
  TWFieldMngr* GetWRFieldMngr() override { return wr_; }
  using TWFieldMngr::RebuildLookups;

 private:
  TTables& tables_;
  TWFieldMngr* fix_;
  TWFieldMngr* wr_;
};

class TMemEnv : public TWCPUEnv {
 public:
  explicit TMemEnv(TTables& tables) : tables_(tables) {}
  std::unique_ptr<TDataSet> OpenQuery(const QString& sql, const QVariantList& params = {}) override {
    auto q = std::make_unique<TFetchQuery>(tables_.fetch());
    q->SQL = sql;
    q->Params = params;
    return q;
  }
  int GetLastPostedMonth() override { return 0; }
  int GetBaseYear() override { return 1400; }
  int GetBaseMonth() override { return 0; }
  bool IsLatinCalendar() override { return false; }
  int GetMainCurr() override { return 0; }
  std::unique_ptr<TWAuxMainRecMngr> CreateAuxMainRecMngr(const QString&) override { return nullptr; }
  std::unique_ptr<TWAuxTRRecMngr> CreateAuxTRRecMngr(int, TWTRRecMngr*) override { return nullptr; }
  std::unique_ptr<TWConstMngr> CreateConstMngr(int) override { return nullptr; }
  std::unique_ptr<TWTRFuncMngr> CreateTRFuncMngr() override { return nullptr; }
  const TUserInf* GetUserRights() override { return Rights; }
  const TUserInf* Rights = nullptr;

 private:
  TTables& tables_;
};

// A field of the given kind, number and data type, found at once.
template <class D>
D* DefineField(TMemFieldMngr& m, int key, int num, int type, int group = 0) {
  auto def = std::make_unique<D>(&m);
  def->Key = key;
  def->Num = num;
  def->DataType = type;
  def->EnumGroupKey = group;
  D* p = def.get();
  m.Add(std::move(def));
  m.RebuildLookups();
  return p;
}

// One row of the named columns, all null.
inline void AddRowColumns(TClientDataSet& ds, const std::vector<std::pair<const char*, TFieldType>>& cols) {
  for (const auto& [name, type] : cols)
    ds.FieldDefs().Add(QString::fromLatin1(name), type, type == TFieldType::ftWideString ? 50 : 0);
  ds.CreateDataSet();
  ds.Append();
  ds.Post();
}

// A definition row of the manager's own table as its select text reads it:
// the given values by position, the rest null; a column holding a text
// anywhere is a text column, the others floats.
inline TWQueryDataSet::TRows defRows(int columnCount, const std::vector<std::map<int, QVariant>>& rows) {
  TWQueryDataSet::TRows out;
  for (int i = 0; i < columnCount; ++i) {
    TFieldDef d;
    d.Name = QStringLiteral("c%1").arg(i);
    d.DataType = TFieldType::ftFloat;
    for (const auto& values : rows)
      if (values.count(i) && values.at(i).typeId() == QMetaType::QString)
        d.DataType = TFieldType::ftWideString;
    out.Columns.push_back(d);
  }
  for (const auto& values : rows) {
    QVariantList row;
    for (int i = 0; i < columnCount; ++i)
      row.append(values.count(i) ? values.at(i) : QVariant());
    out.Rows.push_back(row);
  }
  return out;
}

}  // namespace wtest
