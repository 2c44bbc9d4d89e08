// An application server for tests: its "database" is a client dataset of
// orders (Id, Customer, Lines: LineNo, Amount) that deltas are applied to.
// A customer named "REFUSE" is refused with error 547; an order inserted
// without an Id gets the next one, sent back as a server value.
#pragma once

#include "platform/data/AppServer.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Variant.h"

#include <memory>

// Keeps the orders in db and their lines in a nested dataset that follows the current order. A
// delta is applied row by row, and errors and server values are collected in one result; the
// public members let a test see what was called and stored.
class FakeServer : public IAppServer {
 public:
  TClientDataSet db;
  // Tied to a field of db. Declared after it, so it is destroyed first.
  std::unique_ptr<TClientDataSet> lines = std::make_unique<TClientDataSet>();
  int calls = 0;
  QString lastOwnerData;
  int nextId = 100;

  // The order of the definitions matters: applyOrder addresses Id, Customer and Lines as columns
  // 0, 1 and 2.
  FakeServer() {
    db.Name = QStringLiteral("db");
    db.FieldDefs().Add(QStringLiteral("Id"), TFieldType::ftInteger);
    db.FieldDefs().Add(QStringLiteral("Customer"), TFieldType::ftWideString, 30);
    TFieldDef& l = db.FieldDefs().Add(QStringLiteral("Lines"), TFieldType::ftDataSet);
    TFieldDef a, b;
    a.Name = QStringLiteral("LineNo");
    a.DataType = TFieldType::ftInteger;
    b.Name = QStringLiteral("Amount");
    b.DataType = TFieldType::ftBCD;
    l.Children = {a, b};
    db.CreateDataSet();
    lines->SetDataSetField(static_cast<TDataSetField*>(db.FieldByName(QStringLiteral("Lines"))));
  }

  // The appended order is current, so the lines go to it. Merging the change log makes all this
  // original data rather than pending changes.
  void AddOrder(int id, const QString& customer, const QList<std::pair<int, int>>& ls) {
    db.AppendRecord({id, customer});
    for (auto [no, amount] : ls)
      lines->AppendRecord({no, amount});
    db.MergeChangeLog();
  }

  // Ignores the range asked for and returns everything. OwnerData goes both ways: the value sent
  // is kept for the test, then overwritten with the answer.
  QByteArray AS_GetRecords(const QString&, int, int& RecsOut, int, const QString&, QByteArray&, QString& OwnerData) override {
    ++calls;
    lastOwnerData = OwnerData;
    OwnerData = QStringLiteral("answer");
    RecsOut = db.RecordCount();
    return db.Data();
  }

  QByteArray AS_ApplyUpdates(const QString&, const QByteArray& Delta, int MaxErrors, int& ErrorCount,
                             QString& OwnerData) override {
    ++calls;
    lastOwnerData = OwnerData;
    TDelta delta = TDelta::Decode(Delta);
    TApplyResult res;
    ErrorCount = 0;
    QByteArray before = db.Data();
    for (const TDeltaRow& row : delta.Rows)
      applyOrder(row, res, ErrorCount);
    // A negative MaxErrors sets no limit; with 0 the first error undoes the whole delta, with 1
    // the second does.
    if (MaxErrors >= 0 && ErrorCount > MaxErrors) {
      db.SetData(before);  // the transaction is rolled back
      // SetData has replaced the contents of db, so the nested dataset is linked again to the
      // field as it is now.
      lines->SetDataSetField(static_cast<TDataSetField*>(db.FieldByName(QStringLiteral("Lines"))));
      // Values assigned by the server went with the rollback and must not reach the client; the
      // error entries stay.
      for (auto& r : res.Rows)
        r.Values.clear();
    }
    db.MergeChangeLog();
    return res.Encode();
  }

  QVariant AS_DataRequest(const QString&, const QVariant& Data) override { return QVariant(VarToStr(Data) + "!"); }
  QByteArray AS_RowRequest(const QString&, const QByteArray& Row, int, QString&) override { return Row; }

 private:
  void fail(TApplyResult& res, const TDeltaRow& row, int& errors) {
    res.Rows.push_back({row.RowId, true, 547, QStringLiteral("مشتري پذيرفته نيست"), {}});
    ++errors;
  }

  void applyOrder(const TDeltaRow& row, TApplyResult& res, int& errors) {
    // Locate also makes the order current, which Edit and Delete below rely on. An inserted row
    // has no record to find yet, and an unmodified one is located further down.
    if (row.Status != TUpdateStatus::usInserted && row.Status != TUpdateStatus::usUnmodified &&
        !db.Locate(QStringLiteral("Id"), row.Old[0]))
      return fail(res, row, errors);
    // Tested before anything is written, so a refused order changes nothing and its lines are
    // skipped too.
    if (row.Current(1).toString() == QLatin1String("REFUSE"))
      return fail(res, row, errors);
    switch (row.Status) {
      case TUpdateStatus::usModified:
        db.Edit();
        for (int c = 0; c < 2; ++c)
          if (row.IsChanged(c))
            db.Fields()[c]->SetValue(row.New[c]);
        db.Post();
        break;
      case TUpdateStatus::usInserted: {
        db.Append();
        QVariant id = row.New[0];
        if (id.isNull()) {
          // The first order without an Id gets 100, the next 101. RowId tells the client which of
          // its rows the value belongs to.
          id = nextId++;
          res.Rows.push_back({row.RowId, false, 0, QString(), {{QStringLiteral("Id"), id}}});
        }
        db.Fields()[0]->SetValue(id);
        db.Fields()[1]->SetValue(row.New[1]);
        db.Post();
        break;
      }
      case TUpdateStatus::usDeleted:
        db.Delete();
        // Leaves at once: with the order gone there is no record for line rows to go to.
        return;
      default:
        db.Locate(QStringLiteral("Id"), row.Old[0]);
    }
    // Null when the row carries no line changes. The lines are applied to the order made current
    // above.
    if (const auto* det = row.DetailRows(2))
      for (const TDeltaRow& l : *det) {
        if (l.Status == TUpdateStatus::usInserted) {
          lines->AppendRecord({l.New[0], l.New[1]});
          continue;
        }
        // A missing line is counted as an error under its own RowId, and the remaining lines are
        // still applied.
        if (!lines->Locate(QStringLiteral("LineNo"), l.Old[0])) {
          fail(res, l, errors);
          continue;
        }
        if (l.Status == TUpdateStatus::usDeleted) {
          lines->Delete();
        } else if (l.Status == TUpdateStatus::usModified) {
          lines->Edit();
          for (int c = 0; c < 2; ++c)
            if (l.IsChanged(c))
              lines->Fields()[c]->SetValue(l.New[c]);
          lines->Post();
        }
      }
  }
};
