// The sales module's tables that the sales-view trace tree reads, in the
// shape its statements read them, for the tests and the benchmark while
// that module's own schema is not there: the sales sheets with their main
// and auxiliary lines, the sales kinds and centres. Read freely, as tables
// no rule confines; the sheets' vouchers keep theirs.
#pragma once

#include "platform/db/DbConnection.h"
#include "platform/db/DbDialect.h"

#include <QString>

inline void CreateSalesModuleTables(DbConnection& c) {
  static const char* const tables[] = {
      "CREATE TABLE _SalesKinds (sk_Key {IDENTITY}, sk_Code INTEGER NOT NULL, sk_Name VARCHAR(60) NOT NULL)",
      "CREATE TABLE _SalesCenters (sc_Key {IDENTITY}, sc_Code INTEGER NOT NULL, sc_Name VARCHAR(60) NOT NULL)",
      "CREATE TABLE _SalesArts (sart_Key {IDENTITY}, sart_ArtKey INTEGER NOT NULL, sart_DocKind INTEGER NOT NULL, "
      "sart_Series INTEGER NOT NULL, sart_Num INTEGER, sart_CustKey INTEGER NOT NULL, sart_SalesKindKey INTEGER NOT "
      "NULL, sart_SalesCenterKey INTEGER NOT NULL)",
      "CREATE TABLE _SalesTranses (str_Key {IDENTITY}, str_ArtKey INTEGER NOT NULL, str_TransKey INTEGER, str_Order "
      "INTEGER NOT NULL, str_Desc VARCHAR(255), str_UseMinorUnit {BOOL} NOT NULL DEFAULT 0, str_PriceKind INTEGER "
      "NOT NULL DEFAULT 0, str_Curr INTEGER, str_UnitPrice {MONEY}, str_Price {MONEY}, str_DirectDiscount {MONEY}, "
      "str_DirectFare {MONEY}, str_DirectTax {MONEY}, str_CurrUnitPrice {MONEY}, str_CurrPrice {MONEY}, "
      "str_CurrDirectDiscount {MONEY}, str_CurrDirectFare {MONEY}, str_CurrDirectTax {MONEY}, str_InvTransKey "
      "INTEGER, str_SrvTransKey INTEGER)",
      "CREATE INDEX IX__SalesTranses_InvTransKey ON _SalesTranses (str_InvTransKey)",
      "CREATE TABLE _SalesAuxTranses (satr_Key {IDENTITY}, satr_SalesArtKey INTEGER NOT NULL, satr_Order INTEGER NOT "
      "NULL, satr_Desc VARCHAR(255), satr_UseMinorUnit {BOOL} NOT NULL DEFAULT 0, satr_TransKind INTEGER NOT NULL, "
      "satr_InvTransKey INTEGER, satr_SrvTransKey INTEGER)",
  };
  QString all;
  for (const char* t : tables) {
    const QString text = QString::fromUtf8(t);
    all += text + QLatin1Char('\n');
    c.execute(c.dialect().expand(text));
  }
  DbRegisterIdentifiers(all);
}
