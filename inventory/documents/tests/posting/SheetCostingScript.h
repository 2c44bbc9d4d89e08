// What sheet_costing.py, beside this file, works out for sheets turned
// operational: the stored rows written in the layout it reads, and its
// answer read back, for the tests that compare the server's posting with
// it.
#pragma once

#include "platform/db/DbConnection.h"
#include "platform/rtl/Currency.h"
#include "platform/testkit/TestEnv.h"

#include <QFile>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <QTextStream>
#include <cstdint>
#include <map>
#include <tuple>
#include <utility>
#include <vector>

struct TSheetCosting {
  std::map<int, int64_t> Prices;                       // itr_Key: price in ten-thousandths
  std::map<int, std::pair<int64_t, int64_t>> Amounts;  // tr_Key: debit, credit
  // The effect lines: {source itr_Key, taking itr_Key, kind} -> price.
  std::map<std::tuple<int, int, int>, int64_t> Effects;
  QString Error;  // the script's failure
};

// Writes every goods line (the effect lines left out), goods, standard
// price and generated voucher line of the database, and the sheets (voucher keys) in the order they
// are turned operational; false when the file cannot be written.
inline bool WriteSheetCostingRows(DbConnection& conn, const std::vector<int>& arts, const QString& path) {
  QFile out(path);
  if (!out.open(QIODevice::WriteOnly | QIODevice::Text))
    return false;
  QTextStream s(&out);
  // Columns of keys and integers (null 0, or nullAs for the column given).
  const auto rows = [&](const char* tag, const QString& sql, int columns, int moneyFrom = -1, int moneyTo = -1,
                        int nullColumn = -1, int nullAs = 0) {
    auto c = conn.query(sql);
    while (c->next()) {
      s << tag;
      for (int i = 0; i < columns; ++i) {
        if (c->isNull(i))
          s << '\t' << (i == nullColumn ? nullAs : 0);
        else if (i >= moneyFrom && i <= moneyTo)
          s << '\t' << qint64(c->value(i).toCurrency().raw());
        else
          s << '\t' << c->value(i).toInt();
      }
      s << '\n';
    }
  };
  rows("F", QStringLiteral("select cu_FracCount from _CurrUnits inner join _orva_SysInf on cu_Num = orvsys_MainCurr"),
       1);
  rows("G",
       QStringLiteral("select mat_Key, mfp_PriceMethod, mfp_HasStd from _Mats inner join _MatFinPats on mfp_Key = "
                      "mat_FinPatKey"),
       3);
  {
    auto c = conn.query(QStringLiteral("select msp_MatKey, msp_Date, msp_UnitPrice from _MatStdPrices"));
    while (c->next())
      s << "S\t" << c->value(0).toInt() << '\t' << qint64(c->value(1).toDateTime()) << '\t'
        << qint64(c->value(2).toCurrency().raw()) << '\n';
  }
  for (int art : arts) {
    auto c = conn.query(QStringLiteral("select art_Date, art_Num from _Arts where art_Key = ?"), {DbValue(art)});
    if (c->next())
      s << "A\t" << art << '\t' << qint64(c->value(0).toDateTime()) << '\t' << c->value(1).toInt() << '\n';
  }
  rows("L",
       QStringLiteral("select itr_Key, itr_ArtKey, itr_Order, itr_TransKind, itr_MatKey, itr_StockKey, itr_Amount, "
                      "itr_Price, itr_DiffRefKey, itr_PriceRefKey, itr_OppRefKey, itr_OppKind, itr_TransKey from "
                      "_InvTranses where itr_TransKind not in (43, 48, 51) order by itr_Key"),
       13, 6, 7, 11, -1);
  rows("T",
       QStringLiteral("select tr_Key, tr_ArtKey, tr_InvKind, tr_OppTransKey from _Transes where tr_InvKind in (0, 2, "
                      "3, 4) order by tr_Key"),
       4);
  return s.status() == QTextStream::Ok;
}

// The script's answer for the rows of a dump: mode "post" or "draft".
inline TSheetCosting RunSheetCosting(const QString& script, const QString& dump, const char* mode) {
  TSheetCosting e;
  QProcess py;
  py.start(QStringLiteral("/usr/bin/python3"), {script, dump, QLatin1String(mode)});
  if (!py.waitForFinished(60000) || py.exitStatus() != QProcess::NormalExit || py.exitCode() != 0) {
    e.Error = QStringLiteral("sheet_costing.py failed: ") + QString::fromUtf8(py.readAllStandardError());
    return e;
  }
  for (const QString& l : QString::fromUtf8(py.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
    const QStringList f = l.split(QLatin1Char(' '));
    if (f.size() == 3 && f[0] == QLatin1String("I"))
      e.Prices[f[1].toInt()] = f[2].toLongLong();
    else if (f.size() == 4 && f[0] == QLatin1String("T"))
      e.Amounts[f[1].toInt()] = {f[2].toLongLong(), f[3].toLongLong()};
    else if (f.size() == 5 && f[0] == QLatin1String("E"))
      e.Effects[{f[1].toInt(), f[2].toInt(), f[3].toInt()}] = f[4].toLongLong();
    else
      e.Error = QStringLiteral("sheet_costing.py answered: ") + l;
  }
  return e;
}

// The script's answer for the rows of the database, the sheets given
// turned operational in their order (mode "post" or "draft"); Error tells
// why there is none.
inline TSheetCosting SheetCostingOf(DbConnection& conn, const std::vector<int>& arts, const char* mode) {
  TSheetCosting e;
  QTemporaryDir dir;
  const QString dump = dir.filePath(QStringLiteral("rows.tsv"));
  const QString script = testkit::sourceDir() + QStringLiteral("/posting/sheet_costing.py");
  if (!dir.isValid() || !WriteSheetCostingRows(conn, arts, dump))
    e.Error = QStringLiteral("the rows could not be written");
  else if (!QFile::exists(script))
    e.Error = QStringLiteral("VIVUR_TEST_SRC names the test sources");
  else
    e = RunSheetCosting(script, dump, mode);
  return e;
}
