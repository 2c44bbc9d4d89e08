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
CREATE TABLE _UserStock (
  us_UserNum INTEGER NOT NULL,
  us_StockKey INTEGER NOT NULL,
  us_Deny {BOOL} NOT NULL DEFAULT 0,
  CONSTRAINT "FK__UserStock__Users" FOREIGN KEY (us_UserNum) REFERENCES _Users (u_Num) ON DELETE CASCADE)
GO
CREATE UNIQUE INDEX "IX__UserStock_UserStock" ON _UserStock (us_UserNum, us_StockKey)
GO
CREATE TABLE _UserInvCenter (
  ui_UserNum INTEGER NOT NULL,
  ui_InvCenterKey INTEGER NOT NULL,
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
  transfers), else 0. SQLite has it as a function of the server.
*/
--#if pgsql
CREATE OR REPLACE FUNCTION zsf_TransKindIsExt(AKind integer) RETURNS integer
LANGUAGE sql IMMUTABLE STRICT AS $$ SELECT CASE WHEN AKind BETWEEN 6 AND 17 OR AKind BETWEEN 24 AND 29
  OR AKind IN (36, 38, 44, 45) THEN 1 ELSE 0 END $$
GO
--#endif
