// The sheets the fill requests' tests build on: warehouses 12 and 15, a
// centre, a stock account, sheet kinds and posting patterns, sheets of any
// class and state, and goods lines by goods code.
#pragma once

#include "inventory/documents/tests/InvSheetServedFixture.h"

#include <map>

class FillSheetsTest : public InvSheetServedTest {
 protected:
  int kind(int code, int cls) {
    return insertKey("insert into _InvArtKinds (iak_Code, iak_Name, iak_Class) values (?, 'k', ?) returning iak_Key",
                     {DbValue(code), DbValue(cls)});
  }
  int pattern(int code, int priceMethod = 1) {
    return insertKey(
        "insert into _MatFinPats (mfp_Code, mfp_Name, mfp_PriceMethod) values (?, 'p', ?) returning mfp_Key",
        {DbValue(code), DbValue(priceMethod)});
  }
  // A sheet's voucher key.
  int sheet(TDateTime date, int state, int kindKey, int stock) {
    TSheetRow r;
    r.Kind = kindKey;
    r.Date = date;
    r.Dept = kUserDept;
    r.Stock = stock;
    r.Center = center;
    r.Series = 1;
    r.Num = ++num;
    r.ArtNum = num;
    r.ArtNumInDept = num;
    const int iart = insertSheet(r);
    const int art =
        conn->scalar(QStringLiteral("select iart_ArtKey from _InvArts where iart_Key = ?"), {DbValue(iart)}).toInt();
    conn->execute(QStringLiteral("update _Arts set art_State = ? where art_Key = ?"), {DbValue(state), DbValue(art)});
    return art;
  }
  // A goods line of the sheet (batch 0: none; stock 0: warehouse 12) on a
  // voucher line of the stock account with LineDesc; its itr_Key.
  int line(int art, int transKind, const char* code, const char* amount, const char* price = "0", int batch = 0,
           int stock = 0, const QString& serial = QString()) {
    const DbValue date = conn->scalar(QStringLiteral("select art_Date from _Arts where art_Key = ?"), {DbValue(art)});
    const int trans = insertKey(
        "insert into _Transes (tr_ArtKey, tr_Order, tr_AccKey, tr_InvKind, tr_OwnerSW, tr_Deb, tr_Cre, tr_Desc) "
        "values (?, ?, ?, 1, 2, 0, 0, ?) returning tr_Key",
        {DbValue(art), DbValue(++order), DbValue(stockAcc),
         LineDesc.isEmpty() ? DbValue::fromVariant(QVariant()) : DbValue(LineDesc)});
    const bool centred = transKind < 36;
    return insertKey(
        "insert into _InvTranses (itr_ArtKey, itr_TransKey, itr_Order, itr_Date, itr_TransKind, itr_MatKey, "
        "itr_StockKey, itr_InvBatchKey, itr_Amount, itr_Price, itr_OppKind, itr_InvCenterKey, itr_SerialNum) values "
        "(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 1, ?, ?) returning itr_Key",
        {DbValue(art), DbValue(trans), DbValue(order), date, DbValue(transKind),
         DbValue(mats[QString::fromLatin1(code)]), DbValue(stock ? stock : st12),
         batch ? DbValue(batch) : DbValue::fromVariant(QVariant()),
         DbValue(Currency::fromString(QString::fromLatin1(amount))),
         DbValue(Currency::fromString(QString::fromLatin1(price))),
         centred ? DbValue(center) : DbValue::fromVariant(QVariant()),
         serial.isEmpty() ? DbValue::fromVariant(QVariant()) : DbValue(serial)});
  }
  // A count sheet's line as the tests write it, from the cursor's first
  // seven columns (kind, goods code, batch code, amount, price, serial,
  // serial of the line it takes from): kind code[/batch]:amount[@price]
  // [#serial of a new rest][>serial of the line a shortage takes from].
  static QString countLineText(DbCursor& c) {
    QString s = c.value(0).toString() + QLatin1Char(' ') + c.value(1).toString();
    if (!c.isNull(2))
      s += QLatin1Char('/') + c.value(2).toString();
    s += QLatin1Char(':') + c.value(3).toCurrency().toString();
    if (c.value(4).toCurrency() != Currency())
      s += QLatin1Char('@') + c.value(4).toCurrency().toString();
    if (!c.isNull(5))
      s += QLatin1Char('#') + c.value(5).toString();
    if (!c.isNull(6))
      s += QLatin1Char('>') + c.value(6).toString();
    return s;
  }
  // The rows of the sheets' four tables.
  int rows() {
    return conn
        ->scalar(QStringLiteral("select (select count(*) from _Arts) + (select count(*) from _InvArts) + (select "
                                "count(*) from _Transes) + (select count(*) from _InvTranses)"))
        .toInt();
  }

  int st12 = 0, st15 = 0, center = 0, stockAcc = 0, num = 0, order = 0;
  QString LineDesc;
  std::map<QString, int> mats;
};
