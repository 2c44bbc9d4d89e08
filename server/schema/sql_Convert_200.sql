-- Version 200: code structure of goods and inventory centres.
ALTER TABLE _orva_SysInf ADD COLUMN orvsys_MatRootDigitCount INTEGER NOT NULL DEFAULT 2;
ALTER TABLE _orva_SysInf ADD COLUMN orvsys_MatDefaultLevelCount INTEGER NOT NULL DEFAULT 3;
ALTER TABLE _orva_SysInf ADD COLUMN orvsys_MatDefaultDigitCount INTEGER NOT NULL DEFAULT 4;
ALTER TABLE _orva_SysInf ADD COLUMN orvsys_ICRootDigitCount INTEGER NOT NULL DEFAULT 2;
ALTER TABLE _orva_SysInf ADD COLUMN orvsys_ICDefaultLevelCount INTEGER NOT NULL DEFAULT 2;
ALTER TABLE _orva_SysInf ADD COLUMN orvsys_ICDefaultDigitCount INTEGER NOT NULL DEFAULT 4
GO
CREATE TABLE _InvCenters (
  ic_Key {IDENTITY},
  ic_Code VARCHAR(30) NOT NULL,
  ic_Num INTEGER NOT NULL,
  ic_ParentKey INTEGER,
  ic_Level INTEGER NOT NULL DEFAULT 1,
  ic_CDC INTEGER NOT NULL DEFAULT 0,
  ic_Name VARCHAR(250) NOT NULL,
  ic_OName VARCHAR(250),
  ic_Roles INTEGER NOT NULL DEFAULT 0,
  CONSTRAINT "CK__InvCenters_CDC" CHECK (ic_CDC >= 0),
  CONSTRAINT "FK__InvCenters__InvCenters" FOREIGN KEY (ic_ParentKey) REFERENCES _InvCenters (ic_Key))
GO
CREATE UNIQUE INDEX "IX__InvCenters_ParentKeyNum" ON _InvCenters (ic_ParentKey, ic_Num)
GO
-- The warehouses and inventory centres of each user.
-- Each list row has a key of its own and the place the user gave it; a
-- centre row without a centre stands for all centres.
CREATE TABLE _UserStock (
  us_Order INTEGER NOT NULL DEFAULT 0,
  us_Key {IDENTITY},
  us_UserNum INTEGER NOT NULL,
  us_StockKey INTEGER NOT NULL,
  us_Deny {BOOL} NOT NULL DEFAULT 0,
  CONSTRAINT "FK__UserStock__Users" FOREIGN KEY (us_UserNum) REFERENCES _Users (u_Num) ON DELETE CASCADE)
GO
CREATE UNIQUE INDEX "IX__UserStock_UserStock" ON _UserStock (us_UserNum, us_StockKey)
GO
CREATE TABLE _UserInvCenter (
  ui_Order INTEGER NOT NULL DEFAULT 0,
  ui_Key {IDENTITY},
  ui_UserNum INTEGER NOT NULL,
  ui_InvCenterKey INTEGER,
  ui_IsDefault {BOOL} NOT NULL DEFAULT 0,
  ui_IsDefServicer {BOOL} NOT NULL DEFAULT 0,
  CONSTRAINT "FK__UserInvCenter__Users" FOREIGN KEY (ui_UserNum) REFERENCES _Users (u_Num) ON DELETE CASCADE,
  CONSTRAINT "FK__UserInvCenter__InvCenters" FOREIGN KEY (ui_InvCenterKey) REFERENCES _InvCenters (ic_Key) ON DELETE CASCADE)
GO
CREATE UNIQUE INDEX "IX__UserInvCenter_UserInvCenter" ON _UserInvCenter (ui_UserNum, ui_InvCenterKey)
GO
/*
  zsf_TransKindIsExt(kind): 1 for the outgoing inventory transaction kinds
  (issues, returns of receipts, end stock, count shortage, sending side of
  transfers), else 0; null for a null kind. SQLite has it as a function of
  the server. Not declared STRICT: PostgreSQL then inlines it into the
  statements that call it (a STRICT body with CASE is not inlined and costs a
  function call per row).
*/
--#if pgsql
CREATE OR REPLACE FUNCTION zsf_TransKindIsExt(AKind integer) RETURNS integer
LANGUAGE sql IMMUTABLE AS $$ SELECT CASE WHEN AKind IS NULL THEN NULL
  WHEN AKind BETWEEN 6 AND 17 OR AKind BETWEEN 24 AND 29 OR AKind IN (36, 38, 44, 45) THEN 1 ELSE 0 END $$
GO
--#endif
/*
  Inventory: goods, warehouses, sheet and request kinds, the rules of line
  descriptions, sheets and their lines. Each inventory sheet belongs to a
  voucher (iart_ArtKey); each line to the sheet's voucher (itr_ArtKey) and
  to the voucher line that carries its amount (itr_TransKey). Amounts are
  stored as money (ten-thousandths).
*/
CREATE TABLE _Mats (
  mat_Key {IDENTITY},
  mat_Code VARCHAR(30) NOT NULL,
  mat_Name VARCHAR(250) NOT NULL)
GO
CREATE TABLE _Stocks (
  st_Key {IDENTITY},
  st_Code INTEGER NOT NULL,
  st_Name VARCHAR(250) NOT NULL,
  st_OName VARCHAR(250),
  st_IsSellable {BOOL} NOT NULL DEFAULT 0)
GO
CREATE TABLE _InvTransDescRules (
  itdr_Key {IDENTITY},
  itdr_Code INTEGER NOT NULL,
  itdr_Name VARCHAR(255) NOT NULL,
  itdr_TransKinds INTEGER NOT NULL DEFAULT 0,
  itdr_TransDesc VARCHAR(255))
GO
CREATE TABLE _InvArtKinds (
  iak_Key {IDENTITY},
  iak_Code INTEGER NOT NULL,
  iak_Name VARCHAR(255) NOT NULL,
  iak_OName VARCHAR(255),
  iak_Class INTEGER NOT NULL,
  iak_TransKinds INTEGER NOT NULL DEFAULT 0,
  iak_DefaultTransKind INTEGER NOT NULL DEFAULT 0,
  iak_OppKinds INTEGER NOT NULL DEFAULT 0,
  iak_DefaultSeries INTEGER NOT NULL DEFAULT 1)
GO
CREATE TABLE _InvPreArtKinds (
  ipak_Key {IDENTITY},
  ipak_Code INTEGER NOT NULL,
  ipak_Name VARCHAR(255) NOT NULL,
  ipak_TransKinds INTEGER NOT NULL DEFAULT 0,
  ipak_DefaultTransKind INTEGER NOT NULL DEFAULT 0,
  ipak_DefaultSeries INTEGER NOT NULL DEFAULT 1)
GO
CREATE TABLE _InvArts (
  iart_Key {IDENTITY},
  iart_ArtKey INTEGER NOT NULL,
  iart_InvArtKindKey INTEGER NOT NULL,
  iart_Series INTEGER NOT NULL DEFAULT 1,
  iart_Num INTEGER NOT NULL,
  iart_StockKey INTEGER,
  CONSTRAINT "FK__InvArts__Arts" FOREIGN KEY (iart_ArtKey) REFERENCES _Arts (art_Key) ON DELETE CASCADE,
  CONSTRAINT "FK__InvArts__InvArtKinds" FOREIGN KEY (iart_InvArtKindKey) REFERENCES _InvArtKinds (iak_Key),
  CONSTRAINT "FK__InvArts__Stocks" FOREIGN KEY (iart_StockKey) REFERENCES _Stocks (st_Key))
GO
CREATE INDEX "IX__InvArts_ArtKey" ON _InvArts (iart_ArtKey)
GO
CREATE TABLE _InvTranses (
  itr_Key {IDENTITY},
  itr_ArtKey INTEGER NOT NULL,
  itr_TransKey INTEGER,
  itr_Order INTEGER NOT NULL DEFAULT 0,
  itr_Date {DATETIME} NOT NULL,
  itr_TransKind INTEGER NOT NULL,
  itr_MatKey INTEGER NOT NULL,
  itr_StockKey INTEGER NOT NULL,
  itr_Amount {MONEY} NOT NULL DEFAULT 0,
  itr_PriceRefKey INTEGER,
  itr_DiffRefKey INTEGER,
  CONSTRAINT "FK__InvTranses__Arts" FOREIGN KEY (itr_ArtKey) REFERENCES _Arts (art_Key) ON DELETE CASCADE,
  CONSTRAINT "FK__InvTranses__Transes" FOREIGN KEY (itr_TransKey) REFERENCES _Transes (tr_Key),
  CONSTRAINT "FK__InvTranses__Mats" FOREIGN KEY (itr_MatKey) REFERENCES _Mats (mat_Key),
  CONSTRAINT "FK__InvTranses__Stocks" FOREIGN KEY (itr_StockKey) REFERENCES _Stocks (st_Key),
  CONSTRAINT "FK__InvTranses__PriceRef" FOREIGN KEY (itr_PriceRefKey) REFERENCES _InvTranses (itr_Key),
  CONSTRAINT "FK__InvTranses__DiffRef" FOREIGN KEY (itr_DiffRefKey) REFERENCES _InvTranses (itr_Key))
GO
CREATE INDEX "IX__InvTranses_ArtOrder" ON _InvTranses (itr_ArtKey, itr_Order)
GO
CREATE INDEX "IX__InvTranses_MatStock" ON _InvTranses (itr_MatKey, itr_StockKey)
GO
CREATE INDEX "IX__InvTranses_TransKey" ON _InvTranses (itr_TransKey)
GO
CREATE INDEX "IX__InvTranses_PriceRef" ON _InvTranses (itr_PriceRefKey)
GO
CREATE INDEX "IX__InvTranses_DiffRef" ON _InvTranses (itr_DiffRefKey)
GO
CREATE TABLE _InvPreTranses (
  iptr_Key {IDENTITY},
  iptr_InvPreArtKey INTEGER NOT NULL,
  iptr_Order INTEGER NOT NULL DEFAULT 0)
GO
CREATE INDEX "IX__InvPreTranses_ArtOrder" ON _InvPreTranses (iptr_InvPreArtKey, iptr_Order)
GO
/*
  zsf_SignedAmount(kind, amount), zsf_SignedPrice(kind, price): the amount
  or price with the sign of the line's direction, negative for the kinds
  zsf_TransKindIsExt counts as outgoing. SQLite has them as functions of the
  server.
*/
--#if pgsql
CREATE OR REPLACE FUNCTION zsf_SignedAmount(AKind integer, AnAmount bigint) RETURNS bigint
LANGUAGE sql IMMUTABLE AS $$ SELECT CASE WHEN zsf_TransKindIsExt(AKind) = 1 THEN -AnAmount ELSE AnAmount END $$
GO
CREATE OR REPLACE FUNCTION zsf_SignedPrice(AKind integer, APrice bigint) RETURNS bigint
LANGUAGE sql IMMUTABLE AS $$ SELECT CASE WHEN zsf_TransKindIsExt(AKind) = 1 THEN -APrice ELSE APrice END $$
GO
--#endif
